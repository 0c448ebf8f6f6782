#include "mimicor/display/SimulatorStart.h"

#include "platform/ProfileFile.h"

#include <QTest>

using mimicor::display::DisplayProfile;
using mimicor::display::MimicorIni;
using mimicor::display::SimulatorCommandLine;
using mimicor::display::SimulatorStart;
using platform::ProfileFile;

Q_DECLARE_METATYPE(DisplayProfile)

namespace {

const QByteArray Chosen = "Chosen One,96,16,1,3F,1FF,7";

DisplayProfile profile(const QString &title, int x, int y, int c, quint32 m, quint32 o, quint32 f)
{
    return {title, x, y, c, m, o, f};
}

MimicorIni::Reading ini(const QByteArray &text)
{
    return MimicorIni::Reading(ProfileFile::Snapshot::parse(text));
}

} // namespace

class tst_SimulatorStart : public QObject {
    Q_OBJECT
private slots:
    void display_data();
    void display();
    void windowClassAndLinkBar_data();
    void windowClassAndLinkBar();
    void zoomAndClockFromTheProfile();
    void reconfigureData_data();
    void reconfigureData();
};

void tst_SimulatorStart::display_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("cmdInfo");
    QTest::addColumn<DisplayProfile>("expected");

    const DisplayProfile chosen = profile(QStringLiteral("Chosen One"), 96, 16, 1, 0x3F, 0x1FF, 7);
    QTest::newRow("title and x win over cmdInfo") << QStringLiteral("-title Test -x 80") << Chosen
                                                  << profile(QStringLiteral("Test"), 80, 24, 3, 0x3FFF, 0x3FF, 0x77);
    QTest::newRow("x alone with cmdInfo: cmdInfo") << QStringLiteral("-x 80") << Chosen << chosen;
    QTest::newRow("x alone without cmdInfo") << QStringLiteral("-x 80") << QByteArray()
                                             << profile(QStringLiteral("Tarsel 6650K"), 80, 24, 3, 0x3FFF, 0x3FF, 0x77);
    QTest::newRow("nothing at all: the defaults") << QString() << QByteArray()
                                                  << profile(QStringLiteral("Tarsel 6650K"), 120, 24, 3, 0x3FFF, 0x3FF, 0x77);
    QTest::newRow("every word from the line")
        << QStringLiteral("-title T -x 160 -y 32 -c 9 -m 1ffff -o 7ffff -f 7f") << Chosen
        << profile(QStringLiteral("T"), 160, 32, 9, 0x1FFFF, 0x7FFFF, 0x7F);
    QTest::newRow("bare size flags count as 0, shown as 1")
        << QStringLiteral("-title T -x -y -c -m") << QByteArray() << profile(QStringLiteral("T"), 1, 1, 1, 0, 0x3FF, 0x77);
    QTest::newRow("title as a bare flag") << QStringLiteral("-title") << Chosen
                                          << profile(QStringLiteral("TRUE"), 120, 24, 3, 0x3FFF, 0x3FF, 0x77);
    QTest::newRow("cmdInfo without rows or colours")
        << QString() << QByteArray("Flat,80") << profile(QStringLiteral("Flat"), 80, 1, 1, 0, 0, 0);
    QTest::newRow("unreadable cmdInfo") << QString() << QByteArray(",,,")
                                        << profile(QString(), 1, 1, 1, 0, 0, 0);
}

void tst_SimulatorStart::display()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, cmdInfo);
    QFETCH(DisplayProfile, expected);
    const SimulatorStart start = SimulatorStart::plan(SimulatorCommandLine::parseLine(line),
                                                      ini("[Settings]\ncmdInfo=" + cmdInfo + "\n"));
    QCOMPARE(start.display, expected);
}

void tst_SimulatorStart::windowClassAndLinkBar_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<int>("linkBarHeight");
    QTest::addColumn<bool>("forManager");

    QTest::newRow("started by the user") << QString() << QStringLiteral("MimicorWnd") << 20 << false;
    QTest::newRow("started by the communications manager")
        << QStringLiteral("-class KTRMimicorWnd -nolink") << QStringLiteral("KTRMimicorWnd") << 0 << true;
    QTest::newRow("manager's class with the link bar")
        << QStringLiteral("-class KTRMimicorWnd") << QStringLiteral("KTRMimicorWnd") << 20 << true;
    QTest::newRow("user without link bar") << QStringLiteral("-nolink") << QStringLiteral("MimicorWnd") << 0 << false;
    QTest::newRow("another class") << QStringLiteral("-class Other") << QStringLiteral("Other") << 20 << false;
}

void tst_SimulatorStart::windowClassAndLinkBar()
{
    QFETCH(QString, line);
    QFETCH(QString, windowClass);
    QFETCH(int, linkBarHeight);
    QFETCH(bool, forManager);
    const SimulatorStart start = SimulatorStart::plan(SimulatorCommandLine::parseLine(line), ini({}));
    QCOMPARE(start.windowClass, windowClass);
    QCOMPARE(start.linkBarHeight(), linkBarHeight);
    QCOMPARE(start.startedForManager(), forManager);
}

void tst_SimulatorStart::zoomAndClockFromTheProfile()
{
    const SimulatorCommandLine none;
    SimulatorStart start = SimulatorStart::plan(none, ini({}));
    QCOMPARE(start.zoom, 5);
    QCOMPARE(start.clock24, false);

    start = SimulatorStart::plan(none, ini("[settings]\nzoom=2\n24hour=1\n"));
    QCOMPARE(start.zoom, 2);
    QCOMPARE(start.clock24, true);

    start = SimulatorStart::plan(none, ini("[Settings]\nZoom=-4\n"));
    QCOMPARE(start.zoom, 0);
}

void tst_SimulatorStart::reconfigureData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<DisplayProfile>("expected");
    QTest::newRow("NUL-terminated line") << QByteArray("New,160,32,9,1FFFF,3FF,7F\0", 27)
                                         << profile(QStringLiteral("New"), 160, 32, 9, 0x1FFFF, 0x3FF, 0x7F);
    QTest::newRow("bytes after the NUL are not read") << QByteArray("New,160\0,32,9", 13)
                                                      << profile(QStringLiteral("New"), 160, 1, 1, 0, 0, 0);
    QTest::newRow("no NUL at all") << QByteArray("New,8,8,1,0,0,0") << profile(QStringLiteral("New"), 8, 8, 1, 0, 0, 0);
    QTest::newRow("empty") << QByteArray() << profile(QString(), 1, 1, 1, 0, 0, 0);
}

void tst_SimulatorStart::reconfigureData()
{
    QFETCH(QByteArray, data);
    QFETCH(DisplayProfile, expected);
    QCOMPARE(mimicor::display::reconfigureDisplay(data), expected);
    QCOMPARE(mimicor::display::reconfigureDisplay(mimicor::display::reconfigureData(expected)), expected);
}

QTEST_GUILESS_MAIN(tst_SimulatorStart)
#include "tst_SimulatorStart.moc"
