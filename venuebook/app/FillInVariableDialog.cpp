#include "venuebook/app/FillInVariableDialog.h"

#include "platform/Cp1252.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace venuebook::app {

using platform::Cp1252::toUnicode;

FillInVariableDialog::FillInVariableDialog(const venuebook::job::FillInQuestion &question, QWidget *parent)
    : QDialog(parent),
      m_replace(new QLabel(QStringLiteral("Replace %1 with:").arg(toUnicode(question.name)), this)),
      m_value(new QLineEdit(toUnicode(question.offered), this)),
      m_contextLabel(new QLabel(QStringLiteral("Context - %1:").arg(toUnicode(question.messageFileName)), this)),
      m_context(new QPlainTextEdit(this)),
      m_scopes{new QRadioButton(QStringLiteral("This message only")),
               new QRadioButton(QStringLiteral("This message and any remaining messages in this site")),
               new QRadioButton(QStringLiteral("This and any other message in this and all remaing sites"))},
      m_ok(new QPushButton(QStringLiteral("OK"), this)), m_abort(new QPushButton(QStringLiteral("Abort"), this))
{
    setObjectName(QStringLiteral("FillInVariableDialog"));
    setWindowTitle(QStringLiteral("Fill-In Variable - ") + toUnicode(question.siteName));
    setModal(true);
    // It comes up while the transmission keeps the main window, and so its child windows, disabled.
    setEnabled(true);

    m_replace->setObjectName(QStringLiteral("replaceLabel"));
    m_replace->setTextFormat(Qt::PlainText);
    m_value->setObjectName(QStringLiteral("valueEdit"));
    m_value->setMaxLength(ValueLimit);
    m_value->selectAll();
    m_replace->setBuddy(m_value);
    m_contextLabel->setObjectName(QStringLiteral("contextLabel"));
    m_contextLabel->setTextFormat(Qt::PlainText);
    m_context->setObjectName(QStringLiteral("contextText"));
    m_context->setReadOnly(true);
    m_context->setPlainText(toUnicode(question.context).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto *where = new QGroupBox(QStringLiteral("Where to Replace"), this);
    where->setObjectName(QStringLiteral("whereGroup"));
    auto *whereLayout = new QVBoxLayout(where);
    for (qsizetype i = 0; i < qsizetype(m_scopes.size()); ++i) {
        m_scopes[i]->setObjectName(QStringLiteral("scope%1").arg(i));
        whereLayout->addWidget(m_scopes[i]);
    }
    m_scopes[0]->setChecked(true);

    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    m_abort->setObjectName(QStringLiteral("abortButton"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_abort, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_abort);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_replace);
    layout->addWidget(m_value);
    layout->addWidget(m_contextLabel);
    layout->addWidget(m_context);
    layout->addWidget(where);
    layout->addLayout(buttons);
    m_value->setFocus();
}

venuebook::job::FillInAnswer FillInVariableDialog::answer() const
{
    int scope = venuebook::job::FillInThisMessage;
    for (qsizetype i = 0; i < qsizetype(m_scopes.size()); ++i) {
        if (m_scopes[i]->isChecked())
            scope = int(i);
    }
    return {platform::Cp1252::fromUnicode(m_value->text()), scope};
}

} // namespace venuebook::app
