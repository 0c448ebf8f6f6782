#pragma once

#include "venuebook/tables/EffectList.h"
#include "venuebook/tables/TableKind.h"

#include <QByteArray>
#include <QDialog>

class QListWidget;
class QPushButton;

namespace platform {
class Prompter;
}

namespace venuebook::tables {

// "Automode Table - " / "Tune File Table - " and the file's name: the ordered effects of a
// table, added, moved and deleted one at a time. An automode table holds at most 15 modes.
class TableDialog : public QDialog {
    Q_OBJECT
public:
    // `packed` is the table as its file holds it, `fileName` the file's name for the caption.
    TableDialog(TableKind kind, const QString &fileName, QByteArrayView packed, const QList<Effect> &effects,
                platform::Prompter &prompter, QWidget *parent = nullptr);

    // The packed code string of the list as OK left it.
    QByteArray packed() const;

private:
    void add();
    void move();
    void remove();
    void selectionChanged();

    TableKind m_kind;
    const QList<Effect> &m_effects;
    platform::Prompter &m_prompter;
    QListWidget *m_order;
    QPushButton *m_delete;
    QPushButton *m_move;
};

} // namespace venuebook::tables
