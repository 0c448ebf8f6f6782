#pragma once

#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/SeriesTable.h"
#include "kickstand/setup/WizardChoices.h"

#include <QObject>

#include <memory>

class QWidget;

namespace kickstand::forms {

class frmKickstand;
class frmModemSettings;
class frmSerialSettings;
class frmSignType;
class frmTCPIPSettings;

// The wizard's pages and the way between them. Every page opens over the ones before it; going
// back unloads the page left, so a page opened again shows its defaults.
class KickstandWizard : public QObject {
    Q_OBJECT
public:
    explicit KickstandWizard(setup::KickstandContext &context, setup::SeriesTable table);
    ~KickstandWizard() override;

    // The start check and the opening question; true when the first page is shown. With the
    // site database present, or after No, nothing is shown.
    bool start();

    frmKickstand *firstPage() const { return m_first.get(); }
    frmSerialSettings *serialPage() const { return m_serial.get(); }
    frmModemSettings *modemPage() const { return m_modem.get(); }
    frmTCPIPSettings *tcpipPage() const { return m_tcpip.get(); }
    frmSignType *signTypePage() const { return m_signType.get(); }

signals:
    void ended(); // every page is closed

private:
    void next();
    void showSettingsPage(setup::Method method);
    QWidget *settingsPage() const;
    void leaveSettingsPage();
    bool settingsAccepted();
    void showSignTypePage();
    void leaveSignTypePage();
    void finish();
    void closeAll();
    setup::WizardChoices choices() const;

    setup::KickstandContext &m_context;
    setup::SeriesTable m_table;
    setup::Method m_method = setup::Method::Serial;
    std::unique_ptr<frmKickstand> m_first;
    std::unique_ptr<frmSerialSettings> m_serial;
    std::unique_ptr<frmModemSettings> m_modem;
    std::unique_ptr<frmTCPIPSettings> m_tcpip;
    std::unique_ptr<frmSignType> m_signType;
};

} // namespace kickstand::forms
