#include "diagnostics/configure/SerialNumberWrite.h"

#include "diagnostics/configure/AddressPasses.h"
#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/TechnicianPasscode.h"
#include "diagnostics/configure/TransportTries.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/InformationBox.h"

#include "platform/Prompter.h"
#include "protocol/SpecialFunctionLabel.h"

#include <algorithm>

namespace diagnostics {

namespace {

constexpr qsizetype GuardTextLength = 13;
constexpr qsizetype SerialNumberLength = protocol::SpecialFunctionLabel::SerialNumberLength;
const QByteArray Label = protocol::SpecialFunctionLabel::SerialNumber;

// A character that goes out as one byte and is no control character: anything else would
// change the frame (an EOT in it would end the frame early).
bool printableByte(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

bool printableBytes(const QString &text)
{
    return std::all_of(text.begin(), text.end(), printableByte);
}

bool technicianConfirmed(ConfigureRun &run)
{
    const std::optional<QString> typed = run.context.prompter.input(
        QStringLiteral("Passcode required for this function:"), QStringLiteral("QDV Tech ONLY"), QString(),
        platform::Prompter::Echo::Hidden);
    return typed && IsTechnicianPasscode(run.context.settings, *typed);
}

QString guardTextRefusal(ConfigureRun &run)
{
    if (settings::Read(run.context.settings, settings::section::AppSettings, settings::key::SerialNumberGuardText)
            .isEmpty())
        return QStringLiteral("The serial number guard text is not set: store its 13 characters under "
                              "AppSettings/SerialNumberGuardText first.");
    return QStringLiteral("The serial number guard text under AppSettings/SerialNumberGuardText is not 13 printable "
                          "characters: store its 13 characters there first.");
}

bool verifySerialNumber(ConfigureRun &run, const QByteArray &address, const QByteArray &serialNumber)
{
    QByteArray read;
    if (const std::optional<bool> end =
            PassEndAfterReadBack(run, ReadSerialNumber(run, address, read), "SN", read, serialNumber))
        return *end;
    PauseBetweenReads(run);
    AppendClosingLine(run, "Address " + address + " SN Verified> " + read);
    return true;
}

} // namespace

std::optional<QByteArray> SerialNumberGuardText(platform::SettingsStore &store)
{
    const QString stored = settings::Read(store, settings::section::AppSettings, settings::key::SerialNumberGuardText);
    if (stored.size() != GuardTextLength || !printableBytes(stored))
        return std::nullopt;
    return stored.toLatin1();
}

bool SendSerialNumberCommand(ConfigureRun &run, const QByteArray &address, const QByteArray &guardText,
                             const QByteArray &serialNumber)
{
    if (!SendOnTransport(run, ConfigureFrame(run, address, 'E', Label, guardText + serialNumber)))
        return false;
    AppendStatusLine(run.status(), "Address " + address + " setting SN> " + serialNumber);
    return true;
}

std::optional<QByteArray> SerialNumberIn(const QByteArray &reply)
{
    return FieldAfter(reply, "E" + Label, SerialNumberLength);
}

ReadBack ReadSerialNumber(ConfigureRun &run, const QByteArray &address, QByteArray &serialNumber)
{
    QByteArray reply;
    return ReadRegisterField(run, address, Label, SerialNumberLength, serialNumber, reply);
}

void SetSerialNumber(ConfigureRun &run)
{
    GuardedPasses(run, QStringLiteral("SetSerialNumber"), [&run] {
        const QString box = ControlName("txSS_SN");
        const QString typed = run.controls.text(box).trimmed();

        if (!technicianConfirmed(run))
            return;
        const std::optional<QByteArray> guardText = SerialNumberGuardText(run.context.settings);
        if (!guardText) {
            ShowInformation(run.context.prompter, guardTextRefusal(run));
            return;
        }
        if (RefusedForAllAddresses(run, QStringLiteral("a serial number")))
            return;
        if (typed.size() > SerialNumberLength) {
            run.refuse(QStringLiteral("Serial Number must be 20 characters or less"), box);
            return;
        }
        if (!printableBytes(typed)) {
            run.refuse(QStringLiteral("Serial Number can hold letters, digits, blanks and signs, but no control "
                                      "characters and no characters beyond Latin-1"),
                       box);
            return;
        }
        const QByteArray serialNumber = typed.toLatin1().leftJustified(SerialNumberLength, ' ');

        RunAddressPasses(run, "Set SN Command Canceled", [&](const QByteArray &address) {
            if (!SendSerialNumberCommand(run, address, *guardText, serialNumber))
                return false;
            WaitForSettingToTake(run);
            return verifySerialNumber(run, address, serialNumber);
        });
    });
}

} // namespace diagnostics
