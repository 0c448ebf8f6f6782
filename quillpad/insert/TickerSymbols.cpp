#include "quillpad/insert/TickerSymbols.h"

#include <QDir>

namespace quillpad::insert {

namespace {

const QString Section = QStringLiteral("Tarselink Editor");

QString keyOf(int number, const char *part)
{
    return QStringLiteral("StringFile_%1_%2").arg(number).arg(QLatin1String(part));
}

} // namespace

QList<TickerSymbols::Symbol> TickerSymbols::read(const platform::ProfileFile::Snapshot &file)
{
    QList<Symbol> symbols;
    for (int number = 1;; ++number) {
        const QByteArray selected = file.value(Section, keyOf(number, "Selected"), {}, ValueLength);
        if (selected.isEmpty())
            break;
        if (!selected.startsWith('1'))
            continue;
        const QString name = file.text(Section, keyOf(number, "Name"), {}, ValueLength);
        const QByteArray label = file.value(Section, keyOf(number, "Label"), {}, ValueLength);
        if (!name.isEmpty() && !label.isEmpty())
            symbols.append({name, label[0]});
    }
    return symbols;
}

QList<TickerSymbols::Symbol> TickerSymbols::inFolder(const QString &programFolder)
{
    return read(platform::ProfileFile(QDir(programFolder).filePath(QString::fromLatin1(FileName))).read());
}

} // namespace quillpad::insert
