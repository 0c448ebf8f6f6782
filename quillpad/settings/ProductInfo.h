#pragma once

#include <QString>

namespace quillpad::settings {

// What the About box tells of the program; the program fills it from its build constants.
struct ProductInfo {
    QString productName;
    QString productVersion;
    QString specialBuild;
    QString fileDescription;
    QString fileVersion;
    QString legalNotice;

    // The message editor's own.
    static ProductInfo messageEditor()
    {
        return {QStringLiteral("Tarselink Message Editor"), QStringLiteral("3.0.0"), QString(),
                QStringLiteral("Writes the messages for the signs"), QStringLiteral("3.0.0"),
                QStringLiteral("Copyright (C) Quenlow Devices, Inc.")};
    }
};

} // namespace quillpad::settings
