#include "diagnostics/forms/link/frmCustomCommands.h"
#include "diagnostics/forms/widgets/FormButtons.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/link/CustomCommandSend.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

using platform::Prompter;

namespace {

// What the shell reports when no program is there to open a file.
constexpr int NoAssociation = 31;

// A command shown in a caption: "&" stands for itself, not for a shortcut.
QString captionText(const QByteArray &command)
{
    return platform::Cp1252::toUnicode(command).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

frmCustomCommands::frmCustomCommands(DiagnosticsContext &context, QWidget *parent) : ActionWindow(context, parent)
{
    setObjectName(QStringLiteral("frmCustomCommands"));
    setWindowTitle(QStringLiteral("Send Custom Commands"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildLayout();

    load();
}

void frmCustomCommands::load()
{
    m_context.globals.gComPortError = false;
    m_context.globals.gCancelFlag = false;
    loadCommands();
}

void frmCustomCommands::buildLayout()
{
    auto *layout = new QVBoxLayout(this);

    optOwnCommand = new QRadioButton(QStringLiteral("Enter Your Own Command Text"), this);
    optOwnCommand->setObjectName(QStringLiteral("optOwnCommand"));
    layout->addWidget(optOwnCommand);

    txtOwnCommand = new QPlainTextEdit(this);
    txtOwnCommand->setObjectName(QStringLiteral("txtOwnCommand"));
    txtOwnCommand->setTabChangesFocus(true);
    txtOwnCommand->setFixedHeight(px(1200));
    layout->addWidget(txtOwnCommand);

    auto *iniLabel = new QLabel(QStringLiteral("Ini File Commands:"), this);
    QFont bold = iniLabel->font();
    bold.setBold(true);
    iniLabel->setFont(bold);
    layout->addWidget(iniLabel);

    m_options = new QButtonGroup(this);
    m_options->addButton(optOwnCommand, -2);
    auto *grid = new QGridLayout;
    constexpr int perColumn = CustomCommands::Count / 2;
    for (int k = 0; k < CustomCommands::Count; ++k) {
        auto *option = new QRadioButton(QStringLiteral("Command %1").arg(k + 1), this);
        option->setObjectName(QStringLiteral("optIniFileCommand%1").arg(k));
        // Long commands are cut off at the column's edge rather than widening the window.
        option->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_options->addButton(option, k);
        grid->addWidget(option, k % perColumn, k / perColumn);
        optIniFileCommand[k] = option;
    }
    layout->addLayout(grid);

    auto *frame = new QGroupBox(QStringLiteral("Results:"), this);
    auto *frameLayout = new QVBoxLayout(frame);
    rtbResults = new ResultsBoxView(m_results, frame);
    rtbResults->setObjectName(QStringLiteral("rtbResults"));
    rtbResults->setMinimumHeight(px(3000));
    frameLayout->addWidget(rtbResults);
    layout->addWidget(frame);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const QString &caption, void (frmCustomCommands::*click)()) {
        return addButton(buttons, this, name, caption, click);
    };
    cmdOpenIni = button("cmdOpenIni", QStringLiteral("&Open Ini File"), &frmCustomCommands::cmdOpenIni_Click);
    cmdRefresh = button("cmdRefresh", QStringLiteral("&Refresh"), &frmCustomCommands::cmdRefresh_Click);
    cmdSend = button("cmdSend", QStringLiteral("&Send"), &frmCustomCommands::cmdSend_Click);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), &frmCustomCommands::cmdStop_Click);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), &frmCustomCommands::cmdClose_Click);
    layout->addLayout(buttons);

    optOwnCommand->setChecked(true);
    setFixedSize(px(8400), sizeHint().height());
}

void frmCustomCommands::loadCommands()
{
    IniFileCommands = {};
    ReadInIniFile();
    for (int k = 0; k < CustomCommands::Count; ++k) {
        const QByteArray &command = IniFileCommands[k];
        optIniFileCommand[k]->setText(QStringLiteral("Command %1: ").arg(k + 1)
                                      + (command.isEmpty() ? QStringLiteral("Not Available") : captionText(command)));
    }
}

void frmCustomCommands::ReadInIniFile()
{
    const CustomCommands read = ReadCustomCommandsFile();
    IniFileCommands = read.commands;
    if (read.error)
        ShowInformation(m_context.prompter, CustomCommandsErrorText(*read.error));
}

void frmCustomCommands::UpdateFile()
{
    AppendToLog(m_context, m_results.text(), QStringLiteral("frmCustomCommands, UpdateFile"));
}

QByteArray frmCustomCommands::selectedIniCommand() const
{
    const int k = m_options->checkedId();
    return k >= 0 && k < CustomCommands::Count ? IniFileCommands[k] : QByteArray();
}

void frmCustomCommands::cmdSend_Click()
{
    if (isRunning())
        return;
    // Sending starts here: making the TCP/IP connection already lets events run, and the
    // window must neither close nor start a second send meanwhile.
    RunGuard run(m_context, windowRun({.clearFlags = false}));
    run.atEnd([this] { endSend(); });
    cmdSend->setEnabled(false);
    cmdClose->setEnabled(false);
    cmdStop->setEnabled(true);
    StartCustomSend(m_context);

    QByteArray text;
    if (optOwnCommand->isChecked()) {
        QString typed = txtOwnCommand->toPlainText();
        if (typed.isEmpty()) {
            ShowInformation(m_context.prompter,
                            QStringLiteral("You must enter the custom command you want sent, in POCSAG."));
            txtOwnCommand->setFocus();
            run.atEnd([this] {
                cmdSend->setEnabled(true);
                cmdClose->setEnabled(true);
            });
            return;
        }
        // The box's line breaks go out as CR LF.
        text = platform::Cp1252::fromUnicode(typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    } else {
        text = selectedIniCommand();
        if (text.isEmpty()) {
            ShowInformation(
                m_context.prompter,
                QStringLiteral("The command you selected does not have an entry in the custom commands ini file.  "
                               "Either select a different command or update your file accordingly."));
            return;
        }
    }

    setCursor(Qt::WaitCursor);
    SendCustomCommand(m_context, CustomCommandPacket(text), m_results);
}

void frmCustomCommands::endSend()
{
    unsetCursor();
    cmdSend->setEnabled(true);
    cmdStop->setEnabled(false);
    cmdClose->setEnabled(true);
}

void frmCustomCommands::cmdStop_Click()
{
    m_context.globals.gCancelFlag = true;
}

void frmCustomCommands::cmdRefresh_Click()
{
    loadCommands();
}

void frmCustomCommands::cmdOpenIni_Click()
{
    Prompter &prompter = m_context.prompter;
    // The ini filter comes first so that it is the one in force when the dialog opens.
    // A missing name is taken, so that the box below can say that it is missing.
    const QString chosen = prompter.openFileName(QStringLiteral("Open"), CustomCommandsFilePath(),
                                                 QStringLiteral("Ini Files (*.ini);;All Files (*.*)"),
                                                 Prompter::MissingFile::Accepted);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    if (!file.isFile()) {
        ShowInformation(m_context.prompter, QStringLiteral("Can not find the file."));
        return;
    }
    if (!prompter.shellOpen(file.absoluteFilePath()))
        ShowInformation(m_context.prompter,
                        QStringLiteral("Error number: %1\r\nUnable to open the file specified.").arg(NoAssociation));
}

void frmCustomCommands::cmdClose_Click()
{
    if (!m_results.text().isEmpty() && !m_context.globals.gDisableLogging)
        UpdateFile();
    accept();
}

} // namespace diagnostics::forms
