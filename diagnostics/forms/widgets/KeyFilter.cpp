#include "diagnostics/forms/widgets/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace diagnostics::forms {

KeyFilter::KeyFilter(QWidget *box, Allowed allowed) : QObject(box), m_allowed(std::move(allowed)) {}

void KeyFilter::install(QWidget *box, Allowed allowed)
{
    box->installEventFilter(new KeyFilter(box, std::move(allowed)));
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QString typed = static_cast<QKeyEvent *>(event)->text();
    for (const QChar c : typed) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !m_allowed(c))
            return true;
    }
    return false;
}

} // namespace diagnostics::forms
