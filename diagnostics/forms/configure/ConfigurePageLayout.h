#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// How the configure dialog's tabs are designed: each tab's columns of commands, each
// command's option and frame of inputs.
namespace diagnostics::forms {

// One input of a command's frame, as designed. Names are those of the controls without the
// member's index, which the command gives them.
struct FieldLayout {
    enum class Kind { List, Text, Check, SubOption, DigitPair, Register };
    Kind kind = Kind::List;
    const char *name = nullptr;      // the control; a digit pair's first list; a register's check box
    QString caption;                 // the label before it, or the check box's or sub-option's own
    const char *labelName = nullptr; // that label, when there is one
    QStringList entries;             // a list's
    QString text;                    // a text box's; a digit pair's display at first
    int maxLength = 0;               // a text box's, 0 for none
    bool preset = false;             // a check box checked, a sub-option selected
    QString toolTip;
    bool colorValue = false;         // a text box of the custom colour table values
    const char *box = nullptr;       // the text box beside a sub-option
    const char *second = nullptr;    // a digit pair's second list
    const char *display = nullptr;   // and its display
    QString prefix;                  // what the display shows before the digits
    const char *frame = nullptr;     // a register's frame of inputs
    std::vector<FieldLayout> fields;   // its inputs
    int columns = 1;                 // how many inputs stand side by side
};

// A command: its option and the frame of its inputs. Without an option, the fields stand
// on the page by themselves.
struct CommandLayout {
    const char *option = nullptr;
    QString caption;
    QString toolTip;
    int index = -1;
    const char *frame = nullptr;
    QString frameTitle;
    std::vector<FieldLayout> fields;
    int columns = 1;
    bool frameBelow = false; // the frame under the option rather than beside it
};

struct PageLayout {
    QString caption;
    const char *heading;
    int headingIndex;
    QString notice;
    std::vector<std::vector<CommandLayout>> columns; // side by side
};

// The inputs, as the tables write them.
FieldLayout ListField(const char *labelName, const char *caption, const char *name, QStringList entries);
FieldLayout TextField(const char *labelName, const char *caption, const char *name, const char *text, int maxLength);
FieldLayout CheckField(const char *name, const char *caption, const char *toolTip = "", bool checked = false);
FieldLayout SubOptionField(const char *name, const char *caption, bool selected, const char *box = nullptr,
                         const char *boxText = "", int maxLength = 0);
FieldLayout DigitPairField(const char *labelName, const char *caption, const char *first, const char *second,
                         const char *display, const char *displayText, const char *prefix = "");
FieldLayout RegisterField(const char *name, const char *caption, const char *toolTip, const char *frame,
                        std::vector<FieldLayout> fields, int columns = 1);
CommandLayout CommandOf(const char *option, const char *caption, const char *toolTip, int index,
                      const char *frame = nullptr, std::vector<FieldLayout> fields = {});

} // namespace diagnostics::forms
