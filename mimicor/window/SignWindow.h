#pragma once

#include "mimicor/display/DisplayProfile.h"
#include "mimicor/screen/FontSet.h"
#include "mimicor/window/LinkBar.h"
#include "mimicor/window/RepaintPacer.h"
#include "mimicor/window/SignDisplay.h"

#include "platform/Clock.h"

#include <QByteArrayView>
#include <QMenu>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QAction;

namespace mimicor::display {
class MimicorIni;
}
namespace platform {
class Clock;
class Prompter;
}

namespace mimicor::window {

// What the sign window works with; all of it outlives the window.
struct SignWindowServices {
    display::MimicorIni *ini = nullptr;
    platform::Prompter *prompter = nullptr;
    platform::Clock *clock = nullptr;
    screen::FontSet::Loader fonts;
    SignDisplay::EngineFactory engines = SignDisplay::startDisplayEngine;
    LinkSettings link;
    // The client area of a full-screen window; empty: the primary screen's available area.
    std::function<QSize()> fullScreenClient;
};

// The simulator's only window: the LED display at its zoom with the link bar below it, a
// context menu to change the display, zoom in and out, switch the 24-hour clock and stay on
// top, and the data handed to it over the instance channel.
class SignWindow : public QWidget {
    Q_OBJECT
public:
    SignWindow(SignWindowServices services, bool clock24, QWidget *parent = nullptr);
    ~SignWindow() override;

    // Makes the window show `display` at `zoom` (lowered to fit the screen and the screen's
    // memory): the first call places it, later ones keep its position. The display engine
    // starts from the event loop.
    bool createSignWindow(const display::DisplayProfile &display, int zoom, const QString &windowClass);
    // The display changed while the program runs: same zoom and class.
    void reconfigureDisplay(const display::DisplayProfile &display);

    // A message of the instance channel: replace, add or reconfigure. The answer to send back.
    qint32 onCopyData(qint32 kind, QByteArrayView data);

    const display::DisplayProfile &display() const { return m_display; }
    const QString &windowClass() const { return m_windowClass; }
    int zoom() const { return m_zoom; }
    bool zoomLowered() const { return m_zoomLowered; }
    bool clock24() const { return m_clock24; }
    bool stayOnTop() const { return m_stayOnTop; }
    // The client area less the link bar.
    QRect ledArea() const;

    // The context menu, its checks and greying as they are now.
    QMenu &contextMenu();
    SignDisplay &signDisplay() { return m_signDisplay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Writes the dots straight into the window's picture where the paint goes there; false otherwise.
    bool paintIntoBackingStore(const screen::SignScreen &screen, const QRect &area);
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addCommand(const char *name, const char *caption, const QKeySequence &key = {});
    void updateCommands();
    void placeFirstTime();
    QSize fullScreenClient() const;
    void startDisplay();
    void changeZoom(int zoom);
    void changeDisplay();
    void toggleClock();
    void toggleTopmost();
    void applyTopmost();
    void showAbout();
    void writePosition();

    SignWindowServices m_services;
    display::DisplayProfile m_display;
    QString m_windowClass;
    int m_zoom = 0;
    bool m_zoomLowered = false;
    bool m_stayOnTop = false;
    bool m_placed = false;
    std::atomic<bool> m_clock24;
    // Made before the display, whose engine reports to it, and taken down after it.
    std::unique_ptr<platform::SystemClock> m_ownClock;
    std::unique_ptr<RepaintPacer> m_repaints;

    LinkBar *m_linkBar = nullptr;
    QMenu m_menu;
    QAction *m_changeDisplay;
    QAction *m_larger;
    QAction *m_smaller;
    QAction *m_clockCommand;
    QAction *m_topmost;
    QAction *m_about;

    SignDisplay m_signDisplay;
};

} // namespace mimicor::window
