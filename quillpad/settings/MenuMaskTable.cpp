#include "quillpad/settings/MenuMaskTable.h"

namespace quillpad::settings {

namespace {

using Mask = MenuMasks::Mask;
using Row = MenuMaskTable::Row;

constexpr Row row(Mask mask, int bit, int firstCommand, int lastCommand)
{
    return Row{{mask, bit}, firstCommand, lastCommand};
}

constexpr Row row(Mask mask, int bit, int command)
{
    return row(mask, bit, command, command);
}

// Bits b to b + n - 1 enabling the commands c to c + n - 1, one each.
void appendOneEach(QList<Row> &rows, Mask mask, int firstBit, int firstCommand, int count)
{
    for (int i = 0; i < count; ++i)
        rows.append(row(mask, firstBit + i, firstCommand + i));
}

QList<Row> buildRows()
{
    QList<Row> rows;
    // Modes: Automode, Flash, Hold, Interlock; the six Rolls; Rotate Standard, Rotate
    // Condensed, Scroll; Slide to Twinkle; the six Wipes; Cycle Color, Clock, Explode.
    appendOneEach(rows, Mask::Mode, 0, 32776, 4);
    rows.append(row(Mask::Mode, 4, 32780, 32785));
    appendOneEach(rows, Mask::Mode, 5, 32786, 3);
    appendOneEach(rows, Mask::Mode, 8, 32789, 7);
    rows.append(row(Mask::Mode, 15, 32796, 32801));
    appendOneEach(rows, Mask::Mode, 16, 32802, 3);

    // The fourteen character sets in menu order (codes 401-414).
    appendOneEach(rows, Mask::CharacterSet, 0, 32806, 14);

    // Red to Yellow, Rainbow1, Rainbow2, Mix, AutoColor, RGB.
    appendOneEach(rows, Mask::Color, 0, 32820, 13);

    // Normal to Shadow. Bits 8 and 9 govern the Line Position dialog, not a command.
    appendOneEach(rows, Mask::Attribute, 0, 32833, 8);

    // Time, Date, the two temperatures; Speed 1-5, No Hold, Custom speed; New Line, New Page;
    // String, Variable, Counter 1-5; Graphic, Flick, Gif, Message.
    appendOneEach(rows, Mask::Option, 0, 32841, 2);
    rows.append(row(Mask::Option, 2, 32843, 32844));
    rows.append(row(Mask::Option, 3, 32845, 32849));
    appendOneEach(rows, Mask::Option, 4, 32850, 4);
    rows.append(row(Mask::Option, 8, 32863));
    rows.append(row(Mask::Option, 9, 32865));
    rows.append(row(Mask::Option, 10, 32866, 32870));
    appendOneEach(rows, Mask::Option, 11, 32871, 4);

    // Cherry Bomb to Welcome.
    appendOneEach(rows, Mask::Animation, 0, 32854, 9);
    return rows;
}

} // namespace

const QList<Row> &MenuMaskTable::rows()
{
    static const QList<Row> all = buildRows();
    return all;
}

std::optional<MenuMaskTable::MaskBit> MenuMaskTable::bitOf(int commandId)
{
    for (const Row &row : rows()) {
        if (commandId >= row.firstCommand && commandId <= row.lastCommand)
            return row.maskBit;
    }
    return std::nullopt;
}

} // namespace quillpad::settings
