#include "venuebook/sites/SitePageValues.h"

#include "venuebook/sites/SiteTexts.h"

#include "platform/Cp1252.h"
#include "suite/profile/VenuebookReading.h"

namespace venuebook::sites {

using platform::Cp1252::fromUnicode;
using platform::Cp1252::toUnicode;
using suite::sitestore::SiteInfo;

namespace {

constexpr qint32 LevelBits = 0x7FFF;

void takeNumber(qint32 &field, const QString &typed)
{
    if (const std::optional<int> number = integerOf(typed))
        field = *number;
}

} // namespace

std::optional<int> integerOf(const QString &typed)
{
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

SiteInfo newSiteRecord(const suite::profile::VenuebookReading &profile)
{
    SiteInfo site;
    site.deviceName = fromUnicode(profile.defaultDevice());
    const int level = profile.compatibility();
    site.compatibility = level >= 0 && level <= 4 ? level : 0;
    return site;
}

SitePageValues pageValuesOf(const SiteInfo &site, bool tickerSite)
{
    SitePageValues values;
    SiteInfoValues &info = values.siteInfo;
    info.siteName = toUnicode(site.siteName);
    info.level = site.compatibility & LevelBits;
    info.fullColour = (site.compatibility & SiteInfo::FullColorCapable) != 0;
    info.editorTransmit = site.editorTransmit != 0;
    info.deviceName = toUnicode(site.deviceName);
    info.phoneNumber = toUnicode(site.phoneNumber);
    info.capCode = toUnicode(site.capCode);
    info.errorCheck = site.errorCheck != 0;

    SignInfoValues &sign = values.signInfo;
    sign.addressList = toUnicode(site.addressList);
    sign.counterFile = toUnicode(site.counterFile);
    sign.automodeFile = toUnicode(site.automodeFile);
    sign.tuneFile = toUnicode(site.tuneFile);
    sign.toneType = site.toneType;
    sign.toneDuration = QString::number(site.toneDuration);
    sign.toneRepeat = QString::number(site.toneRepeat);
    sign.extendedMemory = site.noExtendedMemory == 0;

    AdvancedValues &advanced = values.advanced;
    advanced.timeZone = site.timeZone;
    advanced.temperature =
        site.temperatureOffset.isEmpty() ? SiteTexts::NotApplicable : toUnicode(site.temperatureOffset);
    advanced.useSendTimes = site.useSendTimes != 0;
    advanced.sendAfter = site.sendAfter;
    advanced.sendBefore = site.sendBefore;
    advanced.photocell = site.photocell == 1;
    advanced.brightness = site.brightness;
    advanced.dimOnTime = site.dimOnTime;
    advanced.dimOffTime = site.dimOffTime;
    advanced.keyboardFileSize = QString::number(site.keyboardFileSize);
    advanced.memoryConfig = toUnicode(site.memoryConfig);
    advanced.memoryConfigInUse = !site.memoryConfig.isEmpty() || site.keyboardFileSize != 10;
    advanced.tickerSite = tickerSite;
    return values;
}

SiteInfo recordWith(SiteInfo site, const SitePageValues &values)
{
    const SiteInfoValues &info = values.siteInfo;
    site.siteName = fromUnicode(info.siteName);
    site.compatibility = info.level | (info.fullColour ? SiteInfo::FullColorCapable : 0);
    site.editorTransmit = info.editorTransmit ? 1 : 0;
    site.deviceName = fromUnicode(info.deviceName);
    site.phoneNumber = fromUnicode(info.phoneNumber);
    site.capCode = fromUnicode(info.capCode);
    site.errorCheck = info.errorCheck ? 1 : 0;

    const SignInfoValues &sign = values.signInfo;
    site.addressList = fromUnicode(sign.addressList);
    site.counterFile = fromUnicode(sign.counterFile);
    site.automodeFile = fromUnicode(sign.automodeFile);
    site.tuneFile = fromUnicode(sign.tuneFile);
    site.toneType = sign.toneType;
    takeNumber(site.toneDuration, sign.toneDuration);
    takeNumber(site.toneRepeat, sign.toneRepeat);
    site.noExtendedMemory = sign.extendedMemory ? 0 : 1;

    const AdvancedValues &advanced = values.advanced;
    site.timeZone = advanced.timeZone;
    site.temperatureOffset = advanced.temperature == SiteTexts::NotApplicable ? QByteArray()
                                                                              : fromUnicode(advanced.temperature);
    site.useSendTimes = advanced.useSendTimes ? 1 : 0;
    site.sendAfter = advanced.sendAfter;
    site.sendBefore = advanced.sendBefore;
    site.photocell = advanced.photocell ? 1 : 0;
    site.brightness = advanced.brightness;
    site.dimOnTime = advanced.dimOnTime;
    site.dimOffTime = advanced.dimOffTime;
    takeNumber(site.keyboardFileSize, advanced.keyboardFileSize);
    site.memoryConfig = fromUnicode(advanced.memoryConfig);
    return site;
}

document::NewSiteChoices choicesOf(const SitePageValues &values, bool wirelessDevice)
{
    document::NewSiteChoices choices;
    choices.level = values.siteInfo.level;
    choices.fullColour = values.siteInfo.fullColour;
    choices.extendedMemory = values.signInfo.extendedMemory;
    choices.memoryConfigInUse = values.advanced.memoryConfigInUse;
    choices.useSendTimes = values.advanced.useSendTimes;
    choices.tickerSite = values.advanced.tickerSite;
    choices.wirelessDevice = wirelessDevice;
    return choices;
}

} // namespace venuebook::sites
