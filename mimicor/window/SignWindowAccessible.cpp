#include "mimicor/window/SignWindowAccessible.h"

#include "mimicor/window/SignWindow.h"

namespace mimicor::window {

namespace {

QAccessibleInterface *signWindowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(SignWindow::staticMetaObject.className()) && object && object->isWidgetType())
        return new SignWindowAccessible(static_cast<SignWindow *>(object));
    return nullptr;
}

} // namespace

SignWindowAccessible::SignWindowAccessible(SignWindow *window) : QAccessibleWidget(window, QAccessible::Window)
{
}

QStringList SignWindowAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void SignWindowAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The caller is not kept waiting while the menu is open.
    auto *window = static_cast<SignWindow *>(widget());
    window->contextMenu().popup(window->mapToGlobal(QPoint(0, 0)));
}

QStringList SignWindowAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == showMenuAction())
        return {QStringLiteral("Menu")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void SignWindowAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(signWindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace mimicor::window
