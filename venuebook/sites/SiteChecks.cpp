#include "venuebook/sites/SiteChecks.h"

#include "venuebook/sites/AddressListCheck.h"
#include "venuebook/sites/FieldStates.h"
#include "venuebook/sites/MemoryConfiguration.h"
#include "venuebook/sites/SiteTexts.h"

#include "platform/Cp1252.h"
#include "suite/sitestore/SiteKey.h"

#include <algorithm>

namespace venuebook::sites::SiteChecks {

using platform::Cp1252::fromUnicode;

namespace {

QString captionOf(const QString &label)
{
    return label.endsWith(QLatin1Char(':')) ? label.chopped(1) : label;
}

std::optional<QString> quoteRefusal(const QString &text, const QString &label)
{
    if (text.contains(QLatin1Char('"')))
        return SiteTexts::QuoteInField.arg(captionOf(label));
    return std::nullopt;
}

// Nothing when `typed` is a whole number from `min` to `max`.
std::optional<QString> rangeRefusal(const QString &typed, int min, int max)
{
    const std::optional<int> number = integerOf(typed);
    if (!number)
        return SiteTexts::NotAnInteger;
    if (*number < min || *number > max)
        return SiteTexts::IntegerBetween.arg(min).arg(max);
    return std::nullopt;
}

bool inRange(const QString &typed, int min, int max)
{
    const std::optional<int> number = integerOf(typed);
    return number && *number >= min && *number <= max;
}

} // namespace

std::optional<QString> siteInfoRefusal(const SiteInfoValues &values, const DeviceKind &device,
                                       const std::optional<QList<document::SiteListEntry>> &siteEntries,
                                       const QString &openedName)
{
    if (values.siteName.isEmpty())
        return SiteTexts::BlankSiteName;
    if (device.modem && !device.wireless && !device.tcpip && values.phoneNumber.isEmpty())
        return SiteTexts::BlankPhoneNumber;
    if (device.wireless && values.capCode.isEmpty())
        return SiteTexts::BlankCapCode;
    if (device.tcpip && values.phoneNumber.isEmpty())
        return SiteTexts::BlankIpAddress;

    const FieldStates states = fieldStates(values.level, device);
    if (auto refusal = quoteRefusal(values.siteName, SiteTexts::SiteNameLabel))
        return refusal;
    if (states.phone) {
        if (auto refusal = quoteRefusal(values.phoneNumber, states.phoneCaption))
            return refusal;
    }
    if (states.capCode) {
        if (auto refusal = quoteRefusal(values.capCode, SiteTexts::CapCodeLabel))
            return refusal;
    }

    if (siteEntries && values.siteName != openedName) {
        const QByteArray name = fromUnicode(values.siteName);
        const auto sameKey = [&](const document::SiteListEntry &entry) {
            return suite::sitestore::compareSiteKeys(name, entry.siteName) == 0;
        };
        const bool taken = std::any_of(siteEntries->cbegin(), siteEntries->cend(), sameKey);
        if (taken)
            return SiteTexts::SiteNameTaken.arg(values.siteName);
    }
    return std::nullopt;
}

std::optional<QString> signInfoRefusal(const SignInfoValues &values)
{
    if (auto refusal = addressListRefusal(fromUnicode(values.addressList)))
        return refusal;
    if (customToneEnabled(values.toneType)) {
        if (!inRange(values.toneDuration, 1, 15) || !inRange(values.toneRepeat, 0, 15))
            return SiteTexts::CustomToneRanges;
    }
    return std::nullopt;
}

std::optional<QString> advancedRefusal(const AdvancedValues &values, int level)
{
    // A dim-on time without a dim-off time would send the sign "FFFFFFFF" for the pair.
    if (hasSignFiles(level) && values.dimOnTime != DimNever && (values.dimOffTime < 0 || values.dimOffTime > DimNever))
        return SiteTexts::NoDimOffTime;
    if (auto refusal = rangeRefusal(values.keyboardFileSize, MinKeyboardFileSize, MaxKeyboardFileSize))
        return refusal;
    if (values.memoryConfigInUse && !MemoryConfiguration::isValid(fromUnicode(values.memoryConfig)))
        return SiteTexts::InvalidMemoryConfig;
    return std::nullopt;
}

} // namespace venuebook::sites::SiteChecks
