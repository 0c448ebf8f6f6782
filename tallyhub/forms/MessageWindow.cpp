#include "tallyhub/forms/MessageWindow.h"
#include "tallyhub/forms/OkButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhub::forms {

MessageWindow::MessageWindow(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(Title));

    auto *message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("messageText"));
    message->setWordWrap(true);
    QPushButton *ok = okButton(*this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

MessageWindow *MessageWindow::open(const QString &text, QWidget *parent)
{
    auto *window = new MessageWindow(text, parent);
    window->show();
    return window;
}

} // namespace tallyhub::forms
