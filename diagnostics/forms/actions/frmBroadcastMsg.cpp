#include "diagnostics/forms/actions/frmBroadcastMsg.h"

#include "diagnostics/actions/BroadcastPackets.h"

#include "diagnostics/forms/widgets/FormButtons.h"
#include "diagnostics/forms/widgets/KeyFilter.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace diagnostics::forms {

using platform::Prompter;
namespace key = settings::key;
namespace section = settings::section;
namespace fallback = settings::fallback;

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString readSetting(platform::SettingsStore &store, const QString &name, const QString &whenAbsent)
{
    return settings::ReadOr(store, section::BroadcastMsgs, name, whenAbsent);
}

} // namespace

frmBroadcastMsg::frmBroadcastMsg(DiagnosticsContext &context, QWidget *parent, std::function<void()> selectAddresses)
    : ActionWindow(context, parent), m_broadcast(context), m_selectAddresses(std::move(selectAddresses))
{
    setObjectName(QStringLiteral("frmBroadcastMsg"));
    setWindowTitle(QStringLiteral("Broadcast Message"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildLayout();
    Form_Load();
}

void frmBroadcastMsg::buildLayout()
{
    auto *layout = new QVBoxLayout(this);

    auto *options = new QHBoxLayout;
    auto option = [&](const char *name, const QString &caption) {
        auto *o = new QRadioButton(caption, this);
        o->setObjectName(QString::fromLatin1(name));
        options->addWidget(o);
        return o;
    };
    optSendMsgtoAll = option("optSendMsgtoAll", QStringLiteral("Send Message to All Signs"));
    optSendtoSelectAdrs = option("optSendtoSelectAdrs", QStringLiteral("Send Message to Selected Addresses"));
    optContinuousTransmit = option("optContinuousTransmit", QStringLiteral("Continuous Transmit"));
    optSendMsgtoAll->setChecked(true);
    layout->addLayout(options);

    fraMsgtoSend = new QGroupBox(QStringLiteral("Enter Message To Send:"), this);
    fraMsgtoSend->setObjectName(QStringLiteral("fraMsgtoSend"));
    auto *messageLayout = new QVBoxLayout(fraMsgtoSend);
    txtMsgtoSend = new QLineEdit(QStringLiteral("Connection Test"), fraMsgtoSend);
    txtMsgtoSend->setObjectName(QStringLiteral("txtMsgtoSend"));
    txtMsgtoSend->setMaxLength(std::numeric_limits<int>::max());
    messageLayout->addWidget(txtMsgtoSend);
    layout->addWidget(fraMsgtoSend);

    fraTransmissionSettings = new QGroupBox(QStringLiteral("Transmission Settings:"), this);
    fraTransmissionSettings->setObjectName(QStringLiteral("fraTransmissionSettings"));
    auto *settingsLayout = new QFormLayout(fraTransmissionSettings);
    lblTimeBtwnPkts = new QLabel(QStringLiteral("Time Interval Between Packets (in Seconds):"), fraTransmissionSettings);
    lblTimeBtwnPkts->setObjectName(QStringLiteral("lblTimeBtwnPkts"));
    txtSecondsBtwnPkts = new QLineEdit(QStringLiteral("2"), fraTransmissionSettings);
    txtSecondsBtwnPkts->setObjectName(QStringLiteral("txtSecondsBtwnPkts"));
    lblNumbofPackets = new QLabel(QStringLiteral("Number of Packets to Transmit:"), fraTransmissionSettings);
    lblNumbofPackets->setObjectName(QStringLiteral("lblNumbofPackets"));
    txtNumbofPackets = new QLineEdit(QStringLiteral("1"), fraTransmissionSettings);
    txtNumbofPackets->setObjectName(QStringLiteral("txtNumbofPackets"));
    settingsLayout->addRow(lblTimeBtwnPkts, txtSecondsBtwnPkts);
    settingsLayout->addRow(lblNumbofPackets, txtNumbofPackets);
    for (QLineEdit *box : {txtSecondsBtwnPkts, txtNumbofPackets})
        KeyFilter::install(box, isDigit);
    layout->addWidget(fraTransmissionSettings);
    enableTransmissionSettings(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto button = [&](const char *name, const QString &caption, void (frmBroadcastMsg::*click)()) {
        return addButton(buttons, this, name, caption, click);
    };
    cmdSelectAdrs = button("cmdSelectAdrs", QStringLiteral("Select &Address"), &frmBroadcastMsg::cmdSelectAdrs_Click);
    cmdSend = button("cmdSend", QStringLiteral("&Send"), &frmBroadcastMsg::cmdSend_Click);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), &frmBroadcastMsg::cmdStop_Click);
    cmdExit = button("cmdExit", QStringLiteral("&Exit"), &QDialog::accept);
    layout->addLayout(buttons);

    const std::pair<QRadioButton *, void (frmBroadcastMsg::*)()> clicks[] = {
        {optSendMsgtoAll, &frmBroadcastMsg::optSendMsgtoAll_Click},
        {optSendtoSelectAdrs, &frmBroadcastMsg::optSendtoSelectAdrs_Click},
        {optContinuousTransmit, &frmBroadcastMsg::optContinuousTransmit_Click},
    };
    for (const auto &[o, click] : clicks) {
        connect(o, &QRadioButton::toggled, this, [this, click = click](bool on) {
            if (on)
                (this->*click)();
        });
    }

    setFixedSize(px(8040), qMax(px(3330), sizeHint().height()));
}

void frmBroadcastMsg::Form_Load()
{
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    mAllSignsMsg = readSetting(m_context.settings, key::AllSignsMsg, fallback::AllSignsMsg);
    mSelectAdrsMsg = readSetting(m_context.settings, key::SelectAdrsMsg, fallback::SelectAdrsMsg);
    mContinuousMsg = readSetting(m_context.settings, key::ContinuousMsg, fallback::ContinuousMsg);
    txtMsgtoSend->setText(mAllSignsMsg);
    txtSecondsBtwnPkts->setText(readSetting(m_context.settings, key::PacketInterval, fallback::PacketInterval));
    txtNumbofPackets->setText(readSetting(m_context.settings, key::Packets, fallback::Packets));
}

void frmBroadcastMsg::enableTransmissionSettings(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{fraTransmissionSettings, lblTimeBtwnPkts,
                                                             txtSecondsBtwnPkts, lblNumbofPackets, txtNumbofPackets})
        control->setEnabled(enabled);
}

void frmBroadcastMsg::optSendMsgtoAll_Click()
{
    txtMsgtoSend->setText(mAllSignsMsg);
    enableTransmissionSettings(false);
    setSelectAdrsEnabled(false);
}

void frmBroadcastMsg::optSendtoSelectAdrs_Click()
{
    txtMsgtoSend->setText(mSelectAdrsMsg);
    enableTransmissionSettings(false);
    setSelectAdrsEnabled(true);
}

void frmBroadcastMsg::optContinuousTransmit_Click()
{
    txtMsgtoSend->setText(mContinuousMsg);
    enableTransmissionSettings(true);
    setSelectAdrsEnabled(true);
}

void frmBroadcastMsg::cmdSelectAdrs_Click()
{
    if (m_selectAddresses)
        m_selectAddresses();
}

void frmBroadcastMsg::cmdStop_Click()
{
    m_context.globals.gCancelFlag = true;
}

bool frmBroadcastMsg::continuousSettingsAreComplete()
{
    auto refuse = [this](const QString &text, QLineEdit *field) {
        ShowInformation(m_context.prompter, text);
        field->setFocus();
        return false;
    };
    if (txtSecondsBtwnPkts->text().isEmpty())
        return refuse(QStringLiteral("The amount of time between packets can not be empty."), txtSecondsBtwnPkts);
    if (txtNumbofPackets->text().isEmpty())
        return refuse(QStringLiteral("The number of packets can not be empty."), txtNumbofPackets);
    if (!broadcast::HasContinuousMarkers(platform::Cp1252::fromUnicode(txtMsgtoSend->text())))
        return refuse(QStringLiteral("The message to be sent must contain a %n and %a to designate the location of "
                                     "the message number and sign address, respectively, in the message text."),
                      txtMsgtoSend);
    return true;
}

void frmBroadcastMsg::cmdSend_Click()
{
    if (isRunning())
        return;
    RunGuard run(m_context);
    run.logAtEnd(*m_context.mainResults);
    try {
        m_broadcast.writeTitle();
        platform::pumpPendingEvents();
        if (optContinuousTransmit->isChecked() && !continuousSettingsAreComplete()) {
            run.logNothing();
            return;
        }
        sendChosen();
        m_broadcast.writeEndLine();
        saveSettings();
    } catch (const platform::RunTimeError &error) {
        setSending(false);
        ErrorReport failed;
        failed.site = {QStringLiteral("frmBroadcastMsg"), QStringLiteral("cmdSend_Click")};
        failed.whatFailed = "processing Send button click";
        ReportError(m_context, error, failed, m_context.mainResults);
    }
}

void frmBroadcastMsg::sendChosen()
{
    // The message as it stands when Send is pressed goes out for the whole send.
    const QByteArray message = platform::Cp1252::fromUnicode(txtMsgtoSend->text());
    setSending(true);
    if (optContinuousTransmit->isChecked())
        m_broadcast.ContinuousTransmit(message, txtNumbofPackets->text(), [this] { return txtSecondsBtwnPkts->text(); });
    else if (optSendtoSelectAdrs->isChecked())
        m_broadcast.SendToSelectAdrs(message);
    else if (optSendMsgtoAll->isChecked())
        m_broadcast.SendToAll(message);
    setSending(false);
}

void frmBroadcastMsg::setSending(bool sending)
{
    setRunning(sending);
    cmdExit->setEnabled(!sending);
    cmdSend->setEnabled(!sending);
    setSelectAdrsEnabled(m_selectAdrsEnabled);
}

void frmBroadcastMsg::setSelectAdrsEnabled(bool enabled)
{
    // An option chosen during a send takes effect on Select Address when the send ends.
    m_selectAdrsEnabled = enabled;
    cmdSelectAdrs->setEnabled(enabled && !isRunning());
}

void frmBroadcastMsg::saveSettings()
{
    if (optContinuousTransmit->isChecked()) {
        settings::Write(m_context.settings, section::BroadcastMsgs, key::ContinuousMsg, txtMsgtoSend->text());
        settings::Write(m_context.settings, section::BroadcastMsgs, key::PacketInterval, txtSecondsBtwnPkts->text());
        settings::Write(m_context.settings, section::BroadcastMsgs, key::Packets, txtNumbofPackets->text());
    } else if (optSendMsgtoAll->isChecked()) {
        settings::Write(m_context.settings, section::BroadcastMsgs, key::AllSignsMsg, txtMsgtoSend->text());
    } else if (optSendtoSelectAdrs->isChecked()) {
        settings::Write(m_context.settings, section::BroadcastMsgs, key::SelectAdrsMsg, txtMsgtoSend->text());
    }
}

} // namespace diagnostics::forms
