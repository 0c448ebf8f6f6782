#pragma once

#include <QKeyCombination>
#include <QList>

namespace quillpad::commands {

// A keyboard shortcut of a code command. Enter is listed for both the main and the keypad key.
struct CodeCommandKey {
    QKeyCombination key;
    int commandId;
};

// The accelerators of the code commands: Normal and the attribute switches, New Line, New Page
// and View|Codes.
const QList<CodeCommandKey> &codeCommandKeys();

} // namespace quillpad::commands
