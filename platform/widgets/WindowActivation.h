#pragma once

#include <QObject>

class QWidget;

namespace platform {

class InstanceChannel;

// Lets the other programs bring a window to the front over its instance channel: kind
// Activate restores it when minimised (a maximised window stays maximised), raises and
// activates it and answers 1; kind IsMinimised answers 1 while it is minimised, else 0.
// Every other kind is left to the program's own handler. It lives as long as the window.
class WindowActivation : public QObject {
    Q_OBJECT
public:
    WindowActivation(InstanceChannel &channel, QWidget &window);

    // Restores `window` when minimised, raises and activates it.
    static void activate(QWidget &window);

private:
    void handle(qint32 kind, qint32 &answer);

    QWidget &m_window;
};

} // namespace platform
