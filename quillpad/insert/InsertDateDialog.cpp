#include "quillpad/insert/InsertDateDialog.h"

#include "platform/Clock.h"
#include "quillpad/insert/DateText.h"
#include "quillpad/insert/DialogLayout.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillpad::insert {

InsertDateDialog::InsertDateDialog(int format, const platform::Clock &clock, QWidget *parent)
    : QDialog(parent), m_clock(clock), m_formats(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Insert Date"));
    auto *formatGroup = new QGroupBox(QStringLiteral("Date Format"), this);
    auto *formatLayout = new QVBoxLayout(formatGroup);
    for (int i = 0; i < DateText::FormatCount; ++i) {
        auto *button = new QRadioButton(DateText::formatName(i), formatGroup);
        button->setObjectName(QStringLiteral("format%1").arg(i));
        m_formats->addButton(button, i);
        formatLayout->addWidget(button);
    }
    m_formats->button(format >= 0 && format < DateText::FormatCount ? format : 0)->setChecked(true);

    auto *sampleGroup = new QGroupBox(QStringLiteral("Sample"), this);
    m_sample = new QLabel(sampleGroup);
    m_sample->setObjectName(QStringLiteral("sample"));
    auto *sampleLayout = new QVBoxLayout(sampleGroup);
    sampleLayout->addWidget(m_sample);
    connect(m_formats, &QButtonGroup::idClicked, this, &InsertDateDialog::showSample);
    showSample();

    DialogLayout::stack(*this, {formatGroup, sampleGroup});
}

int InsertDateDialog::chosenFormat() const
{
    return std::max(m_formats->checkedId(), 0);
}

QString InsertDateDialog::sampleText() const
{
    return m_sample->text();
}

void InsertDateDialog::showSample()
{
    m_sample->setText(DateText::sample(m_clock.now().date(), chosenFormat()));
}

} // namespace quillpad::insert
