#include "kickstand/setup/SignTypes.h"

#include "tests/fixtures/TestFolders.h"
#include "tests/kickstand/ShippedFiles.h"

#include <QDir>
#include <QTest>

using namespace kickstand::setup;

class tst_SignTypes : public QObject {
    Q_OBJECT
private slots:
    void shippedDisplays();
    void names_data();
    void names();
    void missingFile();

private:
    QString path() const { return QDir(m_folders.install()).filePath(QStringLiteral("mimicor.ini")); }
    fixtures::TestFolders m_folders;
};

void tst_SignTypes::shippedDisplays()
{
    QVERIFY(kickstand_tests::install(QStringLiteral("mimicor.ini"), m_folders.install()));
    QCOMPARE(std::get<QStringList>(readSignTypes()),
             (QStringList{u"Oplith Full Matrix"_qs, u"Oplith Character Matrix"_qs, u"Korvella 8300"_qs,
                          u"Korvella 7100"_qs, u"Marrowin"_qs, u"Tarsel 6650K"_qs}));
}

void tst_SignTypes::names_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("settings first")
        << QByteArray("[Settings]\r\ncmdInfo=X,1,1,1,1,1,1\r\n[Displays]\r\nD001=A,1,2,3,4,5,6\r\n")
        << QStringList{u"A"_qs};
    QTest::newRow("stops at a gap") << QByteArray("[Displays]\r\nD001=A,1\r\nD002=B,1\r\nD004=D,1\r\n")
                                    << QStringList{u"A"_qs, u"B"_qs};
    QTest::newRow("lower-case names") << QByteArray("[displays]\r\nd001=A,1\r\n") << QStringList{u"A"_qs};
    QTest::newRow("no displays") << QByteArray("[Settings]\r\nZoom=5\r\n") << QStringList{};
}

void tst_SignTypes::names()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, types);
    kickstand_tests::writeBytes(path(), file);
    QCOMPARE(std::get<QStringList>(readSignTypes()), types);
}

void tst_SignTypes::missingFile()
{
    QFile::remove(path());
    const auto result = readSignTypes();
    QCOMPARE(std::get<SetupFailure>(result).number, 53);
}

QTEST_GUILESS_MAIN(tst_SignTypes)
#include "tst_SignTypes.moc"
