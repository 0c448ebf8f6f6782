#pragma once

#include <QByteArray>

namespace diagnostics {

// The kinds of sign the lamp test knows: every sign in one of three colours, the outdoor
// models (always red), and the RGB signs with a free colour. None until the technician chooses.
enum class LampTestSignType { None, AllSigns, Type7100, Type8300 };

enum class LampTestColour { None, Red, Green, Amber };

// What the lamp test dialog hands over: the choices and the texts of its boxes as they stand.
struct LampTestRequest {
    LampTestSignType type = LampTestSignType::None;
    LampTestColour colour = LampTestColour::None; // for AllSigns
    QByteArray rowsText;
    QByteArray columnsText;
    QByteArray redText;   // for Type8300
    QByteArray greenText;
    QByteArray blueText;
};

// The number a box's text begins with (empty text: 0), unrounded: what the checks compare.
double LampTestValue(const QByteArray &text);
// The same taken to the nearest whole number, halves to the even neighbour; raises error 6
// beyond the 16-bit range.
qint16 LampTestNumber(const QByteArray &text);

} // namespace diagnostics
