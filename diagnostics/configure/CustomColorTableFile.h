#pragma once

#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// CustomColorTable.ini in the data folder (Folders::installFolder), which the maker supplies:
// the nine values of the custom colour correction table, XR, YR, ZR, XG, YG, ZG, XB, YB, ZB,
// as its first nine items, in Windows-1252.
//
// Items are separated by commas and by line ends (CR LF, CR or LF). Blanks before an item are
// skipped, and so are blanks at the end of an unquoted one. An item in double quotes is read
// without them, commas and blanks inside included; it ends at its closing quote or its line
// end, and whatever stands between that quote and the next separator is dropped. An empty
// place (two commas in a row, a comma at the end of a line, an empty line) is an empty item.
// What follows the ninth item is never read.
namespace diagnostics {

struct CustomColorTable {
    static constexpr int Count = 9;
    // What a value box holds at most.
    static constexpr int BoxLength = 9;
    // The items read, in file order; all nine unless the reading stopped short.
    QList<QByteArray> values;
    // Why it stopped short: 53 (no file), 62 (the file ends before the ninth item), 75 (the
    // file could not be read, or is a folder, a FIFO or a device, refused without waiting)
    // or 7 (a file beyond RegularFile::SizeLimit).
    std::optional<platform::RunTimeError> error;
};

// The values' names in the table's order; the dialog's box of a value is "txt" + its name.
inline constexpr const char *CustomColorValueNames[CustomColorTable::Count] = {"XR", "YR", "ZR", "XG", "YG",
                                                                              "ZG", "XB", "YB", "ZB"};

// The values from the bytes of a file.
CustomColorTable ReadCustomColorTable(QByteArrayView contents);

// What the value boxes show of the values read, in order: each as Windows-1252 text, cut to
// a box's nine characters.
QStringList CustomColorBoxTexts(const CustomColorTable &table);

// The values from CustomColorTable.ini in the data folder.
CustomColorTable ReadCustomColorTableFile();
QString CustomColorTableFilePath();

// The box shown when the reading failed: the number, the text ("CustomColorTable.ini file not
// found." for a missing file, the description otherwise) and the place.
QString CustomColorTableErrorText(const platform::RunTimeError &error);

} // namespace diagnostics
