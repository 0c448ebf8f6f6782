#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace platform {
class Prompter;
}

namespace suite::profile {
class DeviceUsers;
class ProfileResult;
class VenuebookProfile;
} // namespace suite::profile

namespace venuebook::devices {

// "Connection Device Editor": the connection devices of the site manager's profile, with the
// default device; Add, Edit, Remove, Rename, Make Default and Custom. It does not close while
// several devices are listed and none is the default.
class DeviceEditorDialog : public QDialog {
    Q_OBJECT
public:
    // `users` are the sites of the site database, which Remove and Rename look at; Add offers
    // the devices of the drivers.ini shipped in `programFolder` unless the install folder has
    // its own.
    DeviceEditorDialog(suite::profile::VenuebookProfile &profile, suite::profile::DeviceUsers &users,
                       platform::Prompter &prompter, const QString &programFolder, QWidget *parent = nullptr);
    ~DeviceEditorDialog() override;

    // OK, Cancel, Escape and the close box all end here: the default device check first.
    void done(int result) override;

private:
    void add();
    void edit();
    void remove();
    void rename();
    void makeDefault();
    void custom();

    // Setup for the device; OK rewrites its section.
    void setUp(const QString &name);
    // The device selected in the list; empty, after telling the user so, when there is none.
    QString selectedOrTell();
    bool confirm(const QString &question);
    // Shows the result's texts; whether it was done.
    bool tellResult(const suite::profile::ProfileResult &result);
    // The list and the default device as the profile has them now, `selected` selected.
    void refresh(const QString &selected = {});

    suite::profile::VenuebookProfile &m_profile;
    suite::profile::DeviceUsers &m_users;
    platform::Prompter &m_prompter;
    QString m_programFolder;

    QLabel *m_default;
    QListWidget *m_devices;
};

} // namespace venuebook::devices
