#pragma once

#include "venuebook/siteforms/SiteEditorServices.h"
#include "venuebook/siteforms/SitePage.h"
#include "venuebook/sites/SitePageValues.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace venuebook::siteforms {

// "Sign Info": the signs' address list, the counter, automode and tune files, the tone on
// receipt and the extended memory. `level` gives the compatibility level the Site Info page
// shows; `chooseFile` is the file dialog with its "None" button.
class SignInfoPage : public SitePage {
    Q_OBJECT
public:
    SignInfoPage(const sites::SignInfoValues &values, std::function<int()> level,
                 std::function<FileChoice(const schedules::NoneFileChoice::Kind &)> chooseFile,
                 platform::Prompter &prompter, QWidget *parent = nullptr);

    sites::SignInfoValues values() const;

    void activate() override;
    bool leave() override;

private:
    void applyStates();
    void toneChosen(int toneType);
    void chooseInto(QLineEdit *field, const schedules::NoneFileChoice::Kind &kind);

    std::function<int()> m_level;
    std::function<FileChoice(const schedules::NoneFileChoice::Kind &)> m_chooseFile;
    bool m_opened = false;

    QLineEdit *m_addressList;
    QPushButton *m_counterButton;
    QLineEdit *m_counterFile;
    QPushButton *m_automodeButton;
    QLineEdit *m_automodeFile;
    QPushButton *m_tuneButton;
    QLineEdit *m_tuneFile;
    QButtonGroup *m_tone;
    QLineEdit *m_duration;
    QLineEdit *m_repeat;
    QCheckBox *m_extendedMemory;
};

} // namespace venuebook::siteforms
