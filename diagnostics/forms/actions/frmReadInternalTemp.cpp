#include "diagnostics/forms/actions/frmReadInternalTemp.h"

#include "diagnostics/forms/widgets/FormButtons.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/SignLink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

frmReadInternalTemp::frmReadInternalTemp(DiagnosticsContext &context, QWidget *parent,
                                         std::function<void()> selectAddresses)
    : QDialog(parent), m_context(context), m_selectAddresses(std::move(selectAddresses))
{
    setObjectName(QStringLiteral("frmReadInternalTemp"));
    setWindowTitle(QStringLiteral("Continuous Read Temperature"));
    // No close box: Exit closes the window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();
    Form_Load();
}

void frmReadInternalTemp::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *options = new QHBoxLayout;
    optInternalTemp = new QRadioButton(QStringLiteral("Internal Temperature"), this);
    optInternalTemp->setObjectName(QStringLiteral("optInternalTemp"));
    optInternalTemp->setToolTip(QStringLiteral("FTI"));
    optExternalTemp = new QRadioButton(QStringLiteral("External Temperature"), this);
    optExternalTemp->setObjectName(QStringLiteral("optExternalTemp"));
    optExternalTemp->setToolTip(QStringLiteral("FT"));
    optInternalTemp->setChecked(true);
    options->addWidget(optInternalTemp);
    options->addWidget(optExternalTemp);
    layout->addLayout(options);
    connect(optInternalTemp, &QRadioButton::toggled, this, [this](bool chosen) { m_reading.setInternal(chosen); });

    auto *howOften = new QHBoxLayout;
    auto *lblHowOften = new QLabel(QStringLiteral("How Often to Read Temperature:"), this);
    lblHowOften->setObjectName(QStringLiteral("lblHowOften"));
    cboHowOften = new QComboBox(this);
    cboHowOften->setObjectName(QStringLiteral("cboHowOften"));
    cboHowOften->addItems({QStringLiteral("15 Seconds"), QStringLiteral("30 Seconds"), QStringLiteral("45 Seconds"),
                           QStringLiteral("1 Minute"), QStringLiteral("1.5 Minutes"), QStringLiteral("2 Minutes")});
    connect(cboHowOften, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_reading.setPeriodIndex(index); });
    howOften->addWidget(lblHowOften);
    howOften->addWidget(cboHowOften);
    layout->addLayout(howOften);

    auto *fraResults = new QGroupBox(QStringLiteral("Results:"), this);
    fraResults->setObjectName(QStringLiteral("fraResults"));
    auto *resultsLayout = new QVBoxLayout(fraResults);
    rtbITempResults = new ResultsBoxView(m_results, fraResults);
    rtbITempResults->setObjectName(QStringLiteral("rtbITempResults"));
    resultsLayout->addWidget(rtbITempResults);
    layout->addWidget(fraResults, 1);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const QString &caption, void (frmReadInternalTemp::*click)()) {
        return addButton(buttons, this, name, caption, click);
    };
    cmdSelectAdrs = button("cmdSelectAdrs", QStringLiteral("Select &Address"), &frmReadInternalTemp::cmdSelectAdrs_Click);
    cmdStart = button("cmdStart", QStringLiteral("&Start"), &frmReadInternalTemp::cmdStart_Click);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), &frmReadInternalTemp::cmdStop_Click);
    cmdExit = button("cmdExit", QStringLiteral("&Exit"), &frmReadInternalTemp::cmdExit_Click);
    layout->addLayout(buttons);

    connect(&m_reading, &TemperatureReading::stateChanged, this, &frmReadInternalTemp::showState);
    const QSize hint = sizeHint();
    setFixedSize(qMax(px(5625), hint.width()), qMax(px(4800), hint.height()));
}

void frmReadInternalTemp::Form_Load()
{
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    cboHowOften->setCurrentIndex(0);
    m_reading.setPeriodIndex(0);
}

void frmReadInternalTemp::showState()
{
    const bool free = m_reading.controlsFree();
    for (QPushButton *button : {cmdSelectAdrs, cmdStart, cmdExit})
        button->setEnabled(free);
}

void frmReadInternalTemp::cmdSelectAdrs_Click()
{
    if (m_selectAddresses)
        m_selectAddresses();
}

void frmReadInternalTemp::cmdStart_Click()
{
    m_reading.start();
}

void frmReadInternalTemp::cmdStop_Click()
{
    m_reading.stop();
}

void frmReadInternalTemp::cmdExit_Click()
{
    if (m_reading.isSweeping())
        return;
    m_context.globals.gCancelFlag = false;
    m_exiting = true;
    accept();
}

void frmReadInternalTemp::done(int result)
{
    // While the reading runs, only Exit closes the window; anything else stops the reading.
    if (m_reading.isSweeping() || (m_reading.isReading() && !m_exiting)) {
        m_exiting = false;
        if (m_reading.isReading())
            cmdStop_Click();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void frmReadInternalTemp::Form_Unload()
{
    m_reading.finish();
    if (!m_context.globals.gDisableLogging && !m_results.text().isEmpty())
        AppendToLog(m_context, "Continuous Internal Temperature Readings\r\n" + m_results.text(),
                    QStringLiteral("frmReadInternalTemp, Form_Unload"));
    if (SignLink &link = m_context.link; link.optSerial() && link.SaxComm1().portOpen())
        link.SaxComm1().setPortOpen(false);
    m_context.EnableMainButtons();
}

} // namespace diagnostics::forms
