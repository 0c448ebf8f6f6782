#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The sign type codes the technician chooses from: the one character that goes before the
// address in every packet, each with the text the list shows.
namespace diagnostics {

struct SignTypeCodeRow {
    QString display;
    QByteArray code;
};

// The 44 rows in list order. Rows that name a product line carry a neutral text,
// "Type <code> (<code>)", until their product names are configured.
const QList<SignTypeCodeRow> &SignTypeCodeRows();

// "All signs (Z)", the row chosen when no code is stored.
constexpr int AllSignsTypeCodeRow = 14;

// The row to show for a stored code: the last row in list order whose code equals it
// (letter case counts), -1 when none does. The three "v" rows are told apart by the stored
// sign model: "Korvella Elderline Series sign" keeps "Korvella 8100 (v)" only, no model keeps
// every "v" row, and any other model keeps the rows whose text holds the model without its
// closing " sign".
int StoredTypeCodeRow(const QByteArray &code, const QString &model);

} // namespace diagnostics
