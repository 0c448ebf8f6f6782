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

QWidget *ConfigurePageBuilder::build(const PageSpec &spec)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *notice = named(new QLabel(spec.notice, page), spec.heading, spec.headingIndex);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->setWordWrap(true);
    layout->addWidget(notice);
    auto *columns = new QHBoxLayout;
    for (const std::vector<CommandSpec> &column : spec.columns) {
        auto *grid = new QGridLayout;
        int row = 0;
        for (const CommandSpec &each : column)
            row = addCommand(grid, row, each, page);
        grid->setRowStretch(row, 1);
        columns->addLayout(grid);
    }
    layout->addLayout(columns, 1);
    return page;
}

// Places a command from `row` on; gives the row after it.
int ConfigurePageBuilder::addCommand(QGridLayout *grid, int row, const CommandSpec &spec, QWidget *page)
{
    if (spec.option) {
        auto *option = named(new QRadioButton(spec.caption, page), spec.option, spec.index);
        option->setToolTip(spec.toolTip);
        option->setAutoExclusive(false);
        m_commands->addButton(option);
        if (spec.frameBelow)
            grid->addWidget(option, row++, 0, 1, 2);
        else
            grid->addWidget(option, row, 0, Qt::AlignTop);
    }
    QWidget *inputs = nullptr;
    if (spec.frame) {
        auto *frame = named(new QGroupBox(spec.frameTitle, page), spec.frame, spec.index);
        addFields(new QGridLayout(frame), spec.fields, spec.columns, spec.index, frame);
        inputs = frame;
    } else if (!spec.fields.empty()) {
        inputs = new QWidget(page);
        auto *fields = new QGridLayout(inputs);
        fields->setContentsMargins(0, 0, 0, 0);
        addFields(fields, spec.fields, spec.columns, spec.index, inputs);
    }
    if (inputs) {
        if (spec.frameBelow || !spec.option) {
            auto *indented = new QHBoxLayout;
            indented->addSpacing(spec.option ? 20 : 0);
            indented->addWidget(inputs, 1);
            grid->addLayout(indented, row, 0, 1, 2);
        } else {
            grid->addWidget(inputs, row, 1);
        }
    }
    return row + 1;
}

void ConfigurePageBuilder::addFields(QGridLayout *grid, const std::vector<FieldSpec> &fields, int columns, int index,
                                     QWidget *frame)
{
    QButtonGroup *subOptions = nullptr;
    for (size_t at = 0; at < fields.size(); ++at) {
        const FieldSpec &field = fields[at];
        const int row = int(at) / columns;
        const int column = (int(at) % columns) * 2;
        if (field.labelName) {
            grid->addWidget(named(new QLabel(field.caption, frame), field.labelName, index), row, column);
        }
        auto *line = new QHBoxLayout;
        switch (field.kind) {
        case FieldSpec::Kind::List: line->addWidget(listOf(field.name, index, field.entries, frame)); break;
        case FieldSpec::Kind::Text: line->addWidget(textBox(field, field.name, index, frame)); break;
        case FieldSpec::Kind::Check: {
            auto *box = named(new QCheckBox(field.caption, frame), field.name, index);
            box->setToolTip(field.toolTip);
            box->setChecked(field.preset);
            line->addWidget(box);
            break;
        }
        case FieldSpec::Kind::SubOption: {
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
        case FieldSpec::Kind::DigitPair: {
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
        case FieldSpec::Kind::Register: {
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

QLineEdit *ConfigurePageBuilder::textBox(const FieldSpec &field, const char *name, int index, QWidget *frame)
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
    return box;
}

} // namespace diagnostics::forms
