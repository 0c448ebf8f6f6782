#include "mimicor/window/SignWindow.h"

#include "mimicor/display/MimicorIni.h"
#include "mimicor/display/SimulatorStart.h"
#include "mimicor/window/AboutDialog.h"
#include "mimicor/window/ChangeDisplayDialog.h"
#include "mimicor/window/SignWindowAccessible.h"
#include "mimicor/window/ZoomFit.h"

#include "platform/InstanceKinds.h"
#include "platform/icons/ProgramIcon.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace mimicor::window {

SignWindow::SignWindow(SignWindowServices services, bool clock24, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_clock24(clock24),
      m_ownClock(m_services.clock ? nullptr : std::make_unique<platform::SystemClock>()),
      m_repaints(std::make_unique<RepaintPacer>(
          m_services.clock ? *m_services.clock : *m_ownClock, [this] { return m_signDisplay.takeChanged(); },
          [this](const QRect &changed) { repaint(changed.intersected(ledArea())); })),
      m_signDisplay({m_services.engines, m_services.fonts, m_services.clock, [this] { return m_clock24.load(); },
                     [this](int nextTickMs) { m_repaints->engineChanged(nextTickMs); }})
{
    setObjectName(QStringLiteral("SignWindow"));
    SignWindowAccessible::install();
    setWindowIcon(platform::icons::programIcon(platform::icons::Program::Mimicor));
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_changeDisplay = addCommand("actionChangeDisplay", "Change &Display...\tCtrl+D", QKeySequence(Qt::CTRL | Qt::Key_D));
    m_menu.addSeparator();
    m_larger = addCommand("actionLarger", "Make &Larger\tCtrl+PgUp", QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    m_smaller = addCommand("actionSmaller", "Make &Smaller\tCtrl+PgDn", QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    m_menu.addSeparator();
    m_clockCommand = addCommand("actionClock", "24-Hour &Clock");
    m_topmost = addCommand("actionTopmost", "Stay on &Top");
    m_menu.addSeparator();
    m_about = addCommand("actionAbout", "&About Mimicor...");
    m_clockCommand->setCheckable(true);
    m_topmost->setCheckable(true);

    connect(m_changeDisplay, &QAction::triggered, this, &SignWindow::changeDisplay);
    connect(m_larger, &QAction::triggered, this, [this] { changeZoom(m_zoom + 1); });
    connect(m_smaller, &QAction::triggered, this, [this] { changeZoom(m_zoom - 1); });
    connect(m_clockCommand, &QAction::triggered, this, &SignWindow::toggleClock);
    connect(m_topmost, &QAction::triggered, this, &SignWindow::toggleTopmost);
    connect(m_about, &QAction::triggered, this, &SignWindow::showAbout);
    // When the session ends the window may not be closed first.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SignWindow::writePosition);

    if (m_services.link.height > 0) {
        m_linkBar = new LinkBar(m_services.link, *m_services.prompter, this);
        m_linkBar->hide();
    }
}

SignWindow::~SignWindow()
{
    // The engine calls back into the window from its thread until it is gone.
    m_signDisplay.stop();
}

QAction *SignWindow::addCommand(const char *name, const char *caption, const QKeySequence &key)
{
    auto *action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    m_menu.addAction(action);
    return action;
}

bool SignWindow::createSignWindow(const display::DisplayProfile &display, int zoom, const QString &windowClass)
{
    // The screen may not change under a running engine.
    m_signDisplay.stop();
    const int linkHeight = m_linkBar ? m_services.link.height : 0;
    const ZoomFit fit = ZoomFit::fit(display.x, display.y, zoom, fullScreenClient(), linkHeight);
    m_display = display;
    m_windowClass = windowClass;
    m_zoom = fit.zoom;
    m_zoomLowered = fit.lowered;

    const QSize client = ZoomFit::clientSize(display.x, display.y, m_zoom, linkHeight);
    setWindowTitle(display.title);
    setFixedSize(client);
    if (m_linkBar) {
        m_linkBar->setGeometry(0, client.height() - linkHeight, client.width(), linkHeight);
        m_linkBar->show();
    }
    if (!m_placed)
        placeFirstTime();
    else
        raise();
    updateCommands();
    update();

    m_services.ini->writeZoom(m_zoom);
    QMetaObject::invokeMethod(this, &SignWindow::startDisplay, Qt::QueuedConnection);
    return true;
}

void SignWindow::reconfigureDisplay(const display::DisplayProfile &display)
{
    m_signDisplay.stop();
    createSignWindow(display.shown(), m_zoom, m_windowClass);
}

qint32 SignWindow::onCopyData(qint32 kind, QByteArrayView data)
{
    if (kind == platform::InstanceKind::SimulatorReconfigure) {
        reconfigureDisplay(display::reconfigureDisplay(data));
        return 1;
    }
    return m_signDisplay.onCopyData(kind, data) == SimulatorReceiver::Result::Handled ? 1 : 0;
}

QRect SignWindow::ledArea() const
{
    const QSize size = ZoomFit::clientSize(m_display.x, m_display.y, m_zoom, 0);
    return QRect(QPoint(0, 0), size);
}

QMenu &SignWindow::contextMenu()
{
    updateCommands();
    return m_menu;
}

void SignWindow::updateCommands()
{
    m_larger->setEnabled(!m_zoomLowered);
    m_smaller->setEnabled(m_zoom > 0);
    m_clockCommand->setChecked(m_clock24);
    m_topmost->setChecked(m_stayOnTop);
}

void SignWindow::placeFirstTime()
{
    m_placed = true;
    const display::MimicorIni::Reading ini = m_services.ini->read();
    const QPoint saved(ini.left(), ini.top());
    const QRect room(QPoint(0, 0), fullScreenClient());
    if (saved.x() < 0 || saved.y() < 0 || !room.contains(saved)) {
        QRect centred(QPoint(0, 0), frameGeometry().size());
        centred.moveCenter(room.center());
        move(centred.topLeft());
    } else {
        move(saved);
    }
    m_stayOnTop = ini.topmost();
    applyTopmost();
}

QSize SignWindow::fullScreenClient() const
{
    if (m_services.fullScreenClient)
        return m_services.fullScreenClient();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(640, 480);
    // Less the frame, which is known once the window has been shown.
    const QSize frame = frameGeometry().size() - geometry().size();
    return screen->availableGeometry().size() - frame;
}

void SignWindow::startDisplay()
{
    m_signDisplay.start(m_display, m_zoom);
    update(ledArea());
}

void SignWindow::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect().intersected(ledArea());
    if (area.isEmpty())
        return;
    const screen::SignScreen *screen = m_signDisplay.screen();
    // Black wherever the sign's frame does not reach; the frame itself is painted over whole.
    const QRect frame = screen ? QRect(QPoint(0, 0), screen->frameSize()) : QRect();
    const QRegion uncovered = QRegion(area).subtracted(frame);
    if (screen && uncovered.isEmpty() && paintIntoBackingStore(*screen, area))
        return;
    QPainter painter(this);
    for (const QRect &part : uncovered)
        painter.fillRect(part, Qt::black);
    if (screen)
        screen->paint(painter, QPoint(0, 0), area);
}

bool SignWindow::paintIntoBackingStore(const screen::SignScreen &screen, const QRect &area)
{
    // A scrolling sign repaints fifty times a second: where this paint goes straight to the
    // window's picture of plain pixels, the dots are written there without a painter's set-up
    // and without the copy a drawn image costs. Anything else (a grab, scaled pixels, a shared
    // painter) is painted as usual.
    QPoint offset;
    QPaintDevice *device = redirected(&offset);
    if (!device || sharedPainter() || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    if (image->devicePixelRatio() != 1.0)
        return false;
    return screen.paintInto(*image, -offset, area);
}

void SignWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard)
        at = QPoint(0, 0);
    else if (!ledArea().contains(at))
        return;
    contextMenu().exec(mapToGlobal(at));
}

void SignWindow::closeEvent(QCloseEvent *event)
{
    writePosition();
    m_signDisplay.stop();
    event->accept();
}

void SignWindow::writePosition()
{
    const QPoint normal = isMinimized() || isMaximized() ? normalGeometry().topLeft() : pos();
    m_services.ini->writePosition(normal.x(), normal.y());
}

void SignWindow::changeZoom(int zoom)
{
    if (zoom > m_zoom && m_zoomLowered)
        return;
    if (zoom < 0)
        return;
    m_signDisplay.stop();
    createSignWindow(m_display, zoom, m_windowClass);
}

void SignWindow::changeDisplay()
{
    ChangeDisplayDialog dialog(*m_services.ini, *m_services.prompter, m_display.title, this);
    if (dialog.exec() == QDialog::Accepted && dialog.chosen())
        reconfigureDisplay(*dialog.chosen());
}

void SignWindow::toggleClock()
{
    m_clock24 = !m_clock24;
    m_services.ini->write24Hour(m_clock24);
    updateCommands();
}

void SignWindow::toggleTopmost()
{
    m_stayOnTop = !m_stayOnTop;
    m_services.ini->writeTopmost(m_stayOnTop);
    applyTopmost();
    updateCommands();
}

void SignWindow::applyTopmost()
{
    const bool shown = isVisible();
    const bool minimised = isMinimized();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_stayOnTop);
    // Changing a window's flags hides it.
    if (shown)
        minimised ? showMinimized() : show();
}

void SignWindow::showAbout()
{
    AboutDialog about(this);
    about.exec();
}

} // namespace mimicor::window
