#pragma once

#include <QDialog>

namespace platform {
class Prompter;
}

namespace suite::profile {
class DeviceUsers;
class VenuebookProfile;
} // namespace suite::profile

namespace venuebook::devices {

// "Connection Device Editor": the connection devices of the site manager's profile, with the
// default device; Add, Edit, Remove, Rename, Make Default and Custom. It does not close while
// several devices are listed and none is the default.
class DeviceEditorDialog : public QDialog {
    Q_OBJECT
public:
    // `users` are the sites of the site database, which Remove and Rename look at.
    DeviceEditorDialog(suite::profile::VenuebookProfile &profile, suite::profile::DeviceUsers &users,
                       platform::Prompter &prompter, QWidget *parent = nullptr);
    ~DeviceEditorDialog() override;
};

} // namespace venuebook::devices
