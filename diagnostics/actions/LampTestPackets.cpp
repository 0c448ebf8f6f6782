#include "diagnostics/actions/LampTestPackets.h"

#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsText.h"

namespace diagnostics {

namespace {

constexpr char EOT = 0x04;
constexpr char CR = 0x0D;
constexpr char DC4 = 0x14;
constexpr char ESC = 0x1B;

// The double quote that follows "]" in the bracket form of STX.
const QByteArray Q = QByteArrayLiteral("\"");

char colourDigit(const LampTestRequest &request)
{
    if (request.type != LampTestSignType::AllSigns)
        return '1';
    switch (request.colour) {
    case LampTestColour::Amber: return '3';
    case LampTestColour::Green: return '2';
    default: return '1';
    }
}

QByteArray colourStatus(const LampTestRequest &request)
{
    const bool twoColour = request.type == LampTestSignType::AllSigns
        && (request.colour == LampTestColour::Amber || request.colour == LampTestColour::Green);
    return twoColour ? QByteArrayLiteral("2000") : QByteArrayLiteral("1000");
}

QList<QByteArray> dotsPackets(const LampTestRequest &request, const LampTestPicture &picture,
                              const QByteArray &typeCode, const QByteArray &address)
{
    const QByteArray header = BuildPacketHeader(typeCode, address);
    const QByteArray size = TwoDigitField(LampTestNumber(request.rowsText))
        + TwoDigitField(LampTestNumber(request.columnsText));
    const QByteArray setUp = header + "E$" + "AAU0100FF00" + "ADL" + size + colourStatus(request) + EOT;
    const QByteArray dots = header + "IA" + size + picture.LampTestRowTable.join() + EOT;
    const QByteArray text = header + "AA" + ESC + " b" + DC4 + "A" + EOT;
    return {setUp, dots, text};
}

QList<QByteArray> rgbPackets(const LampTestRequest &request, const LampTestPicture &picture, const QByteArray &address)
{
    const QByteArray start = "]!Z" + address + "]" + Q;
    const QByteArray size = FourDigitField(LampTestNumber(request.rowsText))
        + FourDigitField(LampTestNumber(request.columnsText));
    // Six commands in one transmission: ETX then straight on to the next STX, no checksums.
    const QByteArray setUp = start + "E>]#]" + Q + "E@150]#]" + Q + "E/FEFE]#]" + Q
        + "E$AAU000AFF00BAL0027FF00]#]" + Q + "E800000001 L" + size + "080000]#]" + Q + "E2BA1]$";
    const QByteArray rgb = start + "K00000001 " + size + picture.LampTestRgbBody;
    const QByteArray text = start + "AB];0b]?P00000001 0000]$";
    return {setUp, rgb, text};
}

} // namespace

QByteArray TwoDigitField(qint16 number)
{
    return HexPad(number, 2, '0');
}

QByteArray FourDigitField(qint16 number)
{
    return HexPad(number, 4, '0');
}

QByteArray RgbColourText(const LampTestRequest &request)
{
    return HexPad(LampTestNumber(request.redText), 2, '0') + HexPad(LampTestNumber(request.greenText), 2, '0')
        + HexPad(LampTestNumber(request.blueText), 2, '0');
}

LampTestPicture BuildLampTestRows(const LampTestRequest &request)
{
    LampTestPicture picture;
    if (request.type == LampTestSignType::None)
        return picture;
    const qint16 rows = LampTestNumber(request.rowsText);
    const qint16 columns = LampTestNumber(request.columnsText);
    if (request.type == LampTestSignType::Type8300) {
        picture.LampTestRowTable.fill(QByteArray(), qMax<qint16>(rows, 0));
        const QByteArray colour = RgbColourText(request);
        QByteArray row;
        for (int full = 0; full < columns / 256; ++full)
            row += "]1FF" + colour;
        if (const int rest = columns % 256; rest > 0)
            row += "]1" + HexPad(qint16(rest - 1), 2, '0') + colour;
        row += "]-";
        picture.LampTestRgbBody = row.repeated(qMax<qint16>(rows, 0)) + "]$";
        return picture;
    }
    const QByteArray row = QByteArray(qMax<qint16>(columns, 0), colourDigit(request)) + CR;
    picture.LampTestRowTable.fill(row, qMax<qint16>(rows, 0));
    return picture;
}

QList<QByteArray> LampTestPackets(const LampTestRequest &request, const LampTestPicture &picture,
                                  const QByteArray &typeCode, const QByteArray &address)
{
    switch (request.type) {
    case LampTestSignType::AllSigns:
    case LampTestSignType::Type7100: return dotsPackets(request, picture, typeCode, address);
    case LampTestSignType::Type8300: return rgbPackets(request, picture, address);
    case LampTestSignType::None: break;
    }
    return {};
}

QByteArray LampTestDonePacket(LampTestSignType type, const QByteArray &typeCode, const QByteArray &address)
{
    return BuildPacketHeader(typeCode, address) + (type == LampTestSignType::Type8300 ? "AB" : "AA") + ESC
        + " bLamp Test Complete" + EOT;
}

} // namespace diagnostics
