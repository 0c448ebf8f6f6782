#include "diagnostics/forms/configure/ConfigurePageBuilder.h"

#include "diagnostics/forms/configure/ConfigureInputs.h"
#include "diagnostics/forms/configure/ConfigureLists.h"
#include "diagnostics/forms/configure/ConfigureWidgets.h"
#include "diagnostics/forms/widgets/KeyFilter.h"

#include "diagnostics/configure/ConfigureControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

template <typename Widget>
Widget *ConfigurePageBuilder::named(Widget *widget, const char *name, int index)
{
    widget->setObjectName(ControlName(name, index));
    m_widgets.add(widget);
    return widget;
}

QWidget *ConfigurePageBuilder::build(const PageLayout &tabLayout)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *notice = named(new QLabel(tabLayout.notice, page), tabLayout.heading, tabLayout.headingIndex);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->setWordWrap(true);
    layout->addWidget(notice);
    auto *columns = new QHBoxLayout;
    for (const std::vector<CommandLayout> &column : tabLayout.columns) {
        auto *grid = new QGridLayout;
        int row = 0;
        for (const CommandLayout &each : column)
            row = addCommand(grid, row, each, page);
        grid->setRowStretch(row, 1);
        columns->addLayout(grid);
    }
    layout->addLayout(columns, 1);
    return page;
}

// Places a command from `row` on; gives the row after it.
int ConfigurePageBuilder::addCommand(QGridLayout *grid, int row, const CommandLayout &command, QWidget *page)
{
    if (command.option) {
        auto *option = named(new QRadioButton(command.caption, page), command.option, command.index);
        option->setToolTip(command.toolTip);
        option->setAutoExclusive(false);
        m_commands->addButton(option);
        if (command.frameBelow)
            grid->addWidget(option, row++, 0, 1, 2);
        else
            grid->addWidget(option, row, 0, Qt::AlignTop);
    }
    QWidget *inputs = nullptr;
    if (command.frame) {
        auto *frame = named(new QGroupBox(command.frameTitle, page), command.frame, command.index);
        addFields(new QGridLayout(frame), command.fields, command.columns, command.index, frame);
        inputs = frame;
    } else if (!command.fields.empty()) {
        inputs = new QWidget(page);
        auto *fields = new QGridLayout(inputs);
        fields->setContentsMargins(0, 0, 0, 0);
        addFields(fields, command.fields, command.columns, command.index, inputs);
    }
    if (inputs) {
        if (command.frameBelow || !command.option) {
            auto *indented = new QHBoxLayout;
            indented->addSpacing(command.option ? 20 : 0);
            indented->addWidget(inputs, 1);
            grid->addLayout(indented, row, 0, 1, 2);
        } else {
            grid->addWidget(inputs, row, 1);
        }
    }
    return row + 1;
}

void ConfigurePageBuilder::addFields(QGridLayout *grid, const std::vector<FieldLayout> &fields, int columns, int index,
                                     QWidget *frame)
{
    QButtonGroup *subOptions = nullptr;
    for (size_t at = 0; at < fields.size(); ++at) {
        const FieldLayout &field = fields[at];
        const int row = int(at) / columns;
        const int column = (int(at) % columns) * 2;
        if (field.labelName) {
            grid->addWidget(named(new QLabel(field.caption, frame), field.labelName, index), row, column);
        }
        auto *line = new QHBoxLayout;
        switch (field.kind) {
        case FieldLayout::Kind::List: line->addWidget(listOf(field.name, index, field.entries, frame)); break;
        case FieldLayout::Kind::Text: line->addWidget(textBox(field, field.name, index, frame)); break;
        case FieldLayout::Kind::Check: {
            auto *box = named(new QCheckBox(field.caption, frame), field.name, index);
            box->setToolTip(field.toolTip);
            box->setChecked(field.preset);
            line->addWidget(box);
            break;
        }
        case FieldLayout::Kind::SubOption: {
            auto *option = named(new QRadioButton(field.caption, frame), field.name, index);
            if (!subOptions)
                subOptions = new QButtonGroup(frame);
            subOptions->addButton(option);
            option->setChecked(field.preset);
            line->addWidget(option);
            if (field.box)
                line->addWidget(textBox(field, field.box, index, frame));
            break;
        }
        case FieldLayout::Kind::DigitPair: {
            QComboBox *first = listOf(field.name, index, lists::Digits(), frame);
            QComboBox *second = listOf(field.second, index, lists::Digits(), frame);
            auto *display = named(new QLabel(field.text, frame), field.display, index);
            if (field.prefix.isEmpty())
                display->setAlignment(Qt::AlignCenter);
            ShowDigitPair(first, second, display, field.prefix);
            line->addWidget(first);
            line->addWidget(second);
            line->addWidget(display, 1);
            break;
        }
        case FieldLayout::Kind::Register: {
            auto *box = named(new QCheckBox(field.caption, frame), field.name, index);
            box->setToolTip(field.toolTip);
            line->addWidget(box);
            auto *inner = named(new QGroupBox(frame), field.frame, index);
            addFields(new QGridLayout(inner), field.fields, field.columns, index, inner);
            grid->addWidget(box, row, column, Qt::AlignTop);
            grid->addWidget(inner, row, column + 1);
            delete line;
            continue;
        }
        }
        line->addStretch(1);
        if (field.labelName)
            grid->addLayout(line, row, column + 1);
        else
            grid->addLayout(line, row, column, 1, 2);
    }
}

QComboBox *ConfigurePageBuilder::listOf(const char *name, int index, const QStringList &entries, QWidget *frame)
{
    auto *list = named(new QComboBox(frame), name, index);
    list->setEditable(false);
    for (int entry = 0; entry < entries.size(); ++entry)
        list->addItem(entries[entry], entry);
    list->setCurrentIndex(-1);
    return list;
}

QLineEdit *ConfigurePageBuilder::textBox(const FieldLayout &field, const char *name, int index, QWidget *frame)
{
    auto *box = named(new QLineEdit(frame), name, index);
    if (field.maxLength > 0)
        box->setMaxLength(field.maxLength);
    box->setText(field.text);
    if (field.colorValue) {
        KeyFilter::install(box, IsColorValueCharacter);
        // They show the values loaded from the file; nothing makes them editable.
        box->setEnabled(false);
    }
    if (qstrcmp(name, "txtTemp") == 0)
        KeyFilter::install(box, IsTemperatureCharacter);
    return box;
}

} // namespace diagnostics::forms
