#include "tests/venuebook/document/DocumentFixture.h"

#include "venuebook/document/SiteDeviceUsers.h"

#include <QTest>

using namespace documenttest;
using venuebook::document::SiteDeviceUsers;

class tst_SiteDeviceUsers : public QObject {
    Q_OBJECT

private slots:
    void findsTheSitesOfADeviceWithoutRegardToCase();
    void givesTheSitesTheNewDevice();
    void aMissingSiteChangesNone();
    void damagedDatabaseRaisesTheStoresError();
};

namespace {

SiteInfo onDevice(Fixture &f, const QByteArray &name, const QByteArray &device)
{
    SiteInfo site = f.site(name);
    site.deviceName = device;
    return site;
}

} // namespace

void tst_SiteDeviceUsers::findsTheSitesOfADeviceWithoutRegardToCase()
{
    Fixture f;
    f.store({onDevice(f, "Atrium", "DIRECT"), onDevice(f, "Lobby", "Modem"), onDevice(f, "Ramp", "direct")});
    SiteDeviceUsers users(f.database());

    QCOMPARE(users.sitesUsing(QStringLiteral("Direct")), (QStringList{QStringLiteral("Atrium"), QStringLiteral("Ramp")}));
    QVERIFY(users.sitesUsing(QStringLiteral("Pager")).isEmpty());
    QVERIFY(SiteDeviceUsers(f.installFile(QStringLiteral("none.dat"))).sitesUsing(QStringLiteral("Direct")).isEmpty());
}

void tst_SiteDeviceUsers::givesTheSitesTheNewDevice()
{
    Fixture f;
    SiteInfo atrium = onDevice(f, "Atrium", "Direct");
    atrium.insertMessage(f.message("a.msw", 1));
    f.store({atrium, onDevice(f, "Lobby", "Modem"), onDevice(f, "Ramp", "Direct")});
    SiteDeviceUsers users(f.database());

    users.setDevice({QStringLiteral("Atrium"), QStringLiteral("Ramp")}, QStringLiteral("A much longer device name"));

    SiteInfo expected = atrium;
    expected.deviceName = "A much longer device name";
    QCOMPARE(f.stored("Atrium"), expected);
    QCOMPARE(f.stored("Ramp").deviceName, QByteArray("A much longer device name"));
    QCOMPARE(f.stored("Lobby").deviceName, QByteArray("Modem"));
}

void tst_SiteDeviceUsers::aMissingSiteChangesNone()
{
    Fixture f;
    f.store({onDevice(f, "Atrium", "Direct")});
    const QByteArray database = Fixture::readFile(f.database());
    SiteDeviceUsers users(f.database());

    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError,
                             users.setDevice({QStringLiteral("Atrium"), QStringLiteral("Gone")}, QStringLiteral("Other")));
    QCOMPARE(Fixture::readFile(f.database()), database);
}

void tst_SiteDeviceUsers::damagedDatabaseRaisesTheStoresError()
{
    Fixture f;
    QVERIFY(Fixture::writeFile(f.database(), QByteArray(300, 'x')));
    SiteDeviceUsers users(f.database());
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, users.sitesUsing(QStringLiteral("Direct")));
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, users.setDevice({QStringLiteral("A")}, QStringLiteral("B")));
    QCOMPARE(Fixture::readFile(f.database()), QByteArray(300, 'x'));
}

QTEST_GUILESS_MAIN(tst_SiteDeviceUsers)
#include "tst_SiteDeviceUsers.moc"
