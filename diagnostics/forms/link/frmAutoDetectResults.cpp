#include "diagnostics/forms/link/frmAutoDetectResults.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/link/frmAutoDetectNewAdrs.h"

#include "diagnostics/link/RunGuard.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace diagnostics::forms {

frmAutoDetectResults::frmAutoDetectResults(DiagnosticsContext &context, const QString &chosenPort, PortListing ports,
                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_context(context),
      m_chosenPort(chosenPort),
      m_search(context, m_results, std::move(ports))
{
    setObjectName(QStringLiteral("frmAutoDetectResults"));
    setWindowTitle(QStringLiteral("Auto Detect Results"));

    rtbAutoDetectResults = new ResultsBoxView(m_results, this);
    rtbAutoDetectResults->setObjectName(QStringLiteral("rtbAutoDetectResults"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rtbAutoDetectResults);
    layout->addLayout(buttons);
    resize(480, 360);

    m_search.setAskForAddress([this] { askForAddress(); });
    connect(&m_search, &AutoDetect::finished, this, &frmAutoDetectResults::showFinished);
    connect(&m_search, &AutoDetect::settingsFound, this, &frmAutoDetectResults::settingsFound);
    connect(cmdOK, &QPushButton::clicked, this, &frmAutoDetectResults::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAutoDetectResults::cmdCancel_Click);
}

void frmAutoDetectResults::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Once the window is on screen.
    QTimer::singleShot(0, this, &frmAutoDetectResults::Form_Activate);
}

void frmAutoDetectResults::Form_Activate()
{
    // The search keeps its own flags.
    RunGuard run(m_context, {.clearFlags = false});
    m_search.FindSettings(m_chosenPort);
}

void frmAutoDetectResults::askForAddress()
{
    frmAutoDetectNewAdrs dialog(m_context, this);
    dialog.exec();
}

void frmAutoDetectResults::showFinished()
{
    cmdOK->setEnabled(true);
    cmdCancel->setEnabled(false);
}

void frmAutoDetectResults::cmdCancel_Click()
{
    m_search.Cancel();
    showFinished();
}

void frmAutoDetectResults::cmdOK_Click()
{
    m_search.LogResults();
    m_closing = true;
    accept();
}

void frmAutoDetectResults::reject() {}

void frmAutoDetectResults::closeEvent(QCloseEvent *event)
{
    if (!m_closing)
        event->ignore();
}

} // namespace diagnostics::forms
