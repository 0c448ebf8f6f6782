#pragma once

#include "diagnostics/configure/ConfigureControls.h"
#include "diagnostics/link/ResultsBox.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The configure dialog as its commands and Send see it: the selected option, the checked
// boxes, the lists' chosen entries and the boxes' texts, and a record of what the run did
// to the focus, the label, Stop and the buttons.
struct FakeConfigureControls : diagnostics::ConfigureControls {
    QSet<QString> selected;
    QSet<QString> checked;
    QHash<QString, QString> texts;
    QHash<QString, int> entries;
    diagnostics::ResultsBox box;

    QString focused;
    QStringList statusLabels;  // every text lblStatus was given
    QList<bool> stopEnabled;   // every change of Stop
    QList<bool> busy;          // every change of the pointer
    QList<bool> sendAndClose;  // every change of Send and Close
    QList<bool> selectAddress; // every change of Select Address

    // A list with `entry` chosen, showing `text`.
    void choose(const QString &list, int entry, const QString &text)
    {
        entries.insert(list, entry);
        texts.insert(list, text);
    }
    void select(const QString &option)
    {
        selected.clear();
        selected.insert(option);
    }

    bool isSelected(const QString &option) const override { return selected.contains(option); }
    bool isChecked(const QString &name) const override { return checked.contains(name); }
    QString text(const QString &control) const override { return texts.value(control); }
    int chosenEntry(const QString &list) const override { return entries.value(list, -1); }
    void focus(const QString &control) override { focused = control; }
    diagnostics::ResultsBox &status() override { return box; }
    void setStatusLabel(const QString &text) override { statusLabels.append(text); }
    void setStopEnabled(bool enabled) override { stopEnabled.append(enabled); }
    void setBusyPointer(bool on) override { busy.append(on); }
    void setSendAndCloseEnabled(bool enabled) override { sendAndClose.append(enabled); }
    void setSelectAddressEnabled(bool enabled) override { selectAddress.append(enabled); }
};
