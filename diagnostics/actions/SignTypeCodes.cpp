#include "diagnostics/actions/SignTypeCodes.h"

namespace diagnostics {

namespace {

// A row whose product name is not configured: "Type <code> (<code>)", the word space
// standing for the blank code.
SignTypeCodeRow productRow(const QByteArray &code)
{
    const QString name = code == " " ? QStringLiteral("space") : QString::fromLatin1(code);
    return {QStringLiteral("Type ") + name + QStringLiteral(" (") + name + QLatin1Char(')'), code};
}

QList<SignTypeCodeRow> buildRows()
{
    QList<SignTypeCodeRow> rows;
    for (const char *code : {"\"", "#", "$", "%", "&"})
        rows.append(productRow(code));
    rows.append({QStringLiteral("One-line (1)"), "1"});
    rows.append({QStringLiteral("Two-line (2)"), "2"});
    for (const char *code : {"C", "D", "E", "U", "V", "W", "X"})
        rows.append(productRow(code));
    rows.append({QStringLiteral("All signs (Z)"), "Z"});
    rows.append(productRow("^"));
    for (const char *code : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
                             "r", "t", "u"})
        rows.append(productRow(code));
    rows.append({QStringLiteral("Korvella 8100 (v)"), "v"});
    rows.append(productRow("w"));
    rows.append(productRow("x"));
    rows.append({QStringLiteral("All signs with memory configured for 26 files (z)"), "z"});
    rows.append(productRow(" "));
    rows.append(productRow("S"));
    rows.append({QStringLiteral("Korvella Wexmoor (v)"), "v"});
    rows.append({QStringLiteral("Korvella Kelvane (v)"), "v"});
    return rows;
}

const QString ElderlineModel = QStringLiteral("Korvella Elderline Series sign");
const QString ElderlineRow = QStringLiteral("Korvella 8100 (v)");

bool passesModelTest(const SignTypeCodeRow &row, const QString &model)
{
    if (row.code != "v" || model.isEmpty())
        return true;
    if (model == ElderlineModel)
        return row.display == ElderlineRow;
    // A model text too short to end in " sign" names none of the rows.
    if (model.size() < 5)
        return false;
    return row.display.contains(model.left(model.size() - 5));
}

} // namespace

const QList<SignTypeCodeRow> &SignTypeCodeRows()
{
    static const QList<SignTypeCodeRow> rows = buildRows();
    return rows;
}

int StoredTypeCodeRow(const QByteArray &code, const QString &model)
{
    const QList<SignTypeCodeRow> &rows = SignTypeCodeRows();
    int chosen = -1;
    for (int index = 0; index < rows.size(); ++index) {
        if (rows[index].code == code && passesModelTest(rows[index], model))
            chosen = index;
    }
    return chosen;
}

} // namespace diagnostics
