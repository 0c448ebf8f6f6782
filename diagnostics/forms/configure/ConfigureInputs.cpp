#include "diagnostics/forms/configure/ConfigureInputs.h"

#include <QComboBox>
#include <QLabel>

namespace diagnostics::forms {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString chosenDigit(const QComboBox *list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

} // namespace

void ShowDigitPair(QComboBox *first, QComboBox *second, QLabel *display, const QString &prefix)
{
    const auto show = [=] { display->setText(prefix + chosenDigit(first) + chosenDigit(second)); };
    for (QComboBox *list : {first, second})
        QObject::connect(list, &QComboBox::currentIndexChanged, display, show);
}

bool IsColorValueCharacter(QChar c)
{
    return isDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool IsTemperatureCharacter(QChar c)
{
    return isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-');
}

} // namespace diagnostics::forms
