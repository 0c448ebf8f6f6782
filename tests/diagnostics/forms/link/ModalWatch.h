#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Acts on the modal dialog of type T once it is up and `act` finds it ready (returns true);
// for windows that a click opens modally, where the test is blocked in the click.
template <typename T>
void onModal(QObject *owner, std::function<bool(T *)> act)
{
    auto *watch = new QTimer(owner);
    QObject::connect(watch, &QTimer::timeout, owner, [watch, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()); dialog && act(dialog)) {
            watch->stop();
            watch->deleteLater();
        }
    });
    watch->start(5);
}
