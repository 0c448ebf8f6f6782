#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace diagnostics::forms {

// Paces the painting of a window to the display: while it is on, what the window was asked to
// repaint is painted at the next display frame, however many changes come in the frame, so a
// run that changes the window thousands of times a second paints it at most once a frame.
// Switched off, what is waiting is still painted at its frame, and the window paints as it
// asks again from then on.
class FramePacer : public QObject {
public:
    explicit FramePacer(QWidget &window);

    void setPaced(bool paced);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintFrame();

    QWidget &m_window;
    QTimer m_frame;
    bool m_paced = false;
    bool m_waiting = false;  // a repaint was asked for and is held for the frame
    bool m_painting = false; // the held repaint is being handed to the window
};

} // namespace diagnostics::forms
