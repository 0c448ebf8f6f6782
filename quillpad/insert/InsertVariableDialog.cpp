#include "quillpad/insert/InsertVariableDialog.h"

#include "quillpad/insert/DialogLayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace quillpad::insert {

InsertVariableDialog::InsertVariableDialog(const QStringList &recentNames, platform::Prompter &prompter,
                                           const QString &messageTitle, QWidget *parent)
    : QDialog(parent), m_check(prompter, messageTitle), m_names(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Insert Variable"));
    m_names->setObjectName(QStringLiteral("names"));
    m_names->setEditable(true);
    m_names->setInsertPolicy(QComboBox::NoInsert);
    QStringList sorted = recentNames;
    sorted.sort(Qt::CaseInsensitive);
    m_names->addItems(sorted);
    m_names->setCurrentIndex(-1);
    m_names->lineEdit()->setMaxLength(MaxNameLength);
    DialogLayout::stack(*this, {DialogLayout::field(QStringLiteral("&Variable Name:"), m_names)});
}

void InsertVariableDialog::accept()
{
    const QString typed = m_names->currentText();
    // A name of blanks only would be kept as an empty one, which ends the list of names.
    if (typed.trimmed().isEmpty()) {
        m_check.refuse(m_names, emptyNameText());
        return;
    }
    m_name = typed;
    QDialog::accept();
}

} // namespace quillpad::insert
