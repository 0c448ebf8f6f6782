#pragma once

#include "venuebook/siteforms/SitePage.h"
#include "venuebook/sites/MemoryConfigChoice.h"
#include "venuebook/sites/SitePageValues.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace venuebook::siteforms {

// "Advanced": time zone, temperature offset, send times, photocell, brightness and dimming,
// the memory configuration and the ticker site option. `level` gives the compatibility level
// the Site Info page shows.
class AdvancedPage : public SitePage {
    Q_OBJECT
public:
    AdvancedPage(const sites::AdvancedValues &values, std::function<int()> level, platform::Prompter &prompter,
                 QWidget *parent = nullptr);

    sites::AdvancedValues values() const;

    void activate() override;
    bool leave() override;

private:
    void applyLevel();
    void applySendTimes();
    void applyDimOff();
    void showChoice();
    QByteArray shownConfiguration() const;

    std::function<int()> m_level;
    sites::MemoryConfigChoice m_choice;

    QComboBox *m_timeZone;
    QComboBox *m_temperature;
    QCheckBox *m_useSendTimes;
    QComboBox *m_sendAfter;
    QComboBox *m_sendBefore;
    QCheckBox *m_photocell;
    QLabel *m_brightnessLabel;
    QComboBox *m_brightness;
    QLabel *m_dimOnLabel;
    QComboBox *m_dimOn;
    QLabel *m_dimOffLabel;
    QComboBox *m_dimOff;
    QCheckBox *m_fixedPartitions;
    std::array<QCheckBox *, sites::MemoryConfiguration::StringBoxCount> m_stringBoxes{};
    QLabel *m_keyboardFileSizeLabel;
    QLineEdit *m_keyboardFileSize;
    QLabel *m_configurationLabel;
    QLineEdit *m_configuration;
    QCheckBox *m_tickerSite;
};

} // namespace venuebook::siteforms
