#pragma once

#include <QAccessibleWidget>

namespace mimicor::window {

class SignWindow;

// What assistive technology sees of the sign window: besides focusing it, an action that opens
// its context menu (at the client area's top-left corner, as the menu key does), which is
// where all of the simulator's commands are.
class SignWindowAccessible : public QAccessibleWidget {
public:
    explicit SignWindowAccessible(SignWindow *window);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes the sign window known to the accessibility framework; once per program.
    static void install();
};

} // namespace mimicor::window
