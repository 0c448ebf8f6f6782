// CustomCommands.ini: the ten pairs of items read from the bytes of the file.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/CustomCommandsFile.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const diagnostics::CustomCommands read = diagnostics::ReadCustomCommands(fuzz::bytesOf(data, size));

    // The bytes alone can only run short of items.
    check(!read.error || read.error->number() == 62);
    // An item ends at its line end at the latest.
    for (const QByteArray &command : read.commands)
        check(!command.contains('\r') && !command.contains('\n'));
    return 0;
}
