#pragma once

#include "venuebook/document/VenuebookDocument.h"

#include "suite/sitestore/SiteInfo.h"

#include <QString>

namespace suite::profile {
class VenuebookReading;
}

// What the four pages of the site editor show of a site record, and how the values go back.
// Texts are shown as Windows-1252; the number fields the operator types in are kept as typed.
namespace venuebook::sites {

struct SiteInfoValues {
    QString siteName;
    int level = 0; // the compatibility level 0-4
    bool fullColour = false;
    bool editorTransmit = false;
    QString deviceName;
    QString phoneNumber;
    QString capCode;
    bool errorCheck = false;
    friend bool operator==(const SiteInfoValues &, const SiteInfoValues &) = default;
};

struct SignInfoValues {
    QString addressList;
    QString counterFile;
    QString automodeFile;
    QString tuneFile;
    int toneType = 0;
    QString toneDuration;
    QString toneRepeat;
    bool extendedMemory = true;
    friend bool operator==(const SignInfoValues &, const SignInfoValues &) = default;
};

struct AdvancedValues {
    int timeZone = 12;
    QString temperature; // the row's text: "N/A" for none
    bool useSendTimes = false;
    int sendAfter = 0;
    int sendBefore = 0;
    bool photocell = true;
    int brightness = 4;
    int dimOnTime = 144;
    int dimOffTime = -1; // -1: none chosen
    QString keyboardFileSize;
    QString memoryConfig;
    bool memoryConfigInUse = false;
    bool tickerSite = false;
    friend bool operator==(const AdvancedValues &, const AdvancedValues &) = default;
};

struct SitePageValues {
    SiteInfoValues siteInfo;
    SignInfoValues signInfo;
    AdvancedValues advanced;
    friend bool operator==(const SitePageValues &, const SitePageValues &) = default;
};

// A record for New Site: the defaults, the profile's default device and the compatibility
// level last chosen for a new site.
suite::sitestore::SiteInfo newSiteRecord(const suite::profile::VenuebookReading &profile);

// The pages' values of `site`; `tickerSite` when it is the document's ticker site.
SitePageValues pageValuesOf(const suite::sitestore::SiteInfo &site, bool tickerSite);

// `site` with every field the pages edit taken from `values`; its messages, groups and the
// fields no page edits stay as they are. A number field that does not hold a number keeps the
// site's value (the pages refuse such input before OK).
suite::sitestore::SiteInfo recordWith(suite::sitestore::SiteInfo site, const SitePageValues &values);

// What the document applies when it stores the site; `wirelessDevice` is the "Wireless" key of
// the site's connection device.
document::NewSiteChoices choicesOf(const SitePageValues &values, bool wirelessDevice);

// The whole number a field holds, blanks around it allowed.
std::optional<int> integerOf(const QString &typed);

} // namespace venuebook::sites
