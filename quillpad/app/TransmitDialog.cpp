#include "quillpad/app/TransmitDialog.h"

#include "quillpad/insert/DialogLayout.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillpad::app {

TransmitDialog::TransmitDialog(QWidget *parent) : QDialog(parent), m_options(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Transmit"));
    auto *group = new QGroupBox(QStringLiteral("Transmit Options"), this);
    auto *groupLayout = new QVBoxLayout(group);
    const std::pair<int, QString> options[] = {
        {AllSites, QStringLiteral("To &All Sites")},
        {SelectedSites, QStringLiteral("To &Selected Sites")},
    };
    for (const auto &[value, caption] : options) {
        auto *button = new QRadioButton(caption, group);
        m_options->addButton(button, value);
        groupLayout->addWidget(button);
    }
    m_options->button(SelectedSites)->setChecked(true);

    insert::DialogLayout::stack(*this, {group});
}

int TransmitDialog::chosenValue() const
{
    return m_options->checkedId() == AllSites ? AllSites : SelectedSites;
}

std::optional<int> TransmitDialog::ask(QWidget *parent)
{
    TransmitDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenValue();
}

} // namespace quillpad::app
