#include "venuebook/dialogs/TransmitDialog.h"

#include "venuebook/formparts/OkCancelButtons.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace venuebook::dialogs {

using groups::TransmitScope;
namespace Scopes = groups::TransmitScopes;

TransmitDialog::TransmitDialog(TransmitScope preset, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TransmitDialog"));
    setWindowTitle(QStringLiteral("Transmit"));
    setModal(true);

    auto *options = new QGroupBox(QStringLiteral("Transmit Options"), this);
    auto *column = new QVBoxLayout(options);
    m_choices = new QButtonGroup(this);
    const struct {
        TransmitScope scope;
        const char *text;
        const char *name;
    } choices[] = {{TransmitScope::AllSites, "All Sites", "allSites"},
                   {TransmitScope::SitesInList, "Sites in List", "sitesInList"},
                   {TransmitScope::SelectedSites, "Selected Sites", "selectedSites"}};
    for (const auto &choice : choices) {
        auto *radio = new QRadioButton(QString::fromLatin1(choice.text), options);
        radio->setObjectName(QString::fromLatin1(choice.name));
        radio->setEnabled(Scopes::offered(preset, choice.scope));
        radio->setChecked(choice.scope == preset);
        m_choices->addButton(radio, int(choice.scope));
        column->addWidget(radio);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(formparts::okCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TransmitScope TransmitDialog::scope() const
{
    return TransmitScope(m_choices->checkedId());
}

} // namespace venuebook::dialogs
