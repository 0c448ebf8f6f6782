// The driver board's firmware, revision, status and temperature records.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/DriverBoardReads.h"

#include <QLocale>

#include <functional>

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const QLocale numbers = input.byte() % 2 ? QLocale::c() : QLocale(QLocale::German, QLocale::Germany);
    const QByteArray reply = input.rest();

    // A reply without its prefix is refused with error 5; with it, each gives its lines.
    const auto lines = [&](const std::function<QByteArray()> &decode, const char *prefix) {
        const bool raised = fuzz::raises([&] { check(decode().endsWith("\r\n")); });
        check(raised == !reply.contains(prefix));
    };
    lines([&] { return DecodeDriverFirmware(reply); }, "Ev");
    lines([&] { return DecodeDriverRevision(reply, numbers); }, "EV");
    lines([&] { return DecodeDriverStatusRecord(reply); }, "ES");
    lines([&] { return DecodeDriverTemperature(reply); }, "Et");

    // Any four characters make a number; any two a status of four lines.
    check(!DriverRevisionText(reply.left(4), numbers).isEmpty());
    check(DecodeDriverStatus(reply.left(2)).count("\r\n") == 4);
    return 0;
}
