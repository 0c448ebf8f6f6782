#include "tallyhub/forms/RemoveJobsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhub::forms {

RemoveJobsDialog::RemoveJobsDialog(const QString &text, Action onYes, Action onNo, QWidget *parent)
    : QDialog(parent), m_onYes(std::move(onYes)), m_onNo(std::move(onNo))
{
    setObjectName(QStringLiteral("RemoveJobsDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Remove Jobs"));

    auto *question = new QLabel(text, this);
    question->setObjectName(QStringLiteral("questionText"));
    question->setWordWrap(true);
    auto *yes = new QPushButton(QStringLiteral("Yes"), this);
    yes->setObjectName(QStringLiteral("yesButton"));
    yes->setDefault(true);
    auto *no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(QStringLiteral("noButton"));
    connect(yes, &QPushButton::clicked, this, [this] { answer(m_onYes); });
    connect(no, &QPushButton::clicked, this, [this] { answer(m_onNo); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

RemoveJobsDialog *RemoveJobsDialog::open(const QString &text, Action onYes, Action onNo, QWidget *parent)
{
    auto *dialog = new RemoveJobsDialog(text, std::move(onYes), std::move(onNo), parent);
    dialog->show();
    return dialog;
}

void RemoveJobsDialog::answer(const Action &action)
{
    if (action)
        action();
    accept();
}

} // namespace tallyhub::forms
