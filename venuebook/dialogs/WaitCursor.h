#pragma once

#include <QGuiApplication>

namespace venuebook::dialogs {

// The hourglass while a command writes the site database, back to the arrow however it ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace venuebook::dialogs
