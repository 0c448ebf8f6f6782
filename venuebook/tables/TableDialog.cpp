#include "venuebook/tables/TableDialog.h"

#include "venuebook/tables/AddOrMoveDialog.h"
#include "venuebook/formparts/OkCancelButtons.h"
#include "venuebook/tables/PackedCodes.h"
#include "venuebook/formparts/FormMessages.h"
#include "venuebook/tables/TableTexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace venuebook::tables {

namespace {

constexpr int MostAutomodes = 15;

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *made = new QPushButton(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    return made;
}

} // namespace

TableDialog::TableDialog(TableKind kind, const QString &fileName, QByteArrayView packed, const QList<Effect> &effects,
                         platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_effects(effects), m_prompter(prompter)
{
    const bool automode = kind == TableKind::Automode;
    setObjectName(QStringLiteral("TableDialog"));
    setWindowTitle((automode ? TableTexts::AutomodeCaption : TableTexts::TuneCaption) + fileName);
    setModal(true);

    m_order = new QListWidget(this);
    m_order->setObjectName(QStringLiteral("order"));
    for (const PackedCodes::Item &item : PackedCodes::unpack(packed, kind, effects)) {
        auto *listed = new QListWidgetItem(item.name, m_order);
        listed->setData(Qt::UserRole, item.value);
    }
    auto *orderLabel = new QLabel(automode ? TableTexts::ModeOrder : TableTexts::TuneOrder, this);
    orderLabel->setBuddy(m_order);

    auto *addButton = button(QStringLiteral("Add..."), "addButton", this);
    m_delete = button(QStringLiteral("Delete"), "deleteButton", this);
    m_move = button(QStringLiteral("Move..."), "moveButton", this);
    connect(addButton, &QPushButton::clicked, this, &TableDialog::add);
    connect(m_delete, &QPushButton::clicked, this, &TableDialog::remove);
    connect(m_move, &QPushButton::clicked, this, &TableDialog::move);
    connect(m_order, &QListWidget::itemSelectionChanged, this, &TableDialog::selectionChanged);
    selectionChanged();

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_move);
    buttons->addStretch();
    auto *listAndButtons = new QHBoxLayout;
    listAndButtons->addWidget(m_order);
    listAndButtons->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(orderLabel);
    layout->addLayout(listAndButtons);
    layout->addWidget(formparts::okCancelButtons(*this));
}

QByteArray TableDialog::packed() const
{
    QList<quint32> values;
    for (int row = 0; row < m_order->count(); ++row)
        values.append(m_order->item(row)->data(Qt::UserRole).toUInt());
    return PackedCodes::pack(values);
}

void TableDialog::add()
{
    if (m_kind == TableKind::Automode && m_order->count() >= MostAutomodes) {
        formparts::tell(m_prompter, TableTexts::OnlyFifteenModes);
        return;
    }
    AddOrMoveDialog(m_kind, *m_order, false, m_effects, this).exec();
}

void TableDialog::move()
{
    const QList<QListWidgetItem *> selected = m_order->selectedItems();
    if (selected.isEmpty())
        return;
    // The Move dialog moves the current item: make it the one selected.
    m_order->setCurrentItem(selected.first());
    AddOrMoveDialog(m_kind, *m_order, true, m_effects, this).exec();
}

void TableDialog::remove()
{
    const QList<QListWidgetItem *> selected = m_order->selectedItems();
    if (selected.isEmpty())
        return;
    delete m_order->takeItem(m_order->row(selected.first()));
    m_order->clearSelection();
    selectionChanged();
}

void TableDialog::selectionChanged()
{
    const bool selected = !m_order->selectedItems().isEmpty();
    m_delete->setEnabled(selected);
    m_move->setEnabled(selected);
}

} // namespace venuebook::tables
