#pragma once

#include "diagnostics/actions/LampTestRequest.h"

#include <QByteArray>
#include <QList>

// The packets of the LED lamp test, built from the dialog's values alone.
namespace diagnostics {

// The test picture carried from the building step to the sending step.
struct LampTestPicture {
    // All Signs and 7100: one element per row, the colour digit once per column and CR.
    QList<QByteArray> LampTestRowTable;
    // 8300: the run-coded pixel rows in bracket form, ending with "]$".
    QByteArray LampTestRgbBody;
};

// The picture for the request's size and colour. The request must have passed CheckLampTest.
LampTestPicture BuildLampTestRows(const LampTestRequest &request);

// Row and column fields: two hexadecimal digits (All Signs, 7100) or four (8300).
QByteArray TwoDigitField(qint16 number);
QByteArray FourDigitField(qint16 number);

// The six hexadecimal digits of the 8300 colour: red, green, blue.
QByteArray RgbColourText(const LampTestRequest &request);

// The three packets of one target, in sending order: set-up, picture, the text file that
// calls the picture. `address` is "00" for all signs; `typeCode` is gSignTypeCode (the 8300
// packets address every type). Nothing when no type is chosen.
QList<QByteArray> LampTestPackets(const LampTestRequest &request, const LampTestPicture &picture,
                                  const QByteArray &typeCode, const QByteArray &address);

// The closing text "Lamp Test Complete" that replaces the picture: text file B on the 8300
// type, A otherwise.
QByteArray LampTestDonePacket(LampTestSignType type, const QByteArray &typeCode, const QByteArray &address);

} // namespace diagnostics
