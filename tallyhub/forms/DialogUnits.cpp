#include "tallyhub/forms/DialogUnits.h"

#include <QFontMetrics>

namespace tallyhub::forms::DialogUnits {

namespace {

int averageCharacterWidth(const QFontMetrics &metrics)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
}

} // namespace

int horizontal(const QFontMetrics &metrics, int units)
{
    return units * averageCharacterWidth(metrics) / 4;
}

int vertical(const QFontMetrics &metrics, int units)
{
    return units * metrics.height() / 8;
}

} // namespace tallyhub::forms::DialogUnits
