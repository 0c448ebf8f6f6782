#pragma once

#include "venuebook/groups/TransmitScope.h"

#include <QDialog>

class QButtonGroup;

namespace venuebook::dialogs {

// "Transmit": which sites a transmission covers. It opens on `preset`
// (groups::TransmitScopes::preset of the site list) and offers only the scopes that preset
// allows; scope() is the choice when it ends with OK.
class TransmitDialog : public QDialog {
    Q_OBJECT
public:
    explicit TransmitDialog(groups::TransmitScope preset, QWidget *parent = nullptr);

    groups::TransmitScope scope() const;

private:
    QButtonGroup *m_choices;
};

} // namespace venuebook::dialogs
