#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The sign model table: which model, size and sign type letter a firmware part number
// belongs to. The rows are data, shipped as the resource SignModels.txt (its header
// describes the format).
namespace diagnostics {

struct Globals;

struct SignModel {
    QByteArray fragment;
    QString modelText;
    qint16 columns = 0;
    qint16 rows = 0;
    QByteArray typeLetter;
};

class SignModelTable {
public:
    // Reads a table in the format of SignModels.txt. A row that is malformed, has an empty
    // fragment or could never match (an earlier fragment occurs within its own) is left out,
    // with an error naming its line.
    static SignModelTable parse(const QByteArray &text);

    // The table shipped with the program, read once; its errors are also logged as warnings.
    static const SignModelTable &shipped();

    const QList<SignModel> &rows() const { return m_rows; }
    const QStringList &errors() const { return m_errors; }

    // The first row whose fragment occurs anywhere in the part number, or nullptr.
    const SignModel *match(QByteArrayView partNumber) const;

private:
    QList<SignModel> m_rows;
    QStringList m_errors;
};

// Looks the firmware part number up in the shipped table: sets gSignColumns, gSignRows and
// gSignTypeLetter from the matching row and returns its model text. Without a match they
// become 0, 0 and "Z" and the result is "Unknown Sign Type".
QString LookUpSignModel(Globals &globals, const QByteArray &partNumber);

} // namespace diagnostics
