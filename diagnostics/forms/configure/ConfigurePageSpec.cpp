#include "diagnostics/forms/configure/ConfigurePageSpec.h"

namespace diagnostics::forms {

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

FieldSpec ListField(const char *labelName, const char *caption, const char *name, QStringList entries)
{
    FieldSpec field;
    field.kind = FieldSpec::Kind::List;
    field.labelName = labelName;
    field.caption = latin(caption);
    field.name = name;
    field.entries = std::move(entries);
    return field;
}

FieldSpec TextField(const char *labelName, const char *caption, const char *name, const char *text, int maxLength)
{
    FieldSpec field;
    field.kind = FieldSpec::Kind::Text;
    field.labelName = labelName;
    field.caption = latin(caption);
    field.name = name;
    field.text = latin(text);
    field.maxLength = maxLength;
    return field;
}

FieldSpec CheckField(const char *name, const char *caption, const char *toolTip, bool checked)
{
    FieldSpec field;
    field.kind = FieldSpec::Kind::Check;
    field.name = name;
    field.caption = latin(caption);
    field.toolTip = latin(toolTip);
    field.preset = checked;
    return field;
}

FieldSpec SubOptionField(const char *name, const char *caption, bool selected, const char *box, const char *boxText,
                         int maxLength)
{
    FieldSpec field;
    field.kind = FieldSpec::Kind::SubOption;
    field.name = name;
    field.caption = latin(caption);
    field.preset = selected;
    field.box = box;
    field.text = latin(boxText);
    field.maxLength = maxLength;
    return field;
}

FieldSpec DigitPairField(const char *labelName, const char *caption, const char *first, const char *second,
                         const char *display, const char *displayText, const char *prefix)
{
    FieldSpec field;
    field.kind = FieldSpec::Kind::DigitPair;
    field.labelName = labelName;
    field.caption = latin(caption);
    field.name = first;
    field.second = second;
    field.display = display;
    field.text = latin(displayText);
    field.prefix = latin(prefix);
    return field;
}

FieldSpec RegisterField(const char *name, const char *caption, const char *toolTip, const char *frame,
                        std::vector<FieldSpec> fields, int columns)
{
    FieldSpec field;
    field.kind = FieldSpec::Kind::Register;
    field.name = name;
    field.caption = latin(caption);
    field.toolTip = latin(toolTip);
    field.frame = frame;
    field.fields = std::move(fields);
    field.columns = columns;
    return field;
}

CommandSpec CommandOf(const char *option, const char *caption, const char *toolTip, int index, const char *frame,
                      std::vector<FieldSpec> fields)
{
    CommandSpec made;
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
