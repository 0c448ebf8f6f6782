#pragma once

#include <QString>

namespace diagnostics {

class ResultsBox;

// The name of one control of the configure dialog: "cboTimeFormat" for a control that stands
// once, "cboRunMode(1)" for member 1 of a set of like controls, one per tab.
QString ControlName(const char *name, int index = -1);

// What the commands and the Send dispatch of the configure dialog need of it: the state of
// its controls as they stand when asked (option selected, box checked, the text and chosen
// entry of a list or text box), the focus for a refused input, the status box and label, and
// the buttons a run switches. Controls are named by ControlName.
class ConfigureControls {
public:
    virtual ~ConfigureControls() = default;

    virtual bool isSelected(const QString &option) const = 0; // an option button
    virtual bool isChecked(const QString &box) const = 0;     // a check box
    virtual QString text(const QString &control) const = 0;   // a list's chosen text, a box's text
    virtual int chosenEntry(const QString &list) const = 0;   // -1 while nothing is chosen
    virtual void focus(const QString &control) = 0;

    virtual ResultsBox &status() = 0; // rtbStatus
    virtual void setStatusLabel(const QString &text) = 0; // lblStatus
    virtual void setStopEnabled(bool enabled) = 0;
    virtual void setBusyPointer(bool busy) = 0;

    // Send and Close together; Select Address on its own.
    virtual void setSendAndCloseEnabled(bool enabled) = 0;
    virtual void setSelectAddressEnabled(bool enabled) = 0;
};

} // namespace diagnostics
