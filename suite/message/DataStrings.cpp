#include "suite/message/ControlCodes.h"

// The data strings of the codes that carry a value.
namespace suite::message {

QByteArray holdTimeDataString(int tenths)
{
    if (tenths < 1 || tenths > LastHoldTimeNumber - 32768)
        return {};
    // The seconds as "%5.1f" writes them, from whole tenths.
    const QByteArray seconds = (QByteArray::number(tenths / 10) + '.' + QByteArray::number(tenths % 10)).rightJustified(5, ' ');
    return QByteArray::number(32768 + tenths) + "Hold Time (s): " + seconds;
}

QByteArray rgbColorSuffix(quint32 rgb)
{
    return '=' + QByteArray::number(rgb, 16).toUpper().rightJustified(6, '0');
}

QByteArray rgbColorDataString(quint32 rgb)
{
    return "513Color RGB" + rgbColorSuffix(rgb);
}

QByteArray shadowOnDataString(std::optional<quint32> rgb)
{
    const QByteArray code("643Shadow On");
    return rgb ? code + rgbColorSuffix(*rgb) : code;
}

QByteArray stringCallDataString(char label)
{
    return "624String " + QByteArray(1, label);
}

QByteArray animationFramesDataString(QByteArrayView firstFrame, unsigned frameHold, unsigned lastHold)
{
    return "625" + firstFrame.toByteArray() + ',' + QByteArray::number(frameHold) + ',' + QByteArray::number(lastHold);
}

QByteArray pictureCallDataString(QByteArrayView bmpPath)
{
    return "626" + bmpPath.toByteArray();
}

QByteArray messageCallDataString(QByteArrayView mswPath)
{
    return "627" + mswPath.toByteArray();
}

QByteArray gifCallDataString(QByteArrayView gifPath)
{
    return "642" + gifPath.toByteArray();
}

QByteArray variableDataString(QByteArrayView name)
{
    return "640Variable " + name.toByteArray();
}

} // namespace suite::message
