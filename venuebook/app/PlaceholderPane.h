#pragma once

#include <QFrame>

namespace venuebook::app {

// An empty pane that holds the place of one still to come (the header, the group list, the
// message list), under the name the main window knows it by.
class PlaceholderPane final : public QFrame {
    Q_OBJECT
public:
    PlaceholderPane(const QString &name, QWidget *parent = nullptr);
};

} // namespace venuebook::app
