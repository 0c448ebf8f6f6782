// The network query's replies: the firmware of a general-information reply, looked up in the
// shipped model table, and the start of a serial number naming the model's variant.
#include "fuzz/FuzzInput.h"

#include "diagnostics/actions/NetworkQueryReplies.h"
#include "diagnostics/link/SignModelTable.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    if (const std::optional<QByteArray> firmware = networkquery::FirmwareOf(reply)) {
        check(firmware->size() <= 9 && reply.contains("E\"") && reply.contains('\x04'));
        if (const SignModel *model = SignModelTable::shipped().match(*firmware))
            check(firmware->contains(model->fragment));
    }
    if (const std::optional<QByteArray> start = networkquery::SerialNumberStartOf(reply)) {
        check(start->size() <= 2 && reply.contains("EA") && reply.contains('\x04'));
        for (const SignModel &row : SignModelTable::shipped().rows()) {
            if (networkquery::NeedsSerialNumber(row.modelText))
                networkquery::VariantModel(row.modelText, *start);
        }
    }
    return 0;
}
