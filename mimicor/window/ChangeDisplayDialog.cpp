#include "mimicor/window/ChangeDisplayDialog.h"

#include "mimicor/display/MimicorIni.h"
#include "mimicor/window/SimulatorInfo.h"
#include "mimicor/window/SizeField.h"

#include "platform/Prompter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mimicor::window {

using DisplayChoice::Colors;

ChangeDisplayDialog::ChangeDisplayDialog(display::MimicorIni &ini, platform::Prompter &prompter,
                                         const QString &currentTitle, QWidget *parent)
    : QDialog(parent), m_ini(ini), m_prompter(prompter)
{
    setObjectName(QStringLiteral("ChangeDisplayDialog"));
    setWindowTitle(QString::fromLatin1(Title));
    setModal(true);

    m_display = new QComboBox(this);
    m_display->setObjectName(QStringLiteral("displayCombo"));
    auto *displayLabel = new QLabel(QStringLiteral("&Display:"), this);
    displayLabel->setBuddy(m_display);

    auto *size = new QGroupBox(QStringLiteral("Size"), this);
    m_columnsLabel = new QLabel(size);
    m_columnsLabel->setObjectName(QStringLiteral("columnsLabel"));
    m_columns = new SizeField(size);
    m_columns->setObjectName(QStringLiteral("columnsField"));
    m_columnsLabel->setBuddy(m_columns);
    auto *rowsLabel = new QLabel(QStringLiteral("&Rows:"), size);
    m_rows = new SizeField(size);
    m_rows->setObjectName(QStringLiteral("rowsField"));
    rowsLabel->setBuddy(m_rows);
    auto *sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(m_columnsLabel, 0, 0);
    sizeGrid->addWidget(m_columns, 0, 1);
    sizeGrid->addWidget(rowsLabel, 1, 0);
    sizeGrid->addWidget(m_rows, 1, 1);

    auto *colorBox = new QGroupBox(QStringLiteral("Colors"), this);
    m_colors = new QButtonGroup(this);
    auto radio = [&](const char *name, const char *caption, Colors colors) {
        auto *button = new QRadioButton(QString::fromLatin1(caption), colorBox);
        button->setObjectName(QString::fromLatin1(name));
        m_colors->addButton(button, int(colors));
        return button;
    };
    m_single = radio("singleButton", "&Single", Colors::Single);
    m_three = radio("threeButton", "&Three", Colors::Three);
    m_eight = radio("eightButton", "&Eight", Colors::Eight);
    m_full = radio("fullButton", "&Full", Colors::Full);
    auto *colorColumn = new QVBoxLayout(colorBox);
    for (QRadioButton *button : {m_single, m_three, m_eight, m_full})
        colorColumn->addWidget(button);

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangeDisplayDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChangeDisplayDialog::reject);

    auto *fields = new QGridLayout;
    fields->addWidget(displayLabel, 0, 0, 1, 2);
    fields->addWidget(m_display, 1, 0, 1, 2);
    fields->addWidget(size, 2, 0);
    fields->addWidget(colorBox, 2, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_entries = m_ini.read().displays();
    int selected = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        m_display->addItem(m_entries[i].title);
        if (selected < 0 && m_entries[i].title == currentTitle)
            selected = i;
    }
    selected = qMax(0, selected);
    connect(m_display, &QComboBox::currentIndexChanged, this, &ChangeDisplayDialog::showEntry);
    m_ok->setEnabled(!m_entries.isEmpty());
    if (!m_entries.isEmpty()) {
        m_display->setCurrentIndex(selected);
        showEntry(selected);
    }
}

void ChangeDisplayDialog::showEntry(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const DisplayChoice::EntryForm form = DisplayChoice::formOf(m_entries[index]);
    m_columnsLabel->setText(form.columnsLabel);
    m_columns->setValueText(form.columns);
    m_columns->setRange(form.columnsRange);
    m_rows->setValueText(form.rows);
    m_rows->setRange(form.rowsRange);
    m_colors->button(int(form.colors))->setChecked(true);
    m_columns->setEnabled(form.sizeEditable);
    m_rows->setEnabled(form.sizeEditable);
    m_single->setEnabled(form.sizeEditable);
    m_three->setEnabled(form.threeEnabled);
    m_eight->setEnabled(form.eightEnabled);
    m_full->setEnabled(form.fullEnabled);
}

Colors ChangeDisplayDialog::colors() const
{
    return Colors(m_colors->checkedId());
}

bool ChangeDisplayDialog::listed(const QString &name) const
{
    return m_display->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

void ChangeDisplayDialog::accept()
{
    const int index = m_display->currentIndex();
    if (index < 0 || index >= m_entries.size())
        return;
    const DisplayChoice::Choice choice =
        DisplayChoice::choose(m_entries[index], m_columns->valueText(), m_rows->valueText(), colors());
    if (!choice.display) {
        m_prompter.message(choice.message, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                           QString::fromLatin1(SimulatorInfo::ProgramName));
        m_columns->setFocus();
        return;
    }
    m_chosen = choice.display;
    m_ini.writeChosenDisplay(*m_chosen);
    if (!listed(m_chosen->title))
        m_ini.addDisplay(*m_chosen);
    QDialog::accept();
}

} // namespace mimicor::window
