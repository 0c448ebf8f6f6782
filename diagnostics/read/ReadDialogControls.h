#pragma once

#include <QString>

namespace diagnostics {

// What the reads and their dispatcher need of the read dialog: its tab, boxes and relay
// combos as they stand when asked, and the three buttons that must not be pressed while
// reads run.
class ReadDialogControls {
public:
    virtual ~ReadDialogControls() = default;
    virtual int currentTab() const = 0;
    virtual bool isBoxSet(const QString &box) const = 0;
    virtual QString comboText(const QString &combo) const = 0;
    virtual void focusCombo(const QString &combo) = 0;
    // Select Address, Send and Close together.
    virtual void setRunButtonsEnabled(bool enabled) = 0;
};

} // namespace diagnostics
