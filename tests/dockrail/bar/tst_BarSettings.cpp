// What the bar reads from and writes to the per-user settings store.
#include "dockrail/bar/BarSettings.h"

#include "platform/SettingsStore.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>

using dockrail::bar::BarSettings;

namespace {

const QString Application = QStringLiteral("Tarselink3.0");

} // namespace

class tst_BarSettings : public QObject {
    Q_OBJECT

private slots:
    void positionIsReadWhenItIsANumber_data();
    void positionIsReadWhenItIsANumber();
    void writesGoUnderTheBarsKeys();
};

void tst_BarSettings::positionIsReadWhenItIsANumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("twips");

    QTest::newRow("number") << QStringLiteral("1500") << true << 1500;
    QTest::newRow("left of the screen") << QStringLiteral("-450") << true << -450;
    QTest::newRow("spaces around") << QStringLiteral(" 300 ") << true << 300;
    QTest::newRow("never written") << QString() << false << 0;
    QTest::newRow("not a number") << QStringLiteral("left") << false << 0;
    QTest::newRow("number and more") << QStringLiteral("12px") << false << 0;
    QTest::newRow("too large") << QStringLiteral("99999999999") << false << 0;
}

void tst_BarSettings::positionIsReadWhenItIsANumber()
{
    QFETCH(QString, stored);
    QFETCH(bool, read);
    QFETCH(int, twips);
    fixtures::TestFolders folders;
    platform::QSettingsStore store;
    store.setValue(Application, QStringLiteral("FormPosition"), QStringLiteral("FormLeftPosition"), stored);
    store.setValue(Application, QStringLiteral("FormPosition"), QStringLiteral("FormTopPosition"), stored);

    const BarSettings settings = BarSettings::read(store);

    const std::optional<int> expected = read ? std::optional<int>(twips) : std::nullopt;
    QCOMPARE(settings.leftTwips, expected);
    QCOMPARE(settings.topTwips, expected);
}

void tst_BarSettings::writesGoUnderTheBarsKeys()
{
    fixtures::TestFolders folders;
    platform::QSettingsStore store;
    BarSettings::writePosition(store, {3000, 1500});
    BarSettings::writePaths(store, QStringLiteral("/opt/suite"), QStringLiteral("/opt/paint"));
    BarSettings::writeSkin(store, QStringLiteral("/skins/Blue.bmp"));

    const auto stored = [&store](const char *section, const char *key) {
        return store.value(Application, QLatin1String(section), QLatin1String(key));
    };
    QCOMPARE(stored("FormPosition", "FormLeftPosition"), QStringLiteral("3000"));
    QCOMPARE(stored("FormPosition", "FormTopPosition"), QStringLiteral("1500"));
    QCOMPARE(stored("Paths", "InstallPath"), QStringLiteral("/opt/suite"));
    QCOMPARE(stored("Paths", "PaintShopProPath"), QStringLiteral("/opt/paint"));
    QCOMPARE(stored("Paths", "SkinPath"), QStringLiteral("/skins/Blue.bmp"));

    const BarSettings read = BarSettings::read(store);
    QCOMPARE(read.leftTwips, std::optional<int>(3000));
    QCOMPARE(read.topTwips, std::optional<int>(1500));
    QCOMPARE(read.paintFolder, QStringLiteral("/opt/paint"));
    QCOMPARE(read.skinPath, QStringLiteral("/skins/Blue.bmp"));
}

QTEST_GUILESS_MAIN(tst_BarSettings)
#include "tst_BarSettings.moc"
