#include "diagnostics/configure/SignTypeName.h"

#include "diagnostics/actions/SignTypeCodes.h"

#include "platform/Cp1252.h"

#include <QHash>

namespace diagnostics {

namespace {

// The codes a sign reports for itself; "Z" addresses all signs and is never reported.
constexpr const char *ReportedCodes[] = {"#", "$", "%", "&", "1", "2", "C", "D", "E", "U", "V", "^", "a",
                                         "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                                         "o", "p", "q", "r", "t", "u", "X", "x", "v", "w", " ", "O"};

// The list's text for a code without the code in brackets at its end: "Korvella 8100 (v)"
// gives "Korvella 8100", "Type space (space)" gives "Type space".
QString withoutBracketedCode(const QString &display)
{
    const qsizetype open = display.lastIndexOf(QStringLiteral(" ("));
    if (open < 0 || !display.endsWith(QLatin1Char(')')))
        return display;
    return display.left(open);
}

QByteArray nameFromCodeList(const QByteArray &code)
{
    for (const SignTypeCodeRow &row : SignTypeCodeRows()) {
        if (row.code == code)
            return platform::Cp1252::fromUnicode(withoutBracketedCode(row.display));
    }
    return "Type " + code;
}

QHash<QByteArray, QByteArray> buildNames()
{
    QHash<QByteArray, QByteArray> names;
    for (const char *code : ReportedCodes)
        names.insert(code, nameFromCodeList(code));
    names.insert("1", "One-line sign");
    names.insert("2", "Two-line sign");
    return names;
}

} // namespace

QByteArray SignTypeName(const QByteArray &code)
{
    static const QHash<QByteArray, QByteArray> names = buildNames();
    const auto found = names.constFind(code);
    if (found != names.constEnd())
        return *found;
    return "Unknown sign type (" + code + ")";
}

} // namespace diagnostics
