#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace diagnostics::forms {

// Drops the typed characters of a text box that `allowed` refuses. Control keys (Backspace,
// Enter, the editing shortcuts) and keys that type nothing (arrows, Delete) pass.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Allowed = std::function<bool(QChar)>;

    // The filter lives as long as the box.
    static void install(QWidget *box, Allowed allowed);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyFilter(QWidget *box, Allowed allowed);
    Allowed m_allowed;
};

} // namespace diagnostics::forms
