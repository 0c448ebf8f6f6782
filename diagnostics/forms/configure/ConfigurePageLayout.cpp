#include "diagnostics/forms/configure/ConfigurePageLayout.h"

namespace diagnostics::forms {

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

FieldLayout ListField(const char *labelName, const char *caption, const char *name, QStringList entries)
{
    FieldLayout field;
    field.kind = FieldLayout::Kind::List;
    field.labelName = labelName;
    field.caption = latin(caption);
    field.name = name;
    field.entries = std::move(entries);
    return field;
}

FieldLayout TextField(const char *labelName, const char *caption, const char *name, const char *text, int maxLength)
{
    FieldLayout field;
    field.kind = FieldLayout::Kind::Text;
    field.labelName = labelName;
    field.caption = latin(caption);
    field.name = name;
    field.text = latin(text);
    field.maxLength = maxLength;
    return field;
}

FieldLayout CheckField(const char *name, const char *caption, const char *toolTip, bool checked)
{
    FieldLayout field;
    field.kind = FieldLayout::Kind::Check;
    field.name = name;
    field.caption = latin(caption);
    field.toolTip = latin(toolTip);
    field.preset = checked;
    return field;
}

FieldLayout SubOptionField(const char *name, const char *caption, bool selected, const char *box, const char *boxText,
                         int maxLength)
{
    FieldLayout field;
    field.kind = FieldLayout::Kind::SubOption;
    field.name = name;
    field.caption = latin(caption);
    field.preset = selected;
    field.box = box;
    field.text = latin(boxText);
    field.maxLength = maxLength;
    return field;
}

FieldLayout DigitPairField(const char *labelName, const char *caption, const char *first, const char *second,
                         const char *display, const char *displayText, const char *prefix)
{
    FieldLayout field;
    field.kind = FieldLayout::Kind::DigitPair;
    field.labelName = labelName;
    field.caption = latin(caption);
    field.name = first;
    field.second = second;
    field.display = display;
    field.text = latin(displayText);
    field.prefix = latin(prefix);
    return field;
}

FieldLayout RegisterField(const char *name, const char *caption, const char *toolTip, const char *frame,
                        std::vector<FieldLayout> fields, int columns)
{
    FieldLayout field;
    field.kind = FieldLayout::Kind::Register;
    field.name = name;
    field.caption = latin(caption);
    field.toolTip = latin(toolTip);
    field.frame = frame;
    field.fields = std::move(fields);
    field.columns = columns;
    return field;
}

CommandLayout CommandOf(const char *option, const char *caption, const char *toolTip, int index, const char *frame,
                      std::vector<FieldLayout> fields)
{
    CommandLayout made;
    made.option = option;
    made.caption = latin(caption);
    made.toolTip = latin(toolTip);
    made.index = index;
    made.frame = frame;
    made.fields = std::move(fields);
    return made;
}

// The Reconfigure Unit frame's registers and the reset box.

} // namespace diagnostics::forms
