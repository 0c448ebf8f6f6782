#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace diagnostics {

class ConfigureRun;

// The `width` characters that follow the first `prefix` in `reply` (fewer when the reply ends
// sooner); nothing when the reply does not hold the prefix. Letter case counts. The length
// and the checksum of the reply are not looked at.
std::optional<QByteArray> FieldAfter(const QByteArray &reply, QByteArrayView prefix, qsizetype width);

// How a read-back of the Ethernet and serial-number writes ended.
enum class ReadBack {
    Read,           // the field is in hand
    Unrecognizable, // the reply lacked its prefix: shown as unrecognizable; the next address follows
    Failed,         // the read was refused (no link, no reply, a failure text): the command ends
};

// Reads register `label` at `address` with SendReceiveOnTransport and takes the `width`
// characters after "E" + label into `field`; `reply` gets the reply as it came.
ReadBack ReadRegisterField(ConfigureRun &run, const QByteArray &address, const QByteArray &label, qsizetype width,
                           QByteArray &field, QByteArray &reply);

} // namespace diagnostics
