// A flag as the console's settings file holds it, a text anyone may have edited: read by hand,
// it must agree with the rule written as a pattern.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/DiagnosticsSettings.h"

#include <QRegularExpression>

#include <algorithm>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const QString stored = QString::fromUtf8(input.rest());

    // "True" in any case, or a decimal number that is not 0.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString text = stored.trimmed();
    const QRegularExpressionMatch number = decimal.match(text);
    const QString digits = number.captured(1);
    const bool expected = text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
                          (number.hasMatch() &&
                           std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }));
    check(diagnostics::settings::FlagOf(stored) == expected);
    return 0;
}
