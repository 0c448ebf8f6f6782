#pragma once

#include "diagnostics/read/ReadDialogControls.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The dialog as the reads and their dispatcher see it: a tab, the set boxes, the chosen relay combos.
struct FakeReadControls : diagnostics::ReadDialogControls {
    int tab = 0;
    QSet<QString> set;
    QHash<QString, QString> combos;
    QString focused;
    QList<bool> buttons; // every change of Select Address, Send and Close

    int currentTab() const override { return tab; }
    bool isBoxSet(const QString &box) const override { return set.contains(box); }
    QString comboText(const QString &combo) const override { return combos.value(combo); }
    void focusCombo(const QString &combo) override { focused = combo; }
    void setRunButtonsEnabled(bool enabled) override { buttons.append(enabled); }
};
