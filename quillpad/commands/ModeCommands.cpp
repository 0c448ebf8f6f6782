#include "quillpad/commands/ModeCommands.h"

#include "quillpad/commands/CodeDialogs.h"
#include "quillpad/commands/CodeInserter.h"
#include "quillpad/commands/CommandIds.h"
#include "quillpad/commands/CommandRow.h"
#include "quillpad/edit/MessageEdit.h"
#include "quillpad/settings/MenuMasks.h"

#include <QList>

namespace quillpad::commands {

namespace {

// A mode or animation command: its index in code order and the title of its dialog.
struct ModeCommand {
    int commandId;
    int index;
    int titleIndex;
};

// The Modes menu but Scroll, which has its own rule.
QList<ModeCommand> modeCommands()
{
    QList<ModeCommand> commands;
    const auto run = [&commands](int firstId, int firstMode, int count) {
        for (int i = 0; i < count; ++i)
            commands.append({firstId + i, firstMode + i, firstMode + i});
    };
    run(32776, 0, 11); // Automode, Flash, Hold, Interlock, the six Rolls, Rotate Standard
    commands.append({32787, 26, 25}); // Rotate Condensed
    run(32789, 11, 6);                // Slide, Snow, Sparkle, Spray, Starburst, Switch
    commands.append({32795, 18, 18}); // Twinkle
    run(32796, 19, 6);                // the six Wipes
    commands.append({32802, 27, 35}); // Cycle Color
    commands.append({32803, 29, 37}); // Clock
    commands.append({32804, 28, 36}); // Explode
    return commands;
}

// Cherry Bomb to Welcome, as the Animation menu lists them.
constexpr std::array<ModeCommand, 9> AnimationCommands{{
    {32854, 0, 28}, {32855, 1, 29}, {32856, 2, 30}, {32857, 3, 32}, {32858, 4, 26},
    {32859, 5, 31}, {32860, 6, 33}, {32861, 7, 27}, {32862, 8, 34},
}};

const QList<ModeCommand> &modes()
{
    static const QList<ModeCommand> all = modeCommands();
    return all;
}

constexpr int ScrollAtDefault = 104;
constexpr int ScrollLeft = 851;

int modeCode(int mode, LinePosition position)
{
    const int p = int(position);
    return p <= int(LinePosition::Bottom) ? 4 * mode + 1 + p : 801 + 2 * mode + (p - int(LinePosition::Left));
}

int animationCode(int animation, LinePosition position)
{
    return 301 + 4 * animation + int(position);
}

} // namespace

ModeCommands::ModeCommands(CodeInserter &inserter, CodeDialogs &dialogs, const settings::MenuMasks &masks)
    : m_inserter(inserter), m_dialogs(dialogs), m_masks(masks)
{
}

bool ModeCommands::handles(int commandId)
{
    return commandId == CommandIds::Scroll || findCommandRow(modes(), commandId) || findCommandRow(AnimationCommands, commandId);
}

std::optional<LinePosition> ModeCommands::askLinePosition(int titleIndex)
{
    if (m_masks.insertsAtFillWithoutAsking())
        return LinePosition::Fill;
    return m_dialogs.askLinePosition(LinePositionRequest::forTitle(titleIndex, m_masks));
}

void ModeCommands::run(int commandId)
{
    if (commandId == CommandIds::Scroll) {
        scroll();
    } else if (const ModeCommand *mode = findCommandRow(modes(), commandId)) {
        if (const std::optional<LinePosition> position = askLinePosition(mode->titleIndex))
            insertModeCode(modeCode(mode->index, *position));
    } else if (const ModeCommand *animation = findCommandRow(AnimationCommands, commandId)) {
        const std::optional<LinePosition> position = askLinePosition(animation->titleIndex);
        // Animations have no Left or Right codes; the dialog does not offer them.
        if (position && *position <= LinePosition::Bottom)
            insertModeCode(animationCode(animation->index, *position));
    }
}

void ModeCommands::scroll()
{
    int code = ScrollAtDefault;
    if (m_masks.scrollAsksPosition()) {
        const std::optional<LinePosition> position = askLinePosition(LinePositionRequest::ScrollTitle);
        if (!position)
            return;
        if (*position == LinePosition::Left || *position == LinePosition::Right)
            code = ScrollLeft + int(*position) - int(LinePosition::Left);
    }
    insertModeCode(code);
}

void ModeCommands::insertModeCode(int number)
{
    edit::MessageEdit::UndoGroup oneStep(m_inserter.edit());
    if (m_inserter.insertCode(number))
        m_inserter.insertParagraphBreak();
}

} // namespace quillpad::commands
