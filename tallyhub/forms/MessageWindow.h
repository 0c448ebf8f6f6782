#pragma once

#include <QDialog>

namespace tallyhub::forms {

// "Tarselink Communications Manager Error": a modeless window with one text and OK, deleted
// when it is closed.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr char Title[] = "Tarselink Communications Manager Error";

    MessageWindow(const QString &text, QWidget *parent);

    // Opens one over the parent and returns it.
    static MessageWindow *open(const QString &text, QWidget *parent);
};

} // namespace tallyhub::forms
