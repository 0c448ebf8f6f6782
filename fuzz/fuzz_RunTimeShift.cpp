// The run-time shift over any config.tbl: never reads past the end, keeps the length, leaves a
// hex-form table alone, and changes nothing but hexadecimal digits (run times and the checksum).
#include "fuzz/FuzzInput.h"

#include "tallyhub/engine/RunTimeShift.h"

#include "protocol/PacketEscape.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int offset = int(qint8(input.byte()));
    const QTime time(input.byte() % 24, input.byte() % 60);
    const QByteArray config = input.rest();

    const QByteArray shifted = tallyhub::RunTimeShift::shifted(config, QDateTime(QDate(2026, 5, 1), time), offset);

    check(shifted.size() == config.size());
    if (protocol::formOf(config) == protocol::PacketForm::HexEscape)
        check(shifted == config);
    for (qsizetype i = 0; i < config.size(); ++i) {
        if (shifted[i] != config[i])
            check((shifted[i] >= '0' && shifted[i] <= '9') || (shifted[i] >= 'A' && shifted[i] <= 'F'));
    }
    return 0;
}
