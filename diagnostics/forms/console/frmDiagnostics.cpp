#include "diagnostics/forms/console/frmDiagnostics.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/widgets/Twips.h"
#include "diagnostics/forms/link/frmConfigureModem.h"
#include "diagnostics/forms/link/frmCustomCommands.h"
#include "diagnostics/forms/link/frmModemSettings.h"
#include "diagnostics/forms/link/frmSerialSettings.h"
#include "diagnostics/forms/link/frmTCPIPSettings.h"
#include "diagnostics/forms/actions/frmBroadcastMsg.h"
#include "diagnostics/forms/actions/frmLEDLampTest.h"
#include "diagnostics/forms/actions/frmReadInternalTemp.h"
#include "diagnostics/forms/actions/frmNetworkQuery.h"
#include "diagnostics/forms/actions/frmSelectAddresses.h"
#include "diagnostics/actions/AddressSelectionStore.h"
#include "diagnostics/forms/read/frmRead.h"
#include "diagnostics/forms/configure/frmConfigure.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/RunGuard.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Folders.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"
#include "platform/icons/ProgramIcon.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace diagnostics::forms {

using platform::Prompter;
namespace key = settings::key;
namespace section = settings::section;

namespace {

const QString ConnectToModem = QStringLiteral("Connect to &Modem");
const QString DisconnectModemCaption = QStringLiteral("&Disconnect Modem");
const QString Title = QStringLiteral("Diagnostics");

template <typename Widget>
Widget *placed(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

} // namespace

frmDiagnostics::frmDiagnostics(DiagnosticsContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_link(context.link)
{
    setObjectName(QStringLiteral("frmDiagnostics"));
    setWindowTitle(Title);
    setWindowIcon(platform::icons::programIcon(platform::icons::Program::Diagnostics));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(10500), px(7710));
    setFont(windowFont());
    buildControls();

    m_context.mainResults = &m_results;
    m_context.tickDisableLog = [this] { chkDisableLog->setChecked(true); };
    m_context.mainButtons = this;
    m_runWindow = [](QDialog &window) { window.exec(); };
    connect(&m_link, &SignLink::statusChanged, this, &frmDiagnostics::refreshStatus);
    refreshStatus();

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

frmDiagnostics::~frmDiagnostics()
{
    exitSteps();
    if (m_context.mainResults == &m_results) {
        m_context.mainResults = nullptr;
        m_context.tickDisableLog = {};
    }
    if (m_context.mainButtons == this)
        m_context.mainButtons = nullptr;
    m_context.whenRunsEnd({});
}

QFont frmDiagnostics::windowFont()
{
    // The places of the controls were made for an 8-point face.
    QFont font = QApplication::font();
    font.setPixelSize(10);
    return font;
}

QString frmDiagnostics::versionCaption()
{
    return QStringLiteral("Diagnostics - version %1.%2.%3")
        .arg(DIAGNOSTICS_VERSION_MAJOR)
        .arg(DIAGNOSTICS_VERSION_MINOR)
        .arg(DIAGNOSTICS_VERSION_PATCH);
}

QPushButton *frmDiagnostics::actionButton(const char *name, const QString &caption, int left, int top, int width,
                                          int height)
{
    return placed(new QPushButton(caption, fraActions), name, left, top, width, height);
}

void frmDiagnostics::buildControls()
{
    fraCommunications = placed(new QGroupBox(this), "fraCommunications", 120, 120,
                               1815, 3015);
    optSerial = placed(new QRadioButton(QStringLiteral("Serial/Wireless"), fraCommunications), "optSerial", 240, 360,
                       1455, 255);
    optModem = placed(new QRadioButton(QStringLiteral("Modem"), fraCommunications), "optModem", 240, 960, 855, 255);
    optTCPIP = placed(new QRadioButton(QStringLiteral("TCP/IP"), fraCommunications), "optTCPIP", 240, 1560, 975, 255);
    cmdChngSettings = placed(new QPushButton(QStringLiteral("Set&up"), fraCommunications), "cmdChngSettings", 240,
                             2280, 1335, 375);
    optSerial->setChecked(true);

    fraActions = placed(new QGroupBox(this), "fraActions", 2175, 105, 8235, 3030);
    cmdConnectModem = actionButton("cmdConnectModem", ConnectToModem, 240, 375);
    cmdConnectTCPIP = actionButton("cmdConnectTCPIP", SignLink::ConnectTcpip, 225, 795);
    cmdConnectTCPIP->setEnabled(false);
    cmdReadSignInfo = actionButton("cmdReadSignInfo", QStringLiteral("Read &Information from Sign"), 240, 1215);
    cmdConfigure = actionButton("cmdConfigure", QStringLiteral("&Configure Sign"), 225, 1635);
    cmdBroadcastMsg = actionButton("cmdBroadcastMsg", QStringLiteral("&Broadcast Message"), 2880, 375);
    cmdClearMemory = actionButton("cmdClearMemory", QStringLiteral("Clear Memor&y"), 2880, 795);
    cmdResetSign = actionButton("cmdResetSign", QStringLiteral("&Reset Sign"), 2880, 1215);
    cmdNetworkQuery = actionButton("cmdNetworkQuery", QStringLiteral("Network &Query"), 2880, 1635);
    cmdConfigureModem = actionButton("cmdConfigureModem", QStringLiteral("Con&figure Replacement Modem"), 2880, 2055);
    cmdReadTemp = actionButton("cmdReadTemp", QStringLiteral("Continuous Read &Temperature"), 5520, 375, 2475, 315);
    cmdBeep = actionButton("cmdBeep", QStringLiteral("Bee&p"), 5520, 795);
    cmdLampTest = actionButton("cmdLampTest", QStringLiteral("&LED Lamp Test"), 5520, 1215);
    cmdDetermineModel = actionButton("cmdDetermineModel", QStringLiteral("Determine &Sign Model"), 5520, 1635);
    cmdManualCmds = actionButton("cmdManualCmds", QStringLiteral("Se&nd Custom Commands"), 5520, 2055);
    lblModemStatus =
        placed(new QLabel(SignLink::ModemDisconnected, fraActions), "lblModemStatus", 240, 2625, 1635, 255);
    lblTCPIPStatus = placed(new QLabel(SignLink::TcpipDisconnected, fraActions), "lblTCPIPStatus", 2340, 2625, 2190,
                            255);

    fraResults = placed(new QGroupBox(this), "fraResults", 120, 3240, 10290, 3855);
    rtbResults = placed(new ResultsBoxView(m_results, fraResults), "rtbResults", 120, 240, 10050, 3495);
    lblStatus = placed(new QLabel(this), "lblStatus", 120, 7245, 4155, 240);
    chkDisableLog = placed(new QCheckBox(QStringLiteral("Disable Logging"), this), "chkDisableLog", 5370, 7290, 1515,
                           270);
    cmdViewLog = placed(new QPushButton(QStringLiteral("&View Log"), this), "cmdViewLog", 6945, 7245, 1095, 375);
    cmdCancel = placed(new QPushButton(QStringLiteral("C&ancel"), this), "cmdCancel", 8145, 7245, 1095, 375);
    cmdExit = placed(new QPushButton(QStringLiteral("&Exit"), this), "cmdExit", 9345, 7245, 1095, 375);
    // A group box measures its title when given it: given last, the titles leave the other
    // controls to be made while the fonts load.
    fraCommunications->setTitle(QStringLiteral("Communications"));
    fraActions->setTitle(QStringLiteral("Actions"));
    fraResults->setTitle(QStringLiteral("Results"));

    for (QRadioButton *option : {optSerial, optModem, optTCPIP}) {
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                chooseOption(option);
        });
    }
    connect(cmdChngSettings, &QPushButton::clicked, this, &frmDiagnostics::cmdChngSettings_Click);
    connect(cmdConnectModem, &QPushButton::clicked, this, &frmDiagnostics::cmdConnectModem_Click);
    connect(cmdConnectTCPIP, &QPushButton::clicked, this, &frmDiagnostics::cmdConnectTCPIP_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDiagnostics::cmdCancel_Click);
    // However the box changes: mouse, keyboard, an assistive tool or the read-only log's offer.
    connect(chkDisableLog, &QCheckBox::stateChanged, this, &frmDiagnostics::chkDisableLog_Change);
    connect(cmdViewLog, &QPushButton::clicked, this, &frmDiagnostics::cmdViewLog_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    const std::pair<QPushButton *, Action> actions[] = {
        {cmdBeep, Action::Beep},
        {cmdClearMemory, Action::ClearMemory},
        {cmdResetSign, Action::ResetSign},
        {cmdDetermineModel, Action::DetermineModel},
        {cmdBroadcastMsg, Action::BroadcastMsg},
        {cmdNetworkQuery, Action::NetworkQuery},
        {cmdReadSignInfo, Action::ReadSignInfo},
        {cmdConfigure, Action::Configure},
        {cmdReadTemp, Action::ReadTemp},
        {cmdLampTest, Action::LampTest},
        {cmdManualCmds, Action::ManualCmds},
        {cmdConfigureModem, Action::ConfigureModem},
    };
    for (const auto &[button, action] : actions)
        connect(button, &QPushButton::clicked, this, [this, action = action] { runAction(action); });
}

void frmDiagnostics::refreshStatus()
{
    lblTCPIPStatus->setText(m_link.tcpipStatus());
    lblStatus->setText(m_link.status());
    lblModemStatus->setText(m_link.modemStatus());
    cmdConnectTCPIP->setText(m_link.connectTcpipCaption());
}

void frmDiagnostics::Form_Load()
{
    setWindowTitle(versionCaption());
    m_context.globals.gCancelFlag = false;
    m_context.globals.gDisableLogging =
        settings::FlagOf(settings::Read(m_context.settings, section::AppSettings, key::DisableLogging));
    chkDisableLog->setChecked(m_context.globals.gDisableLogging);
    if (!LoadCommSettings()) {
        optSerial->setChecked(true);
        cmdConnectModem->setEnabled(false);
        cmdConnectTCPIP->setEnabled(false);
        m_context.globals.gSerialComPort = settings::fallback::SerialComPort;
        m_context.globals.gBaudRate = settings::fallback::BaudRate;
        m_context.globals.gDataFormat = settings::fallback::DataFormat;
        m_link.SaxComm1().setHandshaking(0);
    }
    m_context.globals.gModemConnected = false;
    m_context.globals.gCancelFlag = false;
    StartDailyLog(m_context);
    mLogFileName = QFileInfo(m_context.globals.gLogFilePath).fileName();
    // What loading the address dialog puts in force before the first action.
    LoadAddressSelection(m_context);
}

bool frmDiagnostics::LoadCommSettings()
{
    try {
        const QString method = settings::Read(m_context.settings, section::Communication, key::CommunicationMethod);
        const auto transport = settings::TransportOf(method);
        auto read = [this](const QString &name) { return settings::ReadCommunication(m_context.settings, name); };
        auto takeIfSet = [&](QString &variable, const QString &name) {
            const QString stored = read(name);
            if (!stored.isEmpty())
                variable = stored;
        };
        if (transport == settings::Transport::Serial) {
            optSerial->setChecked(true);
            cmdConnectModem->setEnabled(false);
            cmdConnectTCPIP->setEnabled(false);
            cmdConfigureModem->setEnabled(true);
            m_context.globals.gSerialComPort = settings::ReadOr(m_context.settings, section::Communication,
                                                                key::SerialComPort, settings::fallback::SerialComPort);
            m_context.globals.gBaudRate = settings::ReadOr(m_context.settings, section::Communication,
                                                           key::SerialBaudRate, settings::fallback::BaudRate);
            if (const auto format = settings::DataFormatOf(read(key::SerialDataFormat)))
                m_context.globals.gDataFormat = *format;
        } else if (transport == settings::Transport::TcpIp) {
            optTCPIP->setChecked(true);
            cmdConnectModem->setEnabled(false);
            cmdConnectTCPIP->setEnabled(true);
            cmdConfigureModem->setEnabled(false);
            takeIfSet(m_context.globals.gIPAddress, key::IPAddress);
            takeIfSet(m_context.globals.gPort, key::Port);
            const QString udp = read(key::UseUDP);
            if (!udp.isEmpty())
                m_context.globals.gUseUDP = settings::UseUdpOf(udp);
        } else if (transport == settings::Transport::Modem) {
            optModem->setChecked(true);
            cmdConnectModem->setEnabled(true);
            cmdConnectTCPIP->setEnabled(false);
            cmdConfigureModem->setEnabled(false);
            takeIfSet(m_context.globals.gModemComPort, key::ModemComPort);
            takeIfSet(m_context.globals.gBaudRate, key::ModemBaudRate);
            takeIfSet(m_context.globals.gDataFormat, key::ModemDataFormat);
            takeIfSet(m_context.globals.gDialPrefix, key::DialPrefix);
            takeIfSet(m_context.globals.gInitString, key::InitString);
            takeIfSet(m_context.globals.gPhoneNumber, key::PhoneNumber);
        } else {
            optSerial->setChecked(true);
            cmdConnectModem->setEnabled(false);
            cmdConnectTCPIP->setEnabled(false);
            m_context.globals.gSerialComPort = settings::fallback::SerialComPort;
            m_context.globals.gBaudRate = settings::fallback::BaudRate;
            m_context.globals.gDataFormat = settings::fallback::DataFormat;
        }
        const QString handshaking = read(key::SaxComHandshaking);
        if (handshaking.isEmpty())
            SetDefaultHandshaking();
        else
            m_link.SaxComm1().setHandshaking(settings::HandshakingOf(handshaking));
        return true;
    } catch (const platform::RunTimeError &) {
        return false;
    }
}

void frmDiagnostics::SetDefaultHandshaking()
{
    if (optSerial->isChecked())
        m_link.SaxComm1().setHandshaking(0);
    else if (optModem->isChecked())
        m_link.SaxComm1().setHandshaking(2);
}

void frmDiagnostics::chooseOption(QRadioButton *option)
{
    if (option == optSerial) {
        m_link.chooseSerial();
        optSerial_Click();
    } else if (option == optModem) {
        m_link.chooseModem();
        optModem_Click();
    } else {
        m_link.chooseTCPIP();
        optTCPIP_Click();
    }
}

void frmDiagnostics::optSerial_Click()
{
    SetDefaultHandshaking();
}

void frmDiagnostics::optModem_Click()
{
    SetDefaultHandshaking();
}

void frmDiagnostics::optTCPIP_Click() {}

bool frmDiagnostics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *option = qobject_cast<QRadioButton *>(watched);
        // After the button has taken the click, as a release follows the click.
        if (option && (option == optSerial || option == optModem || option == optTCPIP))
            QTimer::singleShot(0, this, [this, option] { option_MouseUp(option); });
    }
    return QWidget::eventFilter(watched, event);
}

void frmDiagnostics::option_MouseUp(QRadioButton *option)
{
    if (option != optModem && m_link.modemStatus() == SignLink::ModemConnected) {
        m_link.modem().DisconnectModem();
        cmdConnectModem->setText(ConnectToModem);
    }
    if (m_link.IsEtherConnected()) {
        m_link.Winsock1().CloseSocket();
        m_link.setTcpipStatus(SignLink::TcpipDisconnected);
        m_link.setConnectTcpipCaption(SignLink::ConnectTcpip);
    }
    if (option == optSerial) {
        cmdConnectModem->setEnabled(false);
        cmdConnectTCPIP->setEnabled(false);
        cmdConfigureModem->setEnabled(true);
    } else if (option == optTCPIP) {
        cmdConnectModem->setEnabled(false);
        cmdConnectTCPIP->setEnabled(true);
        cmdConfigureModem->setEnabled(false);
    } else {
        cmdConnectTCPIP->setEnabled(false);
        cmdConfigureModem->setEnabled(false);
    }
    openSettingsDialog(option);
}

void frmDiagnostics::openSettingsDialog(QRadioButton *option)
{
    if (option == optSerial)
        open<frmSerialSettings>(m_context, this);
    else if (option == optTCPIP)
        open<frmTCPIPSettings>(m_context, this);
    else
        openModemSettings();
}

void frmDiagnostics::openModemSettings()
{
    // With no line up, the dialog's OK puts the modem display back and enables Connect to Modem.
    open<frmModemSettings>(
        m_context,
        [this] {
            cmdConnectModem->setText(ConnectToModem);
            cmdConnectModem->setEnabled(true);
            cmdConnectTCPIP->setEnabled(false);
        },
        this);
}

void frmDiagnostics::runWindow(QDialog &window)
{
    m_runWindow(window);
}

void frmDiagnostics::cmdChngSettings_Click()
{
    QRadioButton *chosen = optSerial->isChecked() ? optSerial : optTCPIP->isChecked() ? optTCPIP
                                                             : optModem->isChecked() ? optModem
                                                                                     : nullptr;
    if (chosen && chosen != optModem && m_link.modemStatus() == SignLink::ModemConnected) {
        m_link.modem().DisconnectModem();
        cmdConnectModem->setText(ConnectToModem);
        cmdConnectModem->setEnabled(false);
        cmdConnectTCPIP->setEnabled(false);
    }
    if (chosen)
        openSettingsDialog(chosen);
    if (m_link.IsEtherConnected()) {
        m_link.Winsock1().CloseSocket();
        m_link.setTcpipStatus(SignLink::TcpipDisconnected);
    }
}

void frmDiagnostics::cmdConnectModem_Click()
{
    RunGuard run(m_context, {.buttons = MainButtonsAtStart::DisableKeepingCancel, .clearFlags = false});
    run.enableMainButtonsAtEnd();
    Globals &g = m_context.globals;
    g.gCancelFlag = false;
    if (cmdConnectModem->text() == ConnectToModem) {
        const std::pair<const QString *, QString> required[] = {
            {&g.gModemComPort, QStringLiteral("You must first select the modem.")},
            {&g.gBaudRate, QStringLiteral("You must first select the modems baud rate.")},
            {&g.gDataFormat, QStringLiteral("You must first select the modems data format.")},
            {&g.gPhoneNumber, QStringLiteral("You must first enter a phone number to dial.")},
        };
        for (const auto &[value, message] : required) {
            if (value->isEmpty()) {
                ShowInformation(m_context.prompter, message);
                openModemSettings();
                return;
            }
        }
        if (m_link.modem().Dial())
            cmdConnectModem->setText(DisconnectModemCaption);
    } else if (cmdConnectModem->text() == DisconnectModemCaption) {
        try {
            m_link.modem().DisconnectModem();
            cmdConnectModem->setText(ConnectToModem);
        } catch (const platform::RunTimeError &) {
            g.gModemConnected = false;
            try {
                if (m_link.SaxComm1().portOpen())
                    m_link.SaxComm1().setPortOpen(false);
            } catch (const platform::RunTimeError &) {
            }
            m_link.setModemStatus(SignLink::ModemDisconnected);
        }
    }
}

void frmDiagnostics::cmdConnectTCPIP_Click()
{
    RunGuard run(m_context, {.buttons = MainButtonsAtStart::Disable, .clearFlags = false});
    run.enableMainButtonsAtEnd();
    m_context.globals.gCancelFlag = false;
    if (cmdConnectTCPIP->text() == SignLink::ConnectTcpip) {
        m_link.MakeTcpipConnection();
        if (m_link.IsEtherConnected())
            m_link.setConnectTcpipCaption(SignLink::DisconnectTcpip);
    } else if (cmdConnectTCPIP->text() == SignLink::DisconnectTcpip) {
        if (m_link.IsEtherConnected()) {
            m_link.Winsock1().CloseSocket();
            m_link.setTcpipStatus(SignLink::TcpipDisconnected);
        }
        m_link.setConnectTcpipCaption(SignLink::ConnectTcpip);
    }
}

void frmDiagnostics::DisableMainButtons(bool keepCancel)
{
    for (QPushButton *button : {cmdViewLog, cmdCancel, cmdExit, cmdConnectModem, cmdConnectTCPIP, cmdReadSignInfo,
                                cmdConfigure, cmdBroadcastMsg, cmdClearMemory, cmdResetSign, cmdNetworkQuery,
                                cmdReadTemp, cmdBeep, cmdLampTest, cmdDetermineModel, cmdManualCmds,
                                cmdConfigureModem})
        button->setEnabled(false);
    if (keepCancel)
        cmdCancel->setEnabled(true);
}

void frmDiagnostics::EnableMainButtons()
{
    for (QPushButton *button : {cmdChngSettings, cmdExit, cmdViewLog, cmdCancel})
        button->setEnabled(true);
    if (optModem->isChecked()) {
        cmdConnectModem->setEnabled(true);
        cmdConnectTCPIP->setEnabled(false);
    } else if (optTCPIP->isChecked()) {
        cmdConnectModem->setEnabled(false);
        cmdConnectTCPIP->setEnabled(true);
    } else if (optSerial->isChecked()) {
        cmdConnectModem->setEnabled(false);
        cmdConnectTCPIP->setEnabled(false);
    }
    for (QPushButton *button : {cmdReadSignInfo, cmdConfigure, cmdBroadcastMsg, cmdClearMemory, cmdResetSign,
                                cmdNetworkQuery, cmdReadTemp, cmdBeep, cmdLampTest, cmdDetermineModel, cmdManualCmds})
        button->setEnabled(true);
    cmdConfigureModem->setEnabled(optSerial->isChecked());
}

void frmDiagnostics::runAction(Action action)
{
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    if (action == Action::LampTest
        && m_context.prompter.message(QStringLiteral("You will have to re-send any messages currently running "
                                                     "on your sign after doing the LED Lamp Test.  Do you wish to "
                                                     "continue?  If so, click Yes."),
                                      Prompter::Buttons::YesNo, Prompter::Icon::None, Title)
               != Prompter::Answer::Yes)
        return;
    DisableMainButtons(action == Action::DetermineModel || action == Action::NetworkQuery);
    if (optTCPIP->isChecked() && action != Action::ConfigureModem)
        m_link.MakeTcpipConnection();

    // The four actions the address dialog's OK runs.
    const std::pair<Action, bool *> requests[] = {
        {Action::Beep, &m_context.globals.gPendingBeep},
        {Action::ClearMemory, &m_context.globals.gPendingClearMemory},
        {Action::ResetSign, &m_context.globals.gPendingReset},
        {Action::DetermineModel, &m_context.globals.gPendingDetermineModel},
    };
    for (const auto &[requested, flag] : requests) {
        if (requested == action) {
            *flag = true;
            return open<frmSelectAddresses>(m_context, this);
        }
    }

    const auto addressButton = [this] { selectAddresses(); };
    switch (action) {
    case Action::ReadSignInfo: return open<frmRead>(m_context, this, addressButton);
    case Action::ReadTemp: return open<frmReadInternalTemp>(m_context, this, addressButton);
    case Action::LampTest: return open<frmLEDLampTest>(m_context, this, addressButton);
    case Action::NetworkQuery: return open<frmNetworkQuery>(m_context, this);
    case Action::BroadcastMsg: return open<frmBroadcastMsg>(m_context, this, addressButton);
    case Action::ManualCmds: return open<frmCustomCommands>(m_context, this);
    case Action::ConfigureModem: return open<frmConfigureModem>(m_context, this);
    case Action::Configure: return open<frmConfigure>(m_context, this, addressButton);
    default: return;
    }
}

// The address button of an action window: the address dialog with no request pending.
void frmDiagnostics::selectAddresses()
{
    open<frmSelectAddresses>(m_context, this);
}

void frmDiagnostics::cmdCancel_Click()
{
    m_context.globals.gCancelFlag = true;
    m_link.modem().CancelDial();
}

void frmDiagnostics::chkDisableLog_Change()
{
    m_context.globals.gDisableLogging = chkDisableLog->isChecked();
}

void frmDiagnostics::cmdViewLog_Click()
{
    const QString folder = platform::Folders::installFolder();
    const QString todays = QDir(folder).filePath(mLogFileName);
    // A missing name is taken, so that the two boxes below can say what is missing.
    const QString chosen =
        m_context.prompter.openFileName(QStringLiteral("View Log"), todays,
                                        QStringLiteral("Text Files (*.txt);;All Files (*.*)"),
                                        Prompter::MissingFile::Accepted);
    if (chosen.isEmpty())
        return;
    if (QFileInfo::exists(chosen)) {
        if (!m_context.prompter.shellOpen(chosen))
            ShowInformation(m_context.prompter,
                            QStringLiteral("Error number: 31\r\nUnable to open the log file specified."));
        return;
    }
    ShowInformation(m_context.prompter, chosen == todays
                                            ? QStringLiteral("Diagnostics has not created today's log file yet.")
                                            : QStringLiteral("Can not find the file you selected."));
}

void frmDiagnostics::closeEvent(QCloseEvent *event)
{
    if (m_context.runningRuns() > 0) {
        // A run is going: it is asked to stop, and the window closes once it has ended, so
        // that nothing goes out and no box appears after the window is gone.
        cmdCancel_Click();
        m_context.whenRunsEnd([this] { QTimer::singleShot(0, this, &QWidget::close); });
        event->ignore();
        return;
    }
    exitSteps();
    event->accept();
}

void frmDiagnostics::exitSteps()
{
    if (m_exited)
        return;
    m_exited = true;
    const auto storeMethod = [this](settings::Transport transport) {
        settings::WriteCommunication(m_context.settings, key::CommunicationMethod, settings::TransportText(transport));
    };
    if (optSerial->isChecked())
        storeMethod(settings::Transport::Serial);
    else if (optTCPIP->isChecked())
        storeMethod(settings::Transport::TcpIp);
    else if (optModem->isChecked())
        storeMethod(settings::Transport::Modem);
    settings::Write(m_context.settings, section::AppSettings, key::DisableLogging,
                    settings::FlagText(m_context.globals.gDisableLogging));
    try {
        if (optTCPIP->isChecked())
            m_link.Winsock1().CloseSocket();
        if (m_context.globals.gModemConnected)
            m_link.modem().DisconnectModem();
        if (m_link.SaxComm1().portOpen())
            m_link.SaxComm1().setPortOpen(false);
    } catch (const platform::RunTimeError &) {
    }
}

} // namespace diagnostics::forms
