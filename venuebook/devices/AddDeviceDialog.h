#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace venuebook::devices {

// "Add Connection Device": the predefined devices to choose from, sorted; several may be
// chosen.
class AddDeviceDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddDeviceDialog(const QStringList &predefined, QWidget *parent = nullptr);

    // The chosen devices, in the order of the list.
    QStringList selected() const;

private:
    QListWidget *m_devices;
};

} // namespace venuebook::devices
