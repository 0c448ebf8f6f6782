#include "quillpad/insert/SnapreelSetupDialog.h"

#include "quillpad/insert/DialogLayout.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace quillpad::insert {

SnapreelSetupDialog::SnapreelSetupDialog(const QString &caption, platform::Prompter &prompter,
                                         const QString &messageTitle, QWidget *parent)
    : QDialog(parent), m_check(prompter, messageTitle), m_perFrame(new QLineEdit(QStringLiteral("1"), this)),
      m_trailing(new QLineEdit(QStringLiteral("0"), this))
{
    setWindowTitle(caption);
    auto *group = new QGroupBox(QStringLiteral("Snapreel Setup"), this);
    m_perFrame->setObjectName(QStringLiteral("perFrame"));
    m_trailing->setObjectName(QStringLiteral("trailing"));
    auto *fields = new QFormLayout(group);
    DialogLayout::addField(*fields, QStringLiteral("&Hold time per frame in tenths of seconds:"), m_perFrame);
    DialogLayout::addField(*fields, QStringLiteral("&Trailing hold time in tenths of seconds:"), m_trailing);
    DialogLayout::stack(*this, {group});
}

void SnapreelSetupDialog::accept()
{
    const std::optional<unsigned> perFrame = m_check.unsignedIn(m_perFrame, 1, MaxHold);
    if (!perFrame)
        return;
    const std::optional<unsigned> trailing = m_check.unsignedIn(m_trailing, 0, MaxHold);
    if (!trailing)
        return;
    m_holds = {*perFrame, *trailing};
    QDialog::accept();
}

} // namespace quillpad::insert
