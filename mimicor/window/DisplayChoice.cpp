#include "mimicor/window/DisplayChoice.h"

#include <algorithm>

namespace mimicor::window::DisplayChoice {

using display::DisplayProfile;

namespace {

constexpr quint32 FullHeightDoubleHigh = 0x200;
constexpr quint32 ShadowAndRgbPictures = 0x400 | 0x10000;

// As a dialog reads a number field: its decimal value, 0 when it holds none.
int numberIn(const QString &field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A size of the user-sized kinds: a positive multiple of `increment` up to `high`.
bool fits(int value, int increment, int high)
{
    return value > 0 && value <= high && value % increment == 0;
}

Colors colorsOf(int colorCount)
{
    switch (colorCount) {
    case 1: return Colors::Single;
    case 3: return Colors::Three;
    case 8: return Colors::Eight;
    default: return Colors::Full;
    }
}

int colorCountOf(Colors colors, int entryCount)
{
    switch (colors) {
    case Colors::Single: return 1;
    case Colors::Three: return 3;
    case Colors::Eight: return 8;
    case Colors::Full: break;
    }
    return entryCount;
}

QString sizedName(const char *pattern, int columns, int rows, int colors)
{
    return QString::asprintf(pattern, columns, rows, colors);
}

} // namespace

EntryForm formOf(const DisplayProfile &entry)
{
    EntryForm form;
    form.rows = QString::number(entry.y);
    form.columnsLabel = QStringLiteral("&Columns:");
    if (entry.x == CharacterEntry) {
        form.columnsLabel = QStringLiteral("&Chars:");
        form.columnsRange = {8, 104};
        form.rowsRange = {2, 60};
    } else if (entry.x == SmallMatrixEntry) {
        form.columnsRange = {16, 640};
        form.rowsRange = {16, 480};
    } else {
        form.columns = QString::number(entry.x);
        form.columnsRange = {32, 640};
        form.rowsRange = {16, 480};
    }
    form.colors = colorsOf(entry.colorCount);
    form.sizeEditable = entry.y == 0;
    form.threeEnabled = form.sizeEditable && form.colors != Colors::Full;
    form.fullEnabled = form.sizeEditable && form.colors == Colors::Full;
    return form;
}

std::optional<int> step(const QString &typed, Range range, bool up)
{
    const int value = numberIn(typed);
    if (range.low <= 0 || value < range.low)
        return std::nullopt;
    const int next = up ? (value / range.low + 1) * range.low : ((value - 1) / range.low) * range.low;
    return std::clamp(next, range.low, std::max(range.low, range.high));
}

Choice choose(const DisplayProfile &entry, const QString &columnsField, const QString &rowsField, Colors colors)
{
    int columns = numberIn(columnsField);
    int rows = numberIn(rowsField);
    const int namedColors = colors == Colors::Single ? 1 : 3;
    DisplayProfile chosen = entry;

    if (entry.x == MatrixEntry) {
        if (!fits(columns, 32, 640) || !fits(rows, 16, 480))
            return {std::nullopt, QString::fromLatin1(MatrixMessage)};
        chosen.title = sizedName("Oplith FM%dx%d-%d", columns, rows, namedColors);
    } else if (entry.x == CharacterEntry) {
        // Any count of characters up to 104 is taken, 20 as well as the steps of 8 the arrows
        // make: a display of 20 characters is a common size.
        if (!fits(columns, 1, 104) || !fits(rows, 2, 60))
            return {std::nullopt, QString::fromLatin1(CharacterMessage)};
        chosen.title = sizedName("Oplith CM%dx%d-%d", columns, rows, namedColors);
        columns *= 6;
        rows *= 8;
    } else if (entry.x == SmallMatrixEntry) {
        if (!fits(columns, 16, 640) || !fits(rows, 16, 480))
            return {std::nullopt, QString::fromLatin1(SmallMatrixMessage)};
        chosen.title = sizedName("Korvella 8300 %dx%d-%d", columns, rows, colors == Colors::Single ? 1 : 0);
        if (colors != Colors::Single)
            chosen.title.chop(2);
        if (rows == 24 || rows == 32)
            chosen.optionMask |= FullHeightDoubleHigh;
        if (colors == Colors::Single)
            chosen.optionMask &= ~ShadowAndRgbPictures;
    }
    chosen.title = chosen.title.left(DisplayProfile::MaxTitleLength);
    chosen.x = columns;
    chosen.y = rows;
    chosen.colorCount = colorCountOf(colors, entry.colorCount);
    return {chosen, QString()};
}

} // namespace mimicor::window::DisplayChoice
