#include "quillpad/insert/SnippetCaptureDialog.h"

#include "quillpad/insert/DialogLayout.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillpad::insert {

SnippetCaptureDialog::SnippetCaptureDialog(const Filled &filled, QWidget *parent)
    : QDialog(parent), m_snippets(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Snippet Capture"));
    auto *group = new QGroupBox(QStringLiteral("Snippet to Fill/Replace"), this);
    auto *groupLayout = new QVBoxLayout(group);
    for (int number = 1; number <= Count; ++number) {
        const bool isFilled = filled[std::size_t(number - 1)];
        auto *button = new QRadioButton(
            (isFilled ? QStringLiteral("Snippet %1 - Filled") : QStringLiteral("Snippet %1 - Empty")).arg(number), group);
        button->setObjectName(QStringLiteral("snippet%1").arg(number));
        m_snippets->addButton(button, number);
        groupLayout->addWidget(button);
    }
    const auto firstEmpty = std::find(filled.begin(), filled.end(), false);
    m_snippets->button(firstEmpty == filled.end() ? 1 : int(firstEmpty - filled.begin()) + 1)->setChecked(true);

    DialogLayout::stack(*this, {group});
}

int SnippetCaptureDialog::chosenNumber() const
{
    return std::max(m_snippets->checkedId(), 1);
}

std::optional<int> SnippetCaptureDialog::ask(const Filled &filled, QWidget *parent)
{
    SnippetCaptureDialog dialog(filled, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenNumber();
}

} // namespace quillpad::insert
