#include "suite/message/ControlCodes.h"

#include <algorithm>
#include <array>

// The table of every assigned control-code number, built once from the editor's naming rules.
namespace suite::message {

namespace {

constexpr std::array<const char *, 30> ModeNames = {
    "Automode", "Flash",     "Hold",          "Interlock",   "Roll Down",  "Roll In",
    "Roll Left", "Roll Right", "Roll Out",    "Roll Up",     "Rotate",     "Slide",
    "Snow",     "Sparkle",   "Spray",         "Starburst",   "Switch",     "Turn Page",
    "Twinkle",  "Wipe Down", "Wipe In",       "Wipe Left",   "Wipe Right", "Wipe Out",
    "Wipe Up",  "Scroll",    "Condensed Rotate", "Cycle Color", "Explode", "Clock",
};
constexpr int ScrollMode = 25;

constexpr std::array<const char *, 9> AnimationNames = {
    "Cherry Bomb", "Don't Drink and Drive", "Fireworks", "No Smoking", "Running Animal",
    "Slot Machine", "Thank You", "Turbo Car", "Welcome",
};

constexpr std::array<const char *, 6> PositionWords = {"Fill", "Middle", "Top", "Bottom", "Left", "Right"};

constexpr std::array<const char *, 14> CharacterSets = {
    "Characters 15/16 Row",           "Characters 15/16 Row Fancy",        "Characters Ten Row",
    "Characters Seven Row",           "Characters Seven Row Fancy",        "Characters Five Row",
    "Condensed Characters 15/16 Row", "Condensed Characters Ten Row",      "Condensed Characters Seven Row",
    "Condensed Characters Five Row",  "Custom Characters 15/16 Row",       "Custom Characters Ten Row",
    "Custom Characters Seven Row",    "Custom Characters Five Row",
};

constexpr std::array<const char *, 13> Colors = {
    "AutoColor", "Red", "Green", "Amber", "Light Red", "Light Green", "Brown",
    "Orange", "Yellow", "Rainbow1", "Rainbow2", "Mix", "RGB",
};

struct Attribute {
    int on;
    int off;
    int onStringId;
    const char *name;
};
constexpr std::array<Attribute, 7> Attributes = {{
    {628, 629, 7616, "Wide"},
    {601, 602, 7618, "Double Wide"},
    {603, 604, 7620, "Character Flash"},
    {605, 606, 7622, "Double High"},
    {607, 608, 7624, "True Descenders"},
    {609, 610, 7626, "Fixed Width"},
    {643, 644, 7628, "Shadow"},
}};

constexpr std::array<const char *, 10> DateFormats = {
    "MM/DD/YY", "DD/MM/YY", "MM-DD-YY", "DD-MM-YY", "MM.DD.YY",
    "DD.MM.YY", "MM DD YY", "DD MM YY", "MMMM DD, YYYY", "Day of Week",
};

struct Single {
    int number;
    const char *text; // what follows the number in the data string
    int stringId;
    const char *menuName; // nullptr: the text
    CodeFamily family;
};
constexpr std::array<Single, 17> Singles = {{
    {611, "Time", 7728, nullptr, CodeFamily::Field},
    {612, "Fahrenheit Temperature", 7729, nullptr, CodeFamily::Field},
    {613, "Celsius Temperature", 7730, nullptr, CodeFamily::Field},
    {614, "Speed 1", 7731, nullptr, CodeFamily::Speed},
    {615, "Speed 2", 7732, nullptr, CodeFamily::Speed},
    {616, "Speed 3", 7733, nullptr, CodeFamily::Speed},
    {617, "Speed 4", 7734, nullptr, CodeFamily::Speed},
    {618, "Speed 5", 7735, nullptr, CodeFamily::Speed},
    {619, "No Hold Time", 7736, nullptr, CodeFamily::Speed},
    {622, "New Line", 7737, nullptr, CodeFamily::Page},
    {623, "New Page", 7738, nullptr, CodeFamily::Page},
    {624, "String %c", 7739, "String", CodeFamily::Call},
    {625, "", 0, "Flick", CodeFamily::Call},
    {626, "", 0, "Graphic", CodeFamily::Call},
    {627, "", 0, "Message", CodeFamily::Call},
    {640, "Variable %s", 7750, "Variable", CodeFamily::Variable},
    {642, "", 0, "Gif", CodeFamily::Call},
}};

QByteArray threeDigits(int number)
{
    return QByteArray::number(number).rightJustified(3, '0');
}

void add(QList<ControlCode> &table, int number, const QByteArray &text, int stringId, const QByteArray &menuName,
         CodeFamily family)
{
    table.append({number, threeDigits(number) + text, stringId, menuName, bitmapId(number), family});
}

void addModes(QList<ControlCode> &table)
{
    for (int k = 0; k < int(ModeNames.size()); ++k) {
        const QByteArray name(ModeNames[k]);
        for (int position = 0; position < 4; ++position) {
            const int number = 4 * k + 1 + position;
            const QByteArray text = k == ScrollMode ? name : PositionWords[position] + (' ' + name);
            add(table, number, text, 7008 + number - 1, name, CodeFamily::Mode);
        }
        for (int side = 0; side < 2; ++side) {
            const int number = 801 + 2 * k + side;
            add(table, number, PositionWords[4 + side] + (' ' + name), 7232 + number - 801, name,
                CodeFamily::Mode);
        }
    }
}

void addAnimations(QList<ControlCode> &table)
{
    for (int j = 0; j < int(AnimationNames.size()); ++j) {
        const QByteArray name(AnimationNames[j]);
        for (int position = 0; position < 4; ++position) {
            const int number = 301 + 4 * j + position;
            add(table, number, PositionWords[position] + (' ' + name), 7856 + number - 301, name,
                CodeFamily::Animation);
        }
    }
}

void addCharacters(QList<ControlCode> &table)
{
    for (int i = 0; i < int(CharacterSets.size()); ++i)
        add(table, 401 + i, CharacterSets[i], 7392 + i, CharacterSets[i], CodeFamily::CharacterSet);
    for (int i = 0; i < 5; ++i) {
        const QByteArray text = "Counter " + QByteArray::number(i + 1);
        add(table, 451 + i, text, 8000 + i, text, CodeFamily::Counter);
    }
    for (int i = 0; i < int(Colors.size()); ++i)
        add(table, 501 + i, QByteArray("Color ") + Colors[i], 7504 + i, Colors[i], CodeFamily::Color);
    for (const Attribute &attribute : Attributes) {
        const QByteArray name(attribute.name);
        add(table, attribute.on, name + " On", attribute.onStringId, name, CodeFamily::Attribute);
        add(table, attribute.off, name + " Off", attribute.onStringId + 1, name, CodeFamily::Attribute);
    }
}

void addOptions(QList<ControlCode> &table)
{
    for (const Single &single : Singles)
        add(table, single.number, single.text, single.stringId, single.menuName ? single.menuName : single.text,
            single.family);
    for (int i = 0; i < int(DateFormats.size()); ++i)
        add(table, 630 + i, QByteArray("Date:  ") + DateFormats[i], 7740 + i, DateFormats[i], CodeFamily::Field);
    // The custom hold time's number has five digits and comes from the format itself.
    table.append({FirstHoldTimeNumber, QByteArrayLiteral("%dHold Time (s): %s"), 7751, QByteArrayLiteral("Hold Time"),
                  bitmapId(FirstHoldTimeNumber), CodeFamily::Speed});
}

QList<ControlCode> buildTable()
{
    QList<ControlCode> table;
    addModes(table);
    addAnimations(table);
    addCharacters(table);
    addOptions(table);
    std::sort(table.begin(), table.end(),
              [](const ControlCode &a, const ControlCode &b) { return a.number < b.number; });
    return table;
}

} // namespace

const QList<ControlCode> &controlCodes()
{
    static const QList<ControlCode> table = buildTable();
    return table;
}

const ControlCode *findControlCode(int number)
{
    if (number > FirstHoldTimeNumber && number <= LastHoldTimeNumber)
        number = FirstHoldTimeNumber;
    const QList<ControlCode> &table = controlCodes();
    const auto found = std::lower_bound(table.begin(), table.end(), number,
                                        [](const ControlCode &code, int wanted) { return code.number < wanted; });
    return found != table.end() && found->number == number ? &*found : nullptr;
}

} // namespace suite::message
