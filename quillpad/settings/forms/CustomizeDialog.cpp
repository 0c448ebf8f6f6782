#include "quillpad/settings/forms/CustomizeDialog.h"

#include "platform/Prompter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillpad::settings::forms {

using icons::IconStyle;
using platform::Prompter;

CustomizeDialog::CustomizeDialog(Opening opening, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_opening(std::move(opening)), m_prompter(prompter)
{
    setObjectName(QStringLiteral("CustomizeDialog"));
    setWindowTitle(QStringLiteral("Customize"));

    m_series = new QComboBox(this);
    m_series->setObjectName(QStringLiteral("seriesList"));
    int chosen = -1;
    for (const SeriesEntry &series : std::as_const(m_opening.series)) {
        if (chosen < 0 && series.name == m_opening.seriesName)
            chosen = m_series->count();
        m_series->addItem(series.name);
    }
    m_series->setCurrentIndex(m_opening.series.isEmpty() ? -1 : std::max(chosen, 0));
    auto *seriesLabel = new QLabel(QStringLiteral("Show &menu items for:"), this);
    seriesLabel->setBuddy(m_series);

    auto *styleGroup = new QGroupBox(QStringLiteral("Icon Style"), this);
    auto *pictures = new QRadioButton(QStringLiteral("&Pictures"), styleGroup);
    pictures->setObjectName(QStringLiteral("picturesButton"));
    auto *text = new QRadioButton(QStringLiteral("&Text"), styleGroup);
    text->setObjectName(QStringLiteral("textButton"));
    m_styles = new QButtonGroup(this);
    m_styles->addButton(pictures, int(IconStyle::Pictures));
    m_styles->addButton(text, int(IconStyle::Text));
    if (QAbstractButton *current = m_styles->button(int(m_opening.style)))
        current->setChecked(true);
    auto *note =
        new QLabel(QStringLiteral("Save and reopen your messages to change the appearance of existing icons."), styleGroup);
    note->setWordWrap(true);
    auto *styleLayout = new QVBoxLayout(styleGroup);
    styleLayout->addWidget(pictures);
    styleLayout->addWidget(text);
    styleLayout->addWidget(note);

    m_tabWidth = new QLineEdit(QString::number(m_opening.tabWidth), this);
    m_tabWidth->setObjectName(QStringLiteral("tabWidthEdit"));
    auto *tabLabel = new QLabel(QStringLiteral("&Spaces to insert:"), this);
    tabLabel->setBuddy(m_tabWidth);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setEnabled(!m_opening.series.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &CustomizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CustomizeDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(seriesLabel, 0, 0);
    layout->addWidget(m_series, 0, 1);
    layout->addWidget(styleGroup, 1, 0, 1, 2);
    layout->addWidget(tabLabel, 2, 0);
    layout->addWidget(m_tabWidth, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
}

std::optional<int> CustomizeDialog::typedTabWidth()
{
    bool isNumber = false;
    const int width = m_tabWidth->text().trimmed().toInt(&isNumber);
    QString refusal;
    if (!isNumber)
        refusal = QStringLiteral("Please enter an integer.");
    else if (width < MinTabWidth || width > MaxTabWidth)
        refusal = QStringLiteral("Please enter an integer between %1 and %2.").arg(MinTabWidth).arg(MaxTabWidth);
    if (refusal.isEmpty())
        return width;
    m_prompter.message(refusal, Prompter::Buttons::Ok, Prompter::Icon::Exclamation, m_opening.messageTitle);
    m_tabWidth->setFocus();
    m_tabWidth->selectAll();
    return std::nullopt;
}

void CustomizeDialog::accept()
{
    const int index = m_series->currentIndex();
    if (index < 0 || index >= m_opening.series.size())
        return;
    const std::optional<int> tabWidth = typedTabWidth();
    if (!tabWidth)
        return;
    const int checked = m_styles->checkedId();
    CustomizeChoice choice;
    choice.series = m_opening.series[index];
    choice.previousStyle = m_opening.style;
    choice.style = checked < 0 ? m_opening.style : IconStyle(checked);
    choice.previousTabWidth = m_opening.tabWidth;
    choice.tabWidth = *tabWidth;
    m_choice = choice;
    QDialog::accept();
}

} // namespace quillpad::settings::forms
