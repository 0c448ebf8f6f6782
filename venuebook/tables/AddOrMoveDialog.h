#pragma once

#include "venuebook/tables/EffectList.h"
#include "venuebook/tables/TableKind.h"

#include <QDialog>

class QComboBox;
class QListWidget;

namespace venuebook::tables {

// "Add or Move Mode" / "Add or Move Tune": which effect, and before which item of the table.
// Adding offers every effect; moving shows the table's selected item, fixed. OK changes the
// table's list itself.
class AddOrMoveDialog : public QDialog {
    Q_OBJECT
public:
    AddOrMoveDialog(TableKind kind, QListWidget &table, bool moving, const QList<Effect> &effects,
                    QWidget *parent = nullptr);

    void accept() override;

private:
    QListWidget &m_table;
    bool m_moving;
    QComboBox *m_effect;
    QListWidget *m_before;
};

} // namespace venuebook::tables
