#include "quillpad/commands/dialogs/LinePositionDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillpad::commands {

namespace {

constexpr std::array<const char *, 6> Captions{"&Fill", "&Middle", "&Top", "&Bottom", "&Left", "&Right"};

} // namespace

LinePositionDialog::LinePositionDialog(const LinePositionRequest &request, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(request.caption);
    auto *group = new QGroupBox(QStringLiteral("Line Position"), this);
    auto *groupLayout = new QVBoxLayout(group);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QRadioButton(QString::fromLatin1(Captions[i]), group);
        groupLayout->addWidget(m_buttons[i]);
    }
    button(LinePosition::Fill)->setChecked(true);
    button(LinePosition::Left)->setEnabled(request.leftAndRight);
    button(LinePosition::Right)->setEnabled(request.leftAndRight);
    if (request.scroll) {
        button(LinePosition::Fill)->setText(QStringLiteral("&Default"));
        for (LinePosition fixed : {LinePosition::Middle, LinePosition::Top, LinePosition::Bottom})
            button(fixed)->setEnabled(false);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

LinePosition LinePositionDialog::chosenPosition() const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return LinePosition(i);
    }
    return LinePosition::Fill;
}

std::optional<LinePosition> LinePositionDialog::ask(const LinePositionRequest &request, QWidget *parent)
{
    LinePositionDialog dialog(request, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenPosition();
}

} // namespace quillpad::commands
