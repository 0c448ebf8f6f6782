#pragma once

#include <QString>

namespace platform {

// What a program's About box tells of it; each program fills it from its build constants.
struct ProductInfo {
    QString productName;
    QString productVersion;
    QString specialBuild;
    QString fileDescription;
    QString fileVersion;
    QString legalNotice;
};

} // namespace platform
