#include "kickstand/setup/SignKind.h"

namespace kickstand::setup {

namespace {

QStringList steps(int from, int to, int step)
{
    QStringList sizes;
    for (int size = from; size <= to; size += step)
        sizes.append(QString::number(size));
    return sizes;
}

} // namespace

SignKind signKindOf(const QString &signType)
{
    if (signType.contains(QLatin1String("Full Matrix")))
        return SignKind::FullMatrix;
    if (signType.contains(QLatin1String("Character Matrix")))
        return SignKind::CharacterMatrix;
    if (signType.contains(QLatin1String("Korvella 8300")))
        return SignKind::OutdoorFullColor;
    return SignKind::Preset;
}

SizeChoices sizeChoicesOf(SignKind kind)
{
    const QString threeColor = QStringLiteral("Three Color");
    switch (kind) {
    case SignKind::FullMatrix:
        return {steps(32, 640, 32), steps(16, 480, 16), false, threeColor};
    case SignKind::CharacterMatrix:
        return {steps(8, 104, 8), steps(2, 60, 2), true, threeColor};
    case SignKind::OutdoorFullColor:
        return {steps(16, 640, 16), steps(16, 480, 16), false, QStringLiteral("Full Color")};
    case SignKind::Preset:
        break;
    }
    return {};
}

} // namespace kickstand::setup
