#include "diagnostics/link/SignModelTable.h"

#include "diagnostics/link/Globals.h"

#include <QFile>
#include <QtDebug>

#include <optional>

// The library is static, so its resource has to be pulled in by name.
static void initSignModelsResource()
{
    Q_INIT_RESOURCE(SignModels);
}

namespace diagnostics {

namespace {

const QString kShippedTablePath = QStringLiteral(":/diagnostics/SignModels.txt");

struct Token {
    QByteArray text;
    bool quoted = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigits(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Splits a row into blank-separated tokens; a token in double quotes may hold blanks.
std::optional<QList<Token>> tokenize(const QByteArray &line, QString &error)
{
    QList<Token> tokens;
    qsizetype i = 0;
    while (true) {
        while (i < line.size() && isBlank(line.at(i)))
            ++i;
        if (i >= line.size())
            return tokens;
        Token token;
        if (line.at(i) == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            if (close < 0) {
                error = QStringLiteral("a text has no closing double quote");
                return std::nullopt;
            }
            token.text = line.mid(i + 1, close - i - 1);
            token.quoted = true;
            i = close + 1;
            if (i < line.size() && !isBlank(line.at(i))) {
                error = QStringLiteral("a blank must follow a closing double quote");
                return std::nullopt;
            }
        } else {
            const qsizetype start = i;
            while (i < line.size() && !isBlank(line.at(i)))
                ++i;
            token.text = line.mid(start, i - start);
        }
        tokens.append(token);
    }
}

std::optional<qint16> sizeField(const Token &token)
{
    if (token.quoted || !isDigits(token.text) || token.text.size() > 5)
        return std::nullopt;
    const int value = token.text.toInt();
    if (value > 32767)
        return std::nullopt;
    return qint16(value);
}

std::optional<SignModel> parseRow(const QByteArray &line, QString &error)
{
    const std::optional<QList<Token>> tokens = tokenize(line, error);
    if (!tokens)
        return std::nullopt;
    if (tokens->size() != 5) {
        error = QStringLiteral("a row needs five fields, this one has %1").arg(tokens->size());
        return std::nullopt;
    }
    const Token &fragment = tokens->at(0);
    const Token &model = tokens->at(1);
    const Token &letter = tokens->at(4);
    if (!fragment.quoted || !model.quoted || !letter.quoted) {
        error = QStringLiteral("the fragment, model text and type letter must stand in double quotes");
        return std::nullopt;
    }
    // An empty fragment would occur in every part number.
    if (fragment.text.isEmpty()) {
        error = QStringLiteral("the fragment is empty");
        return std::nullopt;
    }
    if (!isDigits(fragment.text) || fragment.text.size() < 4 || fragment.text.size() > 8) {
        error = QStringLiteral("the fragment must be 4 to 8 digits");
        return std::nullopt;
    }
    if (model.text.isEmpty()) {
        error = QStringLiteral("the model text is empty");
        return std::nullopt;
    }
    const std::optional<qint16> columns = sizeField(tokens->at(2));
    const std::optional<qint16> rows = sizeField(tokens->at(3));
    if (!columns || !rows) {
        error = QStringLiteral("columns and rows must be whole numbers from 0 to 32767");
        return std::nullopt;
    }
    if (letter.text.size() != 1) {
        error = QStringLiteral("the type letter must be exactly one character");
        return std::nullopt;
    }
    return SignModel{fragment.text, QString::fromUtf8(model.text), *columns, *rows, letter.text};
}

SignModelTable loadShippedTable()
{
    initSignModelsResource();
    QFile file(kShippedTablePath);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    else
        qWarning("Sign model table %s cannot be read", qPrintable(kShippedTablePath));
    SignModelTable table = SignModelTable::parse(text);
    for (const QString &error : table.errors())
        qWarning("Sign model table: %s", qPrintable(error));
    return table;
}

} // namespace

SignModelTable SignModelTable::parse(const QByteArray &text)
{
    SignModelTable table;
    QList<int> lineOfRow;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index + 1);
        QByteArray line = lines.at(index);
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;

        QString error;
        std::optional<SignModel> row = parseRow(line, error);
        if (row) {
            for (qsizetype earlier = 0; earlier < table.m_rows.size(); ++earlier) {
                if (row->fragment.contains(table.m_rows.at(earlier).fragment)) {
                    error = QStringLiteral("fragment %1 can never match: the row on line %2 tests %3 first")
                                .arg(QString::fromLatin1(row->fragment))
                                .arg(lineOfRow.at(earlier))
                                .arg(QString::fromLatin1(table.m_rows.at(earlier).fragment));
                    row.reset();
                    break;
                }
            }
        }
        if (!row) {
            table.m_errors.append(QStringLiteral("line %1: %2").arg(lineNumber).arg(error));
            continue;
        }
        table.m_rows.append(*row);
        lineOfRow.append(lineNumber);
    }
    return table;
}

const SignModelTable &SignModelTable::shipped()
{
    static const SignModelTable table = loadShippedTable();
    return table;
}

const SignModel *SignModelTable::match(QByteArrayView partNumber) const
{
    for (const SignModel &row : m_rows) {
        if (partNumber.contains(row.fragment))
            return &row;
    }
    return nullptr;
}

QString LookUpSignModel(Globals &g, const QByteArray &partNumber)
{
    if (const SignModel *row = SignModelTable::shipped().match(partNumber)) {
        g.gSignColumns = row->columns;
        g.gSignRows = row->rows;
        g.gSignTypeLetter = row->typeLetter;
        return row->modelText;
    }
    g.gSignColumns = 0;
    g.gSignRows = 0;
    g.gSignTypeLetter = QByteArrayLiteral("Z");
    return QStringLiteral("Unknown Sign Type");
}

} // namespace diagnostics
