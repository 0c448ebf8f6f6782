#include "quillpad/commands/CodeCommandKeys.h"

#include "quillpad/commands/CommandIds.h"

namespace quillpad::commands {

namespace {

QList<CodeCommandKey> buildKeys()
{
    QList<CodeCommandKey> keys;
    const std::pair<Qt::Key, int> controlKeys[] = {
        {Qt::Key_R, CommandIds::Normal}, {Qt::Key_W, 32834}, {Qt::Key_B, 32835}, {Qt::Key_L, 32836},
        {Qt::Key_D, 32837},              {Qt::Key_T, 32838}, {Qt::Key_F, 32839}, {Qt::Key_H, CommandIds::Shadow},
    };
    for (const auto &[key, command] : controlKeys)
        keys.append({QKeyCombination(Qt::ControlModifier, key), command});
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        keys.append({QKeyCombination(Qt::ControlModifier, enter), CommandIds::NewPage});
        keys.append({QKeyCombination(Qt::AltModifier, enter), CommandIds::NewLine});
    }
    keys.append({QKeyCombination(Qt::Key_F11), CommandIds::ViewCodes});
    return keys;
}

} // namespace

const QList<CodeCommandKey> &codeCommandKeys()
{
    static const QList<CodeCommandKey> keys = buildKeys();
    return keys;
}

} // namespace quillpad::commands
