#include "quillpad/commands/OptionCommands.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "quillpad/commands/CodeInserter.h"
#include "quillpad/commands/CommandIds.h"
#include "quillpad/commands/CommandRow.h"
#include "quillpad/commands/OptionDialogs.h"
#include "quillpad/edit/MessageEdit.h"
#include "suite/message/ControlCodes.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace quillpad::commands {

namespace {

// A command that inserts one fixed code; a page code ends its line.
struct FixedCode {
    int commandId;
    int code;
    bool endsLine = false;
};

constexpr std::array<FixedCode, 16> FixedCodes{{
    {32841, 611},       {32843, 612},       {32844, 613},       // time, temperatures
    {32845, 614},       {32846, 615},       {32847, 616},       {32848, 617}, {32849, 618}, // speeds
    {32850, 619},                                               // no hold time
    {32852, 622, true}, {32853, 623, true},                     // new line, new page
    {32866, 451},       {32867, 452},       {32868, 453},       {32869, 454}, {32870, 455}, // counters
}};

const FixedCode *fixedCode(int commandId)
{
    return findCommandRow(FixedCodes, commandId);
}

// A file call: what the file choice asks for and how the path becomes the data string.
struct FileCall {
    int commandId;
    const char *title;
    const char *filter;
    QByteArray (*dataString)(QByteArrayView path);
};

const std::array<FileCall, 3> FileCalls{{
    {CommandIds::Graphic, "Select Graphic", "Bitmap (*.bmp)", &suite::message::pictureCallDataString},
    {CommandIds::Gif, "Select Gif", "Gif (*.gif)", &suite::message::gifCallDataString},
    {CommandIds::MessageCall, "Select Message", "Tarselink Msg (*.msw)", &suite::message::messageCallDataString},
}};

const FileCall *fileCallOf(int commandId)
{
    return findCommandRow(FileCalls, commandId);
}

constexpr std::array<int, 5> DialogCommands{CommandIds::Date, CommandIds::CustomSpeed, CommandIds::StringCall,
                                            CommandIds::TickerSymbol, CommandIds::Variable};

constexpr int FirstDateCode = 630;
constexpr int DateFormats = 10;

} // namespace

OptionCommands::OptionCommands(CodeInserter &inserter, OptionDialogs *dialogs, platform::Prompter &prompter)
    : m_inserter(inserter), m_dialogs(dialogs), m_prompter(prompter)
{
}

bool OptionCommands::handles(int commandId)
{
    return fixedCode(commandId) || fileCallOf(commandId) || commandId == CommandIds::Flick
        || std::find(DialogCommands.begin(), DialogCommands.end(), commandId) != DialogCommands.end();
}

void OptionCommands::run(int commandId)
{
    if (const FixedCode *fixed = fixedCode(commandId)) {
        edit::MessageEdit::UndoGroup oneStep(m_inserter.edit());
        if (m_inserter.insertCode(fixed->code) && fixed->endsLine)
            m_inserter.insertParagraphBreak();
        return;
    }
    if (fileCallOf(commandId)) {
        fileCall(commandId);
        return;
    }
    if (commandId == CommandIds::Flick) {
        flick();
        return;
    }
    if (m_dialogs == nullptr)
        return;
    switch (commandId) {
    case CommandIds::Date:
        if (const std::optional<int> format = m_dialogs->askDateFormat(); format && *format >= 0 && *format < DateFormats)
            m_inserter.insertCode(FirstDateCode + *format);
        break;
    case CommandIds::CustomSpeed:
        if (const std::optional<int> tenths = m_dialogs->askCustomHold()) {
            if (const QByteArray dataString = suite::message::holdTimeDataString(*tenths); !dataString.isEmpty())
                m_inserter.insert(dataString);
        }
        break;
    case CommandIds::StringCall:
        if (const std::optional<char> label = m_dialogs->askStringLabel())
            m_inserter.insert(suite::message::stringCallDataString(*label));
        break;
    case CommandIds::TickerSymbol:
        if (const std::optional<char> label = m_dialogs->askTickerLabel())
            m_inserter.insert(suite::message::stringCallDataString(*label));
        break;
    case CommandIds::Variable:
        // A name too long for a picture's data string is refused by the insertion.
        if (const std::optional<QByteArray> name = m_dialogs->askVariableName())
            m_inserter.insert(suite::message::variableDataString(*name));
        break;
    default:
        break;
    }
}

QByteArray OptionCommands::chooseFile(const QString &title, const QString &filter)
{
    const QString path = m_prompter.openFileName(title, QString(), filter, platform::Prompter::MissingFile::Refused);
    return path.isEmpty() ? QByteArray() : platform::Cp1252::fromUnicode(QDir::toNativeSeparators(path));
}

void OptionCommands::fileCall(int commandId)
{
    const FileCall &call = *fileCallOf(commandId);
    const QByteArray path = chooseFile(QString::fromLatin1(call.title), QString::fromLatin1(call.filter));
    if (!path.isEmpty())
        m_inserter.insert(call.dataString(path), pathTooLongText());
}

void OptionCommands::flick()
{
    if (m_dialogs == nullptr)
        return;
    const QByteArray firstFrame = chooseFile(QStringLiteral("Select Flick"), QStringLiteral("Bitmap (*.bmp)"));
    if (firstFrame.isEmpty())
        return;
    if (const std::optional<OptionDialogs::FrameHolds> holds = m_dialogs->askFrameHolds(platform::Cp1252::toUnicode(firstFrame)))
        m_inserter.insert(suite::message::animationFramesDataString(firstFrame, holds->perFrame, holds->trailing),
                          pathTooLongText());
}

} // namespace quillpad::commands
