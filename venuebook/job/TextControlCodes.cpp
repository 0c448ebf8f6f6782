#include "venuebook/job/TextControlCodes.h"

#include "venuebook/job/HexText.h"
#include "venuebook/job/JobHooks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace venuebook::job {

namespace {

constexpr char ESC = '\x1B';
constexpr char SelectFont = '\x1A';
constexpr char SelectColor = '\x1C';
constexpr char ExtendedCharacter = '\x08';
constexpr char CallString = '\x10';
constexpr char DateField = '\x0B';
constexpr char SpeedControl = '\x0F';

// Modes 1-120 come in four positions each, by code mod 4.
constexpr int ModeFirst = 1;
constexpr int ModeLast = 120;
constexpr std::array<char, 4> ModePositions = {'&', '0', ' ', '"'}; // bottom, fill, middle, top

// The same 30 modes again as left and right, 801-860.
constexpr int SideModeFirst = 801;
constexpr int SideModeLast = 860;
constexpr char FillPosition = '0';
constexpr char LeftPosition = '1';
constexpr char RightPosition = '2';

constexpr std::array<const char *, 30> ModeStrings = {
    "o",  "c",  "b",  "n3", "f",  "p", "g", "h",  "q", "e", // Automode .. Roll Up
    "a",  "n5", "n2", "n1", "n6", "n7", "n4", "n2", "n0", "j", // Rotate .. Wipe Down
    "r",  "k",  "l",  "s",  "i",  "m", "t", "nC", "u", "v", // Wipe In .. Clock
};

constexpr int AnimationFirst = 301;
constexpr int AnimationLast = 336;
constexpr std::array<const char *, 9> AnimationStrings = {
    "nZ", "nV", "nX", "nU", "nW", "n9", "nS", "nY", "n8",
};

// Condensed and custom character sets need level 3; below it they fall back to the plain set
// of their height.
struct FontCharacters {
    char fromLevel3;
    char belowLevel3;
};
constexpr int FontFirst = 401;
constexpr std::array<FontCharacters, 14> Fonts = {{
    {'9', '9'}, {'8', '8'}, {'6', '6'}, {'3', '3'}, {'5', '5'}, {'1', '1'},
    {'A', '9'}, {'7', '6'}, {'4', '3'}, {'2', '1'},
    {'Z', '9'}, {'Y', '6'}, {'X', '3'}, {'W', '1'},
}};

constexpr int CounterFirst = 451;
constexpr std::array<char, 5> Counters = {'z', '{', '|', '}', '~'};

constexpr int ColorFirst = 501;
constexpr int AutoColor = 501;
constexpr std::array<char, 12> Colors = {'C', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B'};
constexpr int ColorRgb = 513;

constexpr int StringCall = 624;
constexpr int AnimationFrames = 625;
constexpr int PictureCall = 626;
constexpr int FillInVariable = 640;
constexpr int ConvertedPicture = 642;
constexpr int ShadowOn = 643;

constexpr int DateFirst = 630;
constexpr int DateLast = 639;

// The editor makes hold times of 0.1 to 409.5 seconds; three digits carry no more.
constexpr int HoldTimeBase = 32768;
constexpr int HoldTimeLast = HoldTimeBase + 0xFFF;

// Codes written the same way each time. Level 1 has its own bytes for some; Incandescent
// signs, level 1 as they are, take the wide attributes in the form of the other levels.
struct FixedCode {
    int code;
    const char *level1;
    const char *incandescent;
    const char *otherLevels;
};
constexpr FixedCode FixedCodes[] = {
    {601, "\x12", "\x1D" "11", "\x1D" "11"}, // Double Wide On
    {602, "\x11", "\x1D" "10", "\x1D" "10"}, // Double Wide Off
    {603, "\x07" "1", "\x07" "1", "\x07" "1"}, // Character Flash On
    {604, "\x07" "0", "\x07" "0", "\x07" "0"},
    {605, "\x05" "1", "\x05" "1", "\x1D" "21"}, // Double High On
    {606, "\x05" "0", "\x05" "0", "\x1D" "20"},
    {607, "\x06" "1", "\x06" "1", "\x1D" "31"}, // True Descenders On
    {608, "\x06" "0", "\x06" "0", "\x1D" "30"},
    {609, "\x1E" "1", "\x1E" "1", "\x1D" "41"}, // Fixed Width On
    {610, "\x1E" "0", "\x1E" "0", "\x1D" "40"},
    {611, "\x13", "\x13", "\x13"},             // Time
    {612, "\x08\x1D", "\x08\x1D", "\x08\x1D"}, // Fahrenheit
    {613, "\x08\x1C", "\x08\x1C", "\x08\x1C"}, // Celsius
    {614, "\x15", "\x15", "\x15"},             // Speed 1 .. 5
    {615, "\x16", "\x16", "\x16"},
    {616, "\x17", "\x17", "\x17"},
    {617, "\x18", "\x18", "\x18"},
    {618, "\x19", "\x19", "\x19"},
    {619, "\x09", "\x09", "\x09"}, // No Hold Time
    {622, "\x0D", "\x0D", "\x0D"}, // New Line
    {623, "\x0C", "\x0C", "\x0C"}, // New Page
    {628, "\x12", "\x1D" "01", "\x1D" "01"}, // Wide On
    {629, "\x11", "\x1D" "00", "\x1D" "00"}, // Wide Off
    {643, "\x1D" "71", "\x1D" "71", "\x1D" "71"}, // Shadow On, its colour after it
    {644, "\x1D" "70", "\x1D" "70", "\x1D" "70"}, // Shadow Off
};

const FixedCode *findFixedCode(int code)
{
    const auto found = std::find_if(std::begin(FixedCodes), std::end(FixedCodes),
                                    [code](const FixedCode &entry) { return entry.code == code; });
    return found == std::end(FixedCodes) ? nullptr : found;
}

const char *fixedBytes(const JobState &job, const FixedCode &entry)
{
    if (job.level != 1)
        return entry.otherLevels;
    return job.incandescent ? entry.incandescent : entry.level1;
}

void putBytes(protocol::SignPacket &out, std::initializer_list<char> bytes)
{
    out.data(QByteArrayView(std::data(bytes), qsizetype(bytes.size())));
}

// The next colour of the job's RGB codes; nothing once they are used up.
std::optional<quint32> takeRgbColor(JobState &job)
{
    if (job.rgbCursor < 0 || job.rgbCursor >= job.rgbList.size())
        return std::nullopt;
    return job.rgbList[job.rgbCursor++] & 0xFFFFFF;
}

void emitRgbColor(protocol::SignPacket &out, char kind, quint32 rgb)
{
    putBytes(out, {SelectColor, kind});
    out.data(hexText(rgb, 6));
}

void EmitModeCode(protocol::SignPacket &out, char position, int mode)
{
    putBytes(out, {ESC, position});
    out.data(ModeStrings[mode]);
}

void EmitAnimationCode(protocol::SignPacket &out, int code)
{
    putBytes(out, {ESC, ModePositions[code % 4]});
    out.data(AnimationStrings[(code - AnimationFirst) / 4]);
}

void EmitFontCode(const JobState &job, protocol::SignPacket &out, int code)
{
    const FontCharacters &font = Fonts[code - FontFirst];
    putBytes(out, {SelectFont, job.level >= 3 ? font.fromLevel3 : font.belowLevel3});
}

void EmitColorCode(const JobState &job, protocol::SignPacket &out, int code)
{
    if (code == AutoColor && job.level == 1)
        return;
    putBytes(out, {SelectColor, Colors[code - ColorFirst]});
}

void EmitRgbColorCode(JobState &job, protocol::SignPacket &out)
{
    // Taken at every level, so that the later RGB codes of the job keep their colours.
    const std::optional<quint32> rgb = takeRgbColor(job);
    if (rgb && job.level == 4)
        emitRgbColor(out, 'Z', *rgb);
}

// At a Shadow On the message holds 1 when the shadow has a colour of its own.
void EmitShadowColor(JobState &job, protocol::SignPacket &out, char marker)
{
    if (marker != 1)
        return;
    const std::optional<quint32> rgb = takeRgbColor(job);
    if (rgb && job.level == 4)
        emitRgbColor(out, 'Y', *rgb);
}

// The message holds the STRING file's label at the position of the call.
void EmitStringCall(protocol::SignPacket &out, char label)
{
    putBytes(out, {CallString});
    out.printableData(QByteArrayView(&label, 1));
}

void EmitHoldTime(const JobState &job, protocol::SignPacket &out, int code)
{
    if (job.level < 3)
        return;
    putBytes(out, {SpeedControl, 'T'});
    out.data(hexText(code - HoldTimeBase, 3));
}

void emitCode(JobState &job, protocol::SignPacket &out, int code, char byte)
{
    if (code == 0) {
        EmitCharacter(job, out, quint8(byte));
    } else if (code >= ModeFirst && code <= ModeLast) {
        EmitModeCode(out, ModePositions[code % 4], (code - ModeFirst) / 4);
    } else if (code >= SideModeFirst && code <= SideModeLast) {
        const bool left = code % 2 == 1;
        const char position = job.level == 4 ? (left ? LeftPosition : RightPosition) : FillPosition;
        EmitModeCode(out, position, (code - SideModeFirst) / 2);
    } else if (code >= AnimationFirst && code <= AnimationLast) {
        EmitAnimationCode(out, code);
    } else if (code >= FontFirst && code < FontFirst + int(Fonts.size())) {
        EmitFontCode(job, out, code);
    } else if (code >= CounterFirst && code < CounterFirst + int(Counters.size())) {
        putBytes(out, {ExtendedCharacter, Counters[code - CounterFirst]});
    } else if (code >= ColorFirst && code < ColorFirst + int(Colors.size())) {
        EmitColorCode(job, out, code);
    } else if (code == ColorRgb) {
        EmitRgbColorCode(job, out);
    } else if (const FixedCode *fixed = findFixedCode(code)) {
        out.data(fixedBytes(job, *fixed));
        if (code == ShadowOn)
            EmitShadowColor(job, out, byte);
    } else if (code == StringCall) {
        EmitStringCall(out, byte);
    } else if (code >= DateFirst && code <= DateLast) {
        if (job.level != 1)
            putBytes(out, {DateField, char('0' + code - DateFirst)});
    } else if (code > HoldTimeBase && code <= HoldTimeLast) {
        EmitHoldTime(job, out, code);
    }
    // Any other number, NoCode among them, writes nothing.
}

using CodeWriter = void (*)(JobState &, protocol::SignPacket &, qsizetype &);

// The codes whose writers take the position themselves.
CodeWriter writerOf(int code)
{
    switch (code) {
    case AnimationFrames:
        return EmitAnimationFrames;
    case PictureCall:
        return EmitPictureCall;
    case ConvertedPicture:
        return EmitConvertedPicture;
    case FillInVariable:
        return ReplaceFillInVariables;
    default:
        return nullptr;
    }
}

} // namespace

void EmitCharacter(const JobState &job, protocol::SignPacket &out, quint8 byte)
{
    quint8 b = job.translate ? job.translation[byte] : byte;
    if (b >= 224 && job.level != 1) {
        putBytes(out, {ExtendedCharacter, ExtendedCharacter});
        b -= 128;
    }
    if (b >= 128) {
        putBytes(out, {ExtendedCharacter});
        b -= 96;
    }
    const char c = char(b);
    out.printableData(QByteArrayView(&c, 1));
}

void EmitTextCode(JobState &job, protocol::SignPacket &out, qsizetype &position)
{
    const int code = position >= 0 && position < job.codeBuffer.size() ? job.codeBuffer[position] : 0;
    if (const CodeWriter writer = writerOf(code)) {
        const qsizetype at = position;
        writer(job, out, position);
        // Whatever the writer did, the text goes on after its code.
        position = std::max(position, at + 1);
        return;
    }
    const char byte = position >= 0 && position < job.textBuffer.size() ? job.textBuffer[position] : '\0';
    emitCode(job, out, code, byte);
    ++position;
}

} // namespace venuebook::job
