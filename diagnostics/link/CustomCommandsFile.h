#pragma once

#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// CustomCommands.ini in the install folder: ten pairs of items, normally one pair a line; the
// first item of a pair names the command for the technician and is not used, the second is
// the command text in printable form.
//
// Items are separated by commas or line ends. Blanks around an unquoted item are dropped; an
// item in double quotes may hold commas and blanks, "" inside it stands for one double quote,
// and it ends at its closing quote or at the end of its line. Empty lines are skipped.
namespace diagnostics {

struct CustomCommands {
    static constexpr int Count = 10;
    // Slot k holds the command of pair k + 1; empty: that pair has no command.
    std::array<QByteArray, Count> commands;
    // Why the reading stopped short: 53 (no file), 62 (the file holds fewer than twenty
    // items), 75 (the file could not be read, or is a folder, a FIFO or a device, which is
    // refused without waiting) or 7 (a file beyond RegularFile::SizeLimit). Slots read before
    // it keep their commands.
    std::optional<platform::RunTimeError> error;
};

// Reads the commands from the bytes of a file.
CustomCommands ReadCustomCommands(QByteArrayView contents);

// Reads them from CustomCommands.ini in the install folder.
CustomCommands ReadCustomCommandsFile();
QString CustomCommandsFilePath();

// The box shown when the reading failed: number, the text ("CustomCommands.ini file not found."
// for a missing file, the description otherwise) and the place.
QString CustomCommandsErrorText(const platform::RunTimeError &error);

} // namespace diagnostics
