#pragma once

#include <QBoxLayout>
#include <QPushButton>

namespace diagnostics::forms {

// A button of a window's button row: named as the window's code names it, never a default
// button (Enter in a text box must not press it), its click going to `click`.
template <typename Window, typename Click>
QPushButton *addButton(QBoxLayout *row, Window *window, const char *name, const QString &caption, Click click)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, window, click);
    row->addWidget(button);
    return button;
}

} // namespace diagnostics::forms
