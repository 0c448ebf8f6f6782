#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// What the user does in a modal dialog of type `Dialog` once it shows. A dialog the hand
// leaves open is cancelled, so that a failing check cannot leave the editor waiting.
template <typename Dialog>
class ModalHand {
public:
    explicit ModalHand(std::function<void(Dialog &)> act)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                m_timer.start();
                return;
            }
            shown = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start();
    }

    bool shown = false;

private:
    QTimer m_timer;
};
