#pragma once

#include <QList>
#include <QString>

// The check boxes of the read dialog: one per read command and tab, each on exactly one tab.
namespace diagnostics {

inline constexpr int kReadTabCount = 4;

struct ReadBox {
    QString name;    // the check box's object name: "chkMemoryCapacity"
    QString caption;
    QString toolTip; // the command it reads, as a hint
    int tab = 0;
    int column = 1;
};

// Every box, tab by tab, each tab column by column, top to bottom.
const QList<ReadBox> &ReadBoxes();

// The names of the boxes on one tab; empty for an index that is no tab.
QStringList ReadTabBoxes(int tab);

// "All Signs", "7100/7300/8100/Elderline", "8300", "Wexmoor/Kelvane" (no accelerator).
QString ReadTabName(int tab);

// The tab the dialog opens on for the stored sign model (exact comparison).
int FirstReadTab(const QString &signModel);

} // namespace diagnostics
