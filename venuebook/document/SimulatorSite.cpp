#include "venuebook/document/SimulatorSite.h"

#include "platform/Cp1252.h"
#include "suite/profile/ProfileNames.h"

namespace venuebook::document {

using suite::sitestore::SiteInfo;

SiteInfo simulatorSite(const platform::ProfileFile::Snapshot &simulatorSettings)
{
    const QString section = QStringLiteral("Settings");
    constexpr qsizetype MaxLength = 15;
    constexpr qint32 Level = 4;
    const QByteArray extendedMemory = simulatorSettings.value(section, QStringLiteral("ExtendedMem"), "1", MaxLength);
    const QByteArray rgbPictures = simulatorSettings.value(section, QStringLiteral("RgbDotPics"), "0", MaxLength);

    SiteInfo site;
    site.siteName = "Simulate";
    site.deviceName = platform::Cp1252::fromUnicode(suite::profile::SimulatorDevice);
    site.noExtendedMemory = platform::ProfileFile::leadingInteger(extendedMemory) == 0 ? 1 : 0;
    site.compatibility = platform::ProfileFile::leadingInteger(rgbPictures) != 0 ? Level | SiteInfo::FullColorCapable : Level;
    return site;
}

} // namespace venuebook::document
