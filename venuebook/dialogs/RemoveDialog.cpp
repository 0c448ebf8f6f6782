#include "venuebook/dialogs/RemoveDialog.h"

#include "venuebook/groups/RemoveWording.h"

#include "venuebook/formparts/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace venuebook::dialogs {

namespace Wording = groups::RemoveWording;

RemoveDialog::RemoveDialog(const QString &kind, const QStringList &items, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemoveDialog"));
    setWindowTitle(Wording::caption(kind));
    setModal(true);

    auto *prompt = new QLabel(Wording::prompt(kind), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    auto *names = new QLineEdit(Wording::names(items), this);
    names->setObjectName(QStringLiteral("names"));
    names->setReadOnly(true);
    names->setCursorPosition(0);
    names->setMinimumWidth(fontMetrics().averageCharWidth() * 50);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(names);
    layout->addWidget(formparts::okCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace venuebook::dialogs
