#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;

namespace platform {
class Prompter;
}

namespace venuebook::devices {

// "Custom/Rename Connection Device": the name of a new or renamed connection device. OK takes
// only a name that no device of `listed` has (without regard to case) and that can name a
// device; otherwise it says why and stays open with the name selected.
class DeviceNameDialog : public QDialog {
    Q_OBJECT
public:
    DeviceNameDialog(QStringList listed, platform::Prompter &prompter, QWidget *parent = nullptr);

    QString name() const;
    void accept() override;

private:
    QStringList m_listed;
    platform::Prompter &m_prompter;
    QLineEdit *m_name;
};

} // namespace venuebook::devices
