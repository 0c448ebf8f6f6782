#pragma once

#include "quillpad/settings/CustomizeChoice.h"

#include <QDialog>
#include <QList>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class Prompter;
}

namespace quillpad::settings::forms {

// "Customize": the sign series whose commands the editor offers, the icon style and the tab
// width of the active message. It only gathers the choice; the caller applies it.
class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinTabWidth = 1;
    static constexpr int MaxTabWidth = 100;

    // What the dialog opens with.
    struct Opening {
        QList<SeriesEntry> series;     // of Edseries.ini, in key order
        QString seriesName;            // [Settings] "SeriesName"
        icons::IconStyle style = icons::IconStyle::Pictures;
        int tabWidth = 0;              // the active message's
        QString messageTitle;          // the program's title, for its message boxes
    };

    CustomizeDialog(Opening opening, platform::Prompter &prompter, QWidget *parent = nullptr);

    // The choice once OK has been accepted; nothing before, or after Cancel.
    const std::optional<CustomizeChoice> &choice() const { return m_choice; }

    void accept() override;

private:
    // The tab width typed, or nothing after telling the user why it will not do.
    std::optional<int> typedTabWidth();

    Opening m_opening;
    platform::Prompter &m_prompter;
    QComboBox *m_series = nullptr;
    QButtonGroup *m_styles = nullptr;
    QLineEdit *m_tabWidth = nullptr;
    QPushButton *m_ok = nullptr;
    std::optional<CustomizeChoice> m_choice;
};

} // namespace quillpad::settings::forms
