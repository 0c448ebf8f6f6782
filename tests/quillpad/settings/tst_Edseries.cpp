#include "quillpad/settings/Edseries.h"

#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::settings;
using namespace Qt::StringLiterals;
using platform::ProfileFile;

Q_DECLARE_METATYPE(quillpad::settings::SeriesEntry)

class tst_Edseries : public QObject {
    Q_OBJECT
private slots:
    void keys();
    void readsUpToTheFirstGap_data();
    void readsUpToTheFirstGap();
    void parse_data();
    void parse();
    void valueIsCutToItsRoom();
    void readsTheShippedFile_data();
    void readsTheShippedFile();

private:
    fixtures::TestFolders m_folders;
};

namespace {

QList<SeriesEntry> seriesOf(const QByteArray &file)
{
    return Edseries::read(ProfileFile::Snapshot::parse(file));
}

QStringList namesOf(const QList<SeriesEntry> &series)
{
    QStringList names;
    for (const SeriesEntry &entry : series)
        names.append(entry.name);
    return names;
}

MenuMasks masks(quint32 mode, quint32 characterSet, quint32 color, quint32 attribute, quint32 option,
                quint32 animation)
{
    return MenuMasks{mode, characterSet, color, attribute, option, animation};
}

} // namespace

void tst_Edseries::keys()
{
    QCOMPARE(Edseries::key(1), QStringLiteral("S001"));
    QCOMPARE(Edseries::key(42), QStringLiteral("S042"));
    QCOMPARE(Edseries::key(1000), QStringLiteral("S1000"));
}

void tst_Edseries::readsUpToTheFirstGap_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("S003 missing") << QByteArray("[Series]\nS001=Alpha,1,1,1,1,1,1\nS002=Beta,2,2,2,2,2,2\n"
                                                "S004=Delta,4,4,4,4,4,4\n")
                                  << QStringList{u"Alpha"_s, u"Beta"_s};
    QTest::newRow("S002 empty") << QByteArray("[Series]\nS001=Alpha,1,1,1,1,1,1\nS002=\nS003=Gamma,3,3,3,3,3,3\n")
                                << QStringList{u"Alpha"_s};
    QTest::newRow("key order, not file order")
        << QByteArray("[Series]\nS002=Beta,2,2,2,2,2,2\nS001=Alpha,1,1,1,1,1,1\n") << QStringList{u"Alpha"_s, u"Beta"_s};
    QTest::newRow("no S001") << QByteArray("[Series]\nS002=Beta,2,2,2,2,2,2\n") << QStringList{};
    QTest::newRow("other section") << QByteArray("[Settings]\nS001=Alpha,1,1,1,1,1,1\n") << QStringList{};
}

void tst_Edseries::readsUpToTheFirstGap()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QCOMPARE(namesOf(seriesOf(file)), names);
}

void tst_Edseries::parse_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<SeriesEntry>("expected");

    QTest::newRow("full") << QByteArray("Oplith Full Matrix,7FFFF,03FFF,01FFF,003FF,07FFF,001FF")
                          << SeriesEntry{u"Oplith Full Matrix"_s, masks(0x7FFFF, 0x3FFF, 0x1FFF, 0x3FF, 0x7FFF, 0x1FF)};
    QTest::newRow("short: the rest stays 0") << QByteArray("Small,3,1") << SeriesEntry{u"Small"_s, masks(3, 1, 0, 0, 0, 0)};
    QTest::newRow("blanks before the comma are part of the name")
        << QByteArray("Spaced  ,1,2,3,4,5,6") << SeriesEntry{u"Spaced  "_s, masks(1, 2, 3, 4, 5, 6)};
    QTest::newRow("no comma") << QByteArray("Lonely") << SeriesEntry{u"Lonely"_s, {}};
    QTest::newRow("no name") << QByteArray(",1,2,3,4,5,6") << SeriesEntry{};
    QTest::newRow("unreadable mask") << QByteArray("Odd,1,x,3") << SeriesEntry{u"Odd"_s, masks(1, 0, 0, 0, 0, 0)};
    QTest::newRow("Windows-1252 name") << QByteArray("Caf\xe9,1,1,1,1,1,1")
                                       << SeriesEntry{QStringLiteral("Caf\u00e9"), masks(1, 1, 1, 1, 1, 1)};
    const QByteArray longName(200, 'N');
    QTest::newRow("long name cut to 159, masks still read")
        << longName + ",1,2,3,4,5,6" << SeriesEntry{QString(159, u'N'), masks(1, 2, 3, 4, 5, 6)};
}

void tst_Edseries::parse()
{
    QFETCH(QByteArray, value);
    QFETCH(SeriesEntry, expected);
    QCOMPARE(Edseries::parse(value), expected);
}

void tst_Edseries::valueIsCutToItsRoom()
{
    // 250 characters of name, then masks: the value read stops after 259 characters.
    const QByteArray file = "[Series]\nS001=" + QByteArray(250, 'N') + ",1,2,3,4,5,6\n";
    const QList<SeriesEntry> series = seriesOf(file);
    QCOMPARE(series.size(), 1);
    QCOMPARE(series[0].name, QString(159, u'N'));
    QCOMPARE(series[0].masks, masks(1, 2, 3, 4, 0, 0));
}

void tst_Edseries::readsTheShippedFile_data()
{
    QTest::addColumn<QString>("installedName"); // empty: the install folder has none
    QTest::addColumn<QString>("shippedName");   // empty: the program folder has none
    QTest::addColumn<QStringList>("series");

    QTest::newRow("neither") << QString() << QString() << QStringList();
    QTest::newRow("beside the programs only") << QString() << u"Edseries.ini"_s << QStringList{u"Shipped"_s};
    QTest::newRow("the install folder's first") << u"Edseries.ini"_s << u"Edseries.ini"_s
                                                << QStringList{u"Installed"_s};
    QTest::newRow("names without regard to case") << u"EDSERIES.INI"_s << QString() << QStringList{u"Installed"_s};
}

void tst_Edseries::readsTheShippedFile()
{
    QFETCH(QString, installedName);
    QFETCH(QString, shippedName);
    QFETCH(QStringList, series);
    QTemporaryDir programs;
    QDir(m_folders.install()).removeRecursively();
    QDir().mkpath(m_folders.install());
    const auto put = [](const QString &folder, const QString &name, const QByteArray &seriesName) {
        if (name.isEmpty())
            return;
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Series]\r\nS001=" + seriesName + ",1,2,3,4,5,6\r\n");
    };
    put(m_folders.install(), installedName, "Installed");
    put(programs.path(), shippedName, "Shipped");

    QStringList names;
    for (const SeriesEntry &entry : Edseries::readShipped(programs.path())) {
        names.append(entry.name);
        QCOMPARE(entry.masks, masks(1, 2, 3, 4, 5, 6));
    }
    QCOMPARE(names, series);
}

QTEST_GUILESS_MAIN(tst_Edseries)
#include "tst_Edseries.moc"
