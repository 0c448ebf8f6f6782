// The main window's first show from the placement kept at the last close, and the placement
// kept of a window as it is.
#include "venuebook/app/FramePlacement.h"

#include <QTest>

using venuebook::app::FrameShow;
using Mode = venuebook::app::FrameShow::Mode;
using platform::ShowState;
using suite::profile::WindowPlacement;
namespace FramePlacement = venuebook::app::FramePlacement;

Q_DECLARE_METATYPE(std::optional<WindowPlacement>)
Q_DECLARE_METATYPE(FrameShow)
Q_DECLARE_METATYPE(ShowState)

namespace {

WindowPlacement kept(int showState, int left, int right, int top, int bottom)
{
    return {showState, 0, -1, -1, -1, -1, left, right, top, bottom};
}

} // namespace

class tst_FramePlacement : public QObject {
    Q_OBJECT

private slots:
    void atStart_data();
    void atStart();
    void keptPlacement_data();
    void keptPlacement();
};

void tst_FramePlacement::atStart_data()
{
    QTest::addColumn<std::optional<WindowPlacement>>("stored");
    QTest::addColumn<ShowState>("requested");
    QTest::addColumn<FrameShow>("expected");
    const QRect normal(40, 50, 400, 300);
    QTest::newRow("nothing kept") << std::optional<WindowPlacement>() << ShowState::Normal
                                  << FrameShow{Mode::Normal, std::nullopt};
    QTest::newRow("nothing kept, started minimised")
        << std::optional<WindowPlacement>() << ShowState::MinimizedNoActivate
        << FrameShow{Mode::MinimizedNoActivate, std::nullopt};
    QTest::newRow("normal") << std::optional(kept(1, 40, 440, 50, 350)) << ShowState::Normal
                            << FrameShow{Mode::Normal, normal};
    QTest::newRow("maximised") << std::optional(kept(3, 40, 440, 50, 350)) << ShowState::Normal
                               << FrameShow{Mode::Maximized, normal};
    QTest::newRow("kept minimised comes back restored")
        << std::optional(kept(2, 40, 440, 50, 350)) << ShowState::Normal << FrameShow{Mode::Normal, normal};
    QTest::newRow("started minimised without activation wins")
        << std::optional(kept(3, 40, 440, 50, 350)) << ShowState::MinimizedNoActivate
        << FrameShow{Mode::MinimizedNoActivate, normal};
    QTest::newRow("kept hidden shows normal") << std::optional(kept(0, 40, 440, 50, 350)) << ShowState::Normal
                                              << FrameShow{Mode::Normal, normal};
    QTest::newRow("off the screen to the right")
        << std::optional(kept(3, 2000, 2400, 50, 350)) << ShowState::Normal << FrameShow{Mode::Normal, std::nullopt};
    QTest::newRow("off the screen above, started minimised")
        << std::optional(kept(1, 40, 440, -400, -100)) << ShowState::MinimizedNoActivate
        << FrameShow{Mode::MinimizedNoActivate, std::nullopt};
    QTest::newRow("partly on the screen") << std::optional(kept(1, -300, 100, -200, 100)) << ShowState::Normal
                                          << FrameShow{Mode::Normal, QRect(-300, -200, 400, 300)};
    QTest::newRow("empty rectangle") << std::optional(kept(1, 40, 40, 50, 50)) << ShowState::Normal
                                     << FrameShow{Mode::Normal, std::nullopt};
}

void tst_FramePlacement::atStart()
{
    QFETCH(std::optional<WindowPlacement>, stored);
    QFETCH(ShowState, requested);
    QFETCH(FrameShow, expected);
    const FrameShow show = FramePlacement::atStart(stored, requested, QSize(1920, 1080));
    QCOMPARE(int(show.mode), int(expected.mode));
    QCOMPARE(show.normal.has_value(), expected.normal.has_value());
    if (expected.normal)
        QCOMPARE(*show.normal, *expected.normal);
}

void tst_FramePlacement::keptPlacement_data()
{
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::addColumn<int>("showState");
    QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState) << 1;
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << 2;
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << 3;
    QTest::newRow("minimised from maximised") << (Qt::WindowMinimized | Qt::WindowMaximized) << 2;
}

void tst_FramePlacement::keptPlacement()
{
    QFETCH(Qt::WindowStates, state);
    QFETCH(int, showState);
    const WindowPlacement placement = FramePlacement::of(state, QRect(40, 50, 400, 300));
    QCOMPARE(placement, kept(showState, 40, 440, 50, 350));
    QCOMPARE(placement.text(), QByteArray::number(showState) + ",0,-1,-1,-1,-1,40,440,50,350");
}

QTEST_MAIN(tst_FramePlacement)
#include "tst_FramePlacement.moc"
