#include "kickstand/forms/KickstandWizard.h"

#include "kickstand/forms/frmKickstand.h"
#include "kickstand/forms/frmModemSettings.h"
#include "kickstand/forms/frmSerialSettings.h"
#include "kickstand/forms/frmSignType.h"
#include "kickstand/forms/frmTCPIPSettings.h"
#include "kickstand/setup/FieldCheck.h"
#include "kickstand/setup/FinishSequence.h"
#include "kickstand/setup/SetupFailure.h"
#include "kickstand/setup/SetupFiles.h"
#include "kickstand/setup/SignTypes.h"

#include "platform/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kickstand::forms {

using platform::Prompter;

namespace {

const QString title()
{
    return QString::fromLatin1(setup::WizardTitle);
}

void bringForward(QWidget *page)
{
    page->show();
    page->raise();
    page->activateWindow();
}

} // namespace

KickstandWizard::KickstandWizard(setup::KickstandContext &context, setup::SeriesTable table)
    : m_context(context)
    , m_table(std::move(table))
{
}

KickstandWizard::~KickstandWizard() = default;

bool KickstandWizard::start()
{
    if (setup::siteDatabaseExists())
        return false;
    const auto answer = m_context.prompter.message(
        QStringLiteral("Would you like to use the Site Setup Wizard to create your first sign connection?"),
        Prompter::Buttons::YesNo, Prompter::Icon::Question, title());
    if (answer != Prompter::Answer::Yes)
        return false;
    m_first = std::make_unique<frmKickstand>();
    connect(m_first->cmdNext, &QPushButton::clicked, this, &KickstandWizard::next);
    connect(m_first->cmdCancel, &QPushButton::clicked, this, &KickstandWizard::closeAll);
    m_first->show();
    return true;
}

void KickstandWizard::next()
{
    if (const auto method = m_first->method())
        showSettingsPage(*method);
}

void KickstandWizard::showSettingsPage(setup::Method method)
{
    m_method = method;
    WizardPage *page = nullptr;
    QPushButton *forward = nullptr;
    switch (method) {
    case setup::Method::Serial:
        m_serial = std::make_unique<frmSerialSettings>();
        page = m_serial.get();
        forward = m_serial->cmdNext;
        break;
    case setup::Method::Modem:
        m_modem = std::make_unique<frmModemSettings>();
        page = m_modem.get();
        forward = m_modem->cmdNext;
        break;
    case setup::Method::Tcpip:
        m_tcpip = std::make_unique<frmTCPIPSettings>();
        page = m_tcpip.get();
        forward = m_tcpip->cmdNext;
        break;
    }
    connect(page->cmdBack, &QPushButton::clicked, this, &KickstandWizard::leaveSettingsPage);
    connect(page->cmdCancel, &QPushButton::clicked, this, &KickstandWizard::closeAll);
    connect(forward, &QPushButton::clicked, this, [this] {
        if (settingsAccepted())
            showSignTypePage();
    });
    bringForward(page);
}

QWidget *KickstandWizard::settingsPage() const
{
    switch (m_method) {
    case setup::Method::Serial:
        return m_serial.get();
    case setup::Method::Modem:
        return m_modem.get();
    case setup::Method::Tcpip:
        return m_tcpip.get();
    }
    return nullptr;
}

void KickstandWizard::leaveSettingsPage()
{
    // Deleted later: the click that asked for it is still being delivered to its button.
    if (m_serial)
        m_serial.release()->deleteLater();
    if (m_modem)
        m_modem.release()->deleteLater();
    if (m_tcpip)
        m_tcpip.release()->deleteLater();
    bringForward(m_first.get());
}

bool KickstandWizard::settingsAccepted()
{
    std::optional<QString> refusal;
    QLineEdit *focus = nullptr;
    if (m_method == setup::Method::Modem) {
        refusal = setup::modemRefusal(m_modem->txtPhoneNumber->text(), m_modem->txtDialingPrefix->text(),
                                      m_modem->txtInitString->text());
        // The box to put right: the first of them that the check refuses.
        if (refusal) {
            if (setup::modemRefusal(m_modem->txtPhoneNumber->text(), {}, {}))
                focus = m_modem->txtPhoneNumber;
            else if (setup::profileValueRefusal({}, m_modem->txtDialingPrefix->text()))
                focus = m_modem->txtDialingPrefix;
            else
                focus = m_modem->txtInitString;
        }
    } else if (m_method == setup::Method::Tcpip) {
        refusal = setup::tcpipRefusal(m_tcpip->txtIPAddress->text(), m_tcpip->txtPort->text());
        if (refusal)
            focus = setup::tcpipRefusal(m_tcpip->txtIPAddress->text(), {}) ? m_tcpip->txtIPAddress : m_tcpip->txtPort;
    }
    if (!refusal)
        return true;
    m_context.prompter.message(*refusal, Prompter::Buttons::Ok, Prompter::Icon::Information, title());
    focus->setFocus();
    return false;
}

void KickstandWizard::showSignTypePage()
{
    m_signType = std::make_unique<frmSignType>();
    connect(m_signType->cmdBack, &QPushButton::clicked, this, &KickstandWizard::leaveSignTypePage);
    connect(m_signType->cmdCancel, &QPushButton::clicked, this, &KickstandWizard::closeAll);
    connect(m_signType->cmdFinish, &QPushButton::clicked, this, &KickstandWizard::finish);
    bringForward(m_signType.get());
    const auto types = setup::readSignTypes();
    if (const auto *failure = std::get_if<setup::SetupFailure>(&types)) {
        setup::reportFailure(m_context.prompter, QString::fromLatin1(setup::ReadInSignTypesStep), *failure);
        m_signType->setSignTypes({});
    } else {
        m_signType->setSignTypes(setup::typesThatFinish(std::get<QStringList>(types), m_table));
    }
}

void KickstandWizard::leaveSignTypePage()
{
    m_signType.release()->deleteLater();
    bringForward(settingsPage());
}

setup::WizardChoices KickstandWizard::choices() const
{
    setup::WizardChoices chosen;
    chosen.method = m_method;
    if (m_serial) {
        chosen.comPort = m_serial->lists()->cboComPort->currentText();
        chosen.baudRate = m_serial->lists()->cboBaudRate->currentText();
        chosen.dataFormat = m_serial->lists()->cboDataFormat->currentText();
    }
    if (m_modem) {
        chosen.comPort = m_modem->lists()->cboComPort->currentText();
        chosen.baudRate = m_modem->lists()->cboBaudRate->currentText();
        chosen.dataFormat = m_modem->lists()->cboDataFormat->currentText();
        chosen.phoneNumber = m_modem->txtPhoneNumber->text();
        chosen.dialingPrefix = m_modem->txtDialingPrefix->text();
        chosen.initString = m_modem->txtInitString->text();
    }
    if (m_tcpip) {
        chosen.ipAddress = m_tcpip->txtIPAddress->text();
        chosen.port = m_tcpip->txtPort->text();
    }
    chosen.signType = m_signType->cboSignType->currentText();
    chosen.colsChars = m_signType->cboColsChars->currentText();
    chosen.rows = m_signType->cboRows->currentText();
    chosen.multiColor = m_signType->optMultiColor->isChecked();
    return chosen;
}

void KickstandWizard::finish()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QPushButton *button : {m_signType->cmdBack, m_signType->cmdFinish, m_signType->cmdCancel})
        button->setEnabled(false);
    setup::runFinish(m_context, choices(), m_table);
    QApplication::restoreOverrideCursor();
    closeAll();
}

void KickstandWizard::closeAll()
{
    for (QWidget *page : std::initializer_list<QWidget *>{m_signType.get(), m_serial.get(), m_modem.get(),
                                                          m_tcpip.get(), m_first.get()}) {
        if (page)
            page->close();
    }
    emit ended();
}

} // namespace kickstand::forms
