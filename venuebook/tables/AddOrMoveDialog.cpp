#include "venuebook/tables/AddOrMoveDialog.h"

#include "venuebook/formparts/OkCancelButtons.h"
#include "venuebook/tables/PackedCodes.h"
#include "venuebook/tables/TableTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace venuebook::tables {

AddOrMoveDialog::AddOrMoveDialog(TableKind kind, QListWidget &table, bool moving, const QList<Effect> &effects,
                                 QWidget *parent)
    : QDialog(parent), m_table(table), m_moving(moving)
{
    const bool automode = kind == TableKind::Automode;
    setObjectName(QStringLiteral("AddOrMoveDialog"));
    setWindowTitle(automode ? TableTexts::AddMode : TableTexts::AddTune);
    setModal(true);

    m_effect = new QComboBox(this);
    m_effect->setObjectName(QStringLiteral("effect"));
    for (const Effect &effect : effects)
        m_effect->addItem(effect.name, PackedCodes::itemValue(effect.code));

    m_before = new QListWidget(this);
    m_before->setObjectName(QStringLiteral("before"));
    for (int row = 0; row < m_table.count(); ++row)
        m_before->addItem(m_table.item(row)->text());
    m_before->addItem(TableTexts::MoveToEnd);
    m_before->setCurrentRow(m_before->count() - 1);
    auto *beforeLabel = new QLabel(automode ? TableTexts::BeforeMode : TableTexts::BeforeTune, this);
    beforeLabel->setBuddy(m_before);

    if (m_moving) {
        if (const QListWidgetItem *selected = m_table.currentItem())
            m_effect->setCurrentIndex(m_effect->findText(selected->text()));
        m_effect->setEnabled(false);
    } else {
        m_effect->setCurrentIndex(0);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_effect);
    layout->addWidget(beforeLabel);
    layout->addWidget(m_before);
    layout->addWidget(formparts::okCancelButtons(*this));
}

void AddOrMoveDialog::accept()
{
    // Without a "Before" item chosen the effect goes to the end.
    int before = m_before->selectedItems().isEmpty() ? m_before->count() - 1 : m_before->currentRow();
    if (m_moving) {
        const int moved = m_table.currentRow();
        if (moved >= 0) {
            delete m_table.takeItem(moved);
            if (moved < before)
                --before;
        }
    }
    if (m_effect->currentIndex() >= 0) {
        auto *item = new QListWidgetItem(m_effect->currentText());
        item->setData(Qt::UserRole, m_effect->currentData());
        m_table.insertItem(before, item);
        m_table.setCurrentItem(item);
    }
    QDialog::accept();
}

} // namespace venuebook::tables
