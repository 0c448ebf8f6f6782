#include "diagnostics/actions/LampTestCheck.h"

#include <tuple>

namespace diagnostics {

namespace {

using Field = LampTestRefusal::Field;

std::optional<LampTestRefusal> checkSize(const QByteArray &text, double limit, const QString &what, Field field)
{
    const double value = LampTestValue(text);
    if (value < 1)
        return LampTestRefusal{QStringLiteral("The number of ") + what
                                   + QStringLiteral(" must be greater than or equal to 1."),
                               field};
    if (value > limit)
        return LampTestRefusal{QStringLiteral("The number of ") + what + QStringLiteral(" must be less than or equal to ")
                                   + QString::number(limit) + QLatin1Char('.'),
                               field};
    return std::nullopt;
}

std::optional<LampTestRefusal> checkComponent(const QByteArray &text, const QString &what, Field field)
{
    const double value = LampTestValue(text);
    if (value < 0 || value > 255)
        return LampTestRefusal{QStringLiteral("The ") + what + QStringLiteral(" value must be from 0 to 255."), field};
    return std::nullopt;
}

} // namespace

std::optional<LampTestRefusal> CheckLampTest(const LampTestRequest &request)
{
    double rowLimit = 128;
    double columnLimit = 0;
    switch (request.type) {
    case LampTestSignType::None:
        return LampTestRefusal{QStringLiteral("You must select the sign type for the lamp test."), Field::None};
    case LampTestSignType::AllSigns:
        rowLimit = 255;
        columnLimit = 255;
        break;
    case LampTestSignType::Type7100:
        columnLimit = 240;
        break;
    case LampTestSignType::Type8300:
        columnLimit = 288;
        break;
    }
    if (auto refused = checkSize(request.rowsText, rowLimit, QStringLiteral("rows"), Field::Rows))
        return refused;
    if (auto refused = checkSize(request.columnsText, columnLimit, QStringLiteral("columns"), Field::Columns))
        return refused;
    if (request.type == LampTestSignType::AllSigns && request.colour == LampTestColour::None)
        return LampTestRefusal{QStringLiteral("You must select the color for the lamp test, red or green."),
                               Field::None};
    if (request.type == LampTestSignType::Type8300) {
        for (auto [text, what, field] : {std::tuple{&request.redText, QStringLiteral("red"), Field::Red},
                                         std::tuple{&request.greenText, QStringLiteral("green"), Field::Green},
                                         std::tuple{&request.blueText, QStringLiteral("blue"), Field::Blue}}) {
            if (auto refused = checkComponent(*text, what, field))
                return refused;
        }
    }
    return std::nullopt;
}

} // namespace diagnostics
