#pragma once

#include "venuebook/siteforms/SitePage.h"
#include "venuebook/sites/DeviceKind.h"
#include "venuebook/sites/SitePageValues.h"

#include "suite/profile/VenuebookReading.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace venuebook::siteforms {

// "Site Info": the name, compatibility level, connection device and what the device needs (a
// phone number, IP address or queue name, a cap code). The device list and the device kinds
// come from `profile`; `siteEntries` are the sites for the name check (none: no check).
class SiteInfoPage : public SitePage {
    Q_OBJECT
public:
    SiteInfoPage(const sites::SiteInfoValues &values, suite::profile::VenuebookReading profile,
                 std::optional<QList<document::SiteListEntry>> siteEntries, platform::Prompter &prompter,
                 QWidget *parent = nullptr);

    sites::SiteInfoValues values() const;
    int level() const;
    // The kind of the device chosen.
    const sites::DeviceKind &deviceKind() const { return m_kind; }

    bool leave() override;

private:
    void applyDeviceStates();
    void deviceChosen();
    void levelChosen();

    suite::profile::VenuebookReading m_profile;
    std::optional<QList<document::SiteListEntry>> m_siteEntries;
    QString m_openedName;
    QString m_openedDevice;
    sites::DeviceKind m_kind;

    QLineEdit *m_name;
    QComboBox *m_level;
    QCheckBox *m_fullColour;
    QCheckBox *m_editorTransmit;
    QComboBox *m_device;
    QLabel *m_phoneLabel;
    QLineEdit *m_phone;
    QLabel *m_capCodeLabel;
    QLineEdit *m_capCode;
    QCheckBox *m_errorCheck;
};

} // namespace venuebook::siteforms
