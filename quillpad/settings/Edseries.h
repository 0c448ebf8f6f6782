#pragma once

#include "quillpad/settings/SeriesEntry.h"

#include "suite/profile/SeriesList.h"

#include "platform/ProfileFile.h"

#include <QByteArrayView>
#include <QList>

namespace quillpad::settings {

// The sign series shipped in Edseries.ini beside the programs, read only: section [Series], keys
// "S001", "S002", ... up to the first that is missing or empty, each "name,m1,m2,m3,m4,m5,m6"
// with the six masks in hexadecimal in the order of [Settings] "MenuItems".
class Edseries {
public:
    using List = suite::profile::SeriesList;
    static constexpr const char *FileName = List::FileName;
    static constexpr const char *Section = List::Section;
    static constexpr qsizetype MaxValueLength = List::MaxValueLength;
    static constexpr qsizetype MaxNameLength = List::MaxNameLength;

    // The key of the n-th series (from 1): "S001".
    static QString key(int number);

    // The series of a file, in key order.
    static QList<SeriesEntry> read(const platform::ProfileFile::Snapshot &file);
    // Those of the shipped Edseries.ini: the install folder's, else the one in `programFolder`
    // (see platform::Folders::shippedFile); none when it is missing.
    static QList<SeriesEntry> readShipped(const QString &programFolder);

    // One value, as scanf reads "%[^,],%lX,%lX,%lX,%lX,%lX,%lX": the name up to the first ","
    // (cut to MaxNameLength), then the masks (MenuMasks::parse). A value that begins with ","
    // has an empty name and no masks.
    static SeriesEntry parse(QByteArrayView value);
};

} // namespace quillpad::settings
