#pragma once

#include "mimicor/display/DisplayProfile.h"
#include "mimicor/window/DisplayChoice.h"

#include <QDialog>
#include <QList>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mimicor::display {
class MimicorIni;
}
namespace platform {
class Prompter;
}

namespace mimicor::window {

class SizeField;

// "Change Display": one of the displays listed in mimicor.ini, sized and coloured by the user
// where the entry leaves it open. OK saves the display as the one chosen (and lists it when
// its name is new) and closes; the window then shows it. Modal.
class ChangeDisplayDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char Title[] = "Change Display";

    // `currentTitle`: the display shown now, selected when it is listed.
    ChangeDisplayDialog(display::MimicorIni &ini, platform::Prompter &prompter, const QString &currentTitle,
                        QWidget *parent = nullptr);

    // The display to show, after OK.
    const std::optional<display::DisplayProfile> &chosen() const { return m_chosen; }

    void accept() override;

private:
    void showEntry(int index);
    DisplayChoice::Colors colors() const;
    bool listed(const QString &name) const;

    display::MimicorIni &m_ini;
    platform::Prompter &m_prompter;
    QList<display::DisplayProfile> m_entries;
    std::optional<display::DisplayProfile> m_chosen;

    QComboBox *m_display;
    QLabel *m_columnsLabel;
    SizeField *m_columns;
    SizeField *m_rows;
    QButtonGroup *m_colors;
    QRadioButton *m_single;
    QRadioButton *m_three;
    QRadioButton *m_eight;
    QRadioButton *m_full;
    QPushButton *m_ok;
};

} // namespace mimicor::window
