// Which button pictures a skin brings along with its face.
#include "dockrail/bar/SkinFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using dockrail::bar::SkinFiles;

class tst_SkinFiles : public QObject {
    Q_OBJECT

private slots:
    void buttonPicturesAreFoundBesideTheFace_data();
    void buttonPicturesAreFoundBesideTheFace();
    void buttonFileReplacesTheLastThreeCharacters_data();
    void buttonFileReplacesTheLastThreeCharacters();
};

void tst_SkinFiles::buttonPicturesAreFoundBesideTheFace_data()
{
    QTest::addColumn<QStringList>("beside");
    QTest::addColumn<QStringList>("found"); // per button, the suffix found or empty text

    QTest::newRow("editor and communications manager")
        << QStringList{QStringLiteral("Blue.001"), QStringLiteral("Blue.003")}
        << QStringList{QStringLiteral("001"), {}, QStringLiteral("003"), {}, {}};
    QTest::newRow("all five") << QStringList{QStringLiteral("Blue.001"), QStringLiteral("Blue.002"),
                                             QStringLiteral("Blue.003"), QStringLiteral("Blue.004"),
                                             QStringLiteral("Blue.005")}
                              << QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"),
                                             QStringLiteral("004"), QStringLiteral("005")};
    QTest::newRow("none") << QStringList{} << QStringList{{}, {}, {}, {}, {}};
    QTest::newRow("another skin's pictures")
        << QStringList{QStringLiteral("Red.001"), QStringLiteral("Blue.006")} << QStringList{{}, {}, {}, {}, {}};
    QTest::newRow("a folder is no picture") << QStringList{QStringLiteral("Blue.002/")}
                                            << QStringList{{}, {}, {}, {}, {}};
}

void tst_SkinFiles::buttonPicturesAreFoundBesideTheFace()
{
    QFETCH(QStringList, beside);
    QFETCH(QStringList, found);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString face = dir.filePath(QStringLiteral("Blue.bmp"));
    const QStringList files = beside + QStringList{QStringLiteral("Blue.bmp")};
    for (const QString &name : files) {
        if (name.endsWith(u'/')) {
            dir.mkpath(name);
            continue;
        }
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const SkinFiles skin = SkinFiles::find(face);

    QCOMPARE(skin.face, face);
    for (int index = 0; index < found.size(); ++index) {
        const QString expected =
            found[index].isEmpty() ? QString() : dir.filePath(QStringLiteral("Blue.") + found[index]);
        QCOMPARE(skin.buttons[std::size_t(index)], expected);
    }
}

void tst_SkinFiles::buttonFileReplacesTheLastThreeCharacters_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("communications");

    QTest::newRow("bitmap") << QStringLiteral("/skins/Blue.bmp") << QStringLiteral("/skins/Blue.003");
    QTest::newRow("longer extension") << QStringLiteral("/skins/Blue.jpeg") << QStringLiteral("/skins/Blue.j003");
    QTest::newRow("no extension") << QStringLiteral("/skins/Bluebar") << QStringLiteral("/skins/Blue003");
    // Too short a name would reach into the folder's name: no button picture then.
    QTest::newRow("three characters") << QStringLiteral("/skins/a.b") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_SkinFiles::buttonFileReplacesTheLastThreeCharacters()
{
    QFETCH(QString, face);
    QFETCH(QString, communications);
    QCOMPARE(SkinFiles::buttonFileOf(face, dockrail::bar::button(dockrail::bar::ButtonId::CommsManager)),
             communications);
}

QTEST_GUILESS_MAIN(tst_SkinFiles)
#include "tst_SkinFiles.moc"
