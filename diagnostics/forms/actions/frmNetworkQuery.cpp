#include "diagnostics/forms/actions/frmNetworkQuery.h"


#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

using platform::Prompter;

namespace {

QComboBox *digitList(QWidget *parent, const char *name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    for (int digit = 0; digit < 16; ++digit)
        list->addItem(QString::number(digit, 16).toUpper(), digit);
    list->setVisible(false);
    return list;
}

} // namespace

frmNetworkQuery::frmNetworkQuery(DiagnosticsContext &context, QWidget *parent)
    : ActionWindow(context, parent), m_query(context)
{
    setObjectName(QStringLiteral("frmNetworkQuery"));
    setWindowTitle(QStringLiteral("Network Query"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildLayout();
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
}

void frmNetworkQuery::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    optAllAddresses = new QRadioButton(QStringLiteral("Query All Addresses"), this);
    optAllAddresses->setObjectName(QStringLiteral("optAllAddresses"));
    optAllAddresses->setChecked(true);
    optUptoHighestAdrs = new QRadioButton(QStringLiteral("Query up to Highest Address"), this);
    optUptoHighestAdrs->setObjectName(QStringLiteral("optUptoHighestAdrs"));
    layout->addWidget(optAllAddresses);

    auto *highest = new QHBoxLayout;
    highest->addWidget(optUptoHighestAdrs);
    cboFirstAdrsDigit = digitList(this, "cboFirstAdrsDigit");
    cboSecondAdrsDigit = digitList(this, "cboSecondAdrsDigit");
    highest->addWidget(cboFirstAdrsDigit);
    highest->addWidget(cboSecondAdrsDigit);
    highest->addStretch();
    layout->addLayout(highest);

    lblCurrentAdrs = new QLabel(QStringLiteral("Currently Selected:"), this);
    lblCurrentAdrs->setObjectName(QStringLiteral("lblCurrentAdrs"));
    layout->addWidget(lblCurrentAdrs);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(optAllAddresses, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optAllAddresses_Click();
    });
    connect(optUptoHighestAdrs, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optUptoHighestAdrs_Click();
    });
    for (QComboBox *list : {cboFirstAdrsDigit, cboSecondAdrsDigit})
        connect(list, &QComboBox::currentIndexChanged, this, &frmNetworkQuery::showCurrentAddress);
    connect(cmdOK, &QPushButton::clicked, this, &frmNetworkQuery::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNetworkQuery::cmdCancel_Click);
}

void frmNetworkQuery::optAllAddresses_Click()
{
    cboFirstAdrsDigit->setVisible(false);
    cboSecondAdrsDigit->setVisible(false);
}

void frmNetworkQuery::optUptoHighestAdrs_Click()
{
    cboFirstAdrsDigit->setVisible(true);
    cboSecondAdrsDigit->setVisible(true);
    cboFirstAdrsDigit->setCurrentIndex(0);
    cboSecondAdrsDigit->setCurrentIndex(1);
    showCurrentAddress();
}

void frmNetworkQuery::showCurrentAddress()
{
    lblCurrentAdrs->setText(QStringLiteral("Currently Selected:  ") + cboFirstAdrsDigit->currentText()
                            + cboSecondAdrsDigit->currentText());
}

qint16 frmNetworkQuery::highestAddress() const
{
    if (optAllAddresses->isChecked())
        return NetworkQuery::AllAddressesHighest;
    return qint16(cboFirstAdrsDigit->currentData().toInt() * 16 + cboSecondAdrsDigit->currentData().toInt());
}

void frmNetworkQuery::cmdOK_Click()
{
    if (isRunning())
        return;
    const qint16 highest = highestAddress();
    if (highest < 1) {
        // Address 00 names every sign at once and answers nothing: there is nothing to query.
        ShowInformation(m_context.prompter, QStringLiteral("The highest address to query must be 01 or above."));
        return;
    }
    RunGuard run(m_context, windowRun({.clearFlags = false}));
    // The window closes once the run is over, before the log is written.
    run.atEnd([this] { accept(); });
    run.logAtEnd(*m_context.mainResults);
    try {
        const NetworkQuery::Outcome outcome = m_query.run(highest, [this] { hide(); });
        if (outcome == NetworkQuery::Outcome::LinkMissing) {
            run.atEnd({});
            run.logNothing();
            return;
        }
        m_context.link.setStatus(QString());
    } catch (const platform::RunTimeError &error) {
        ErrorReport failed;
        failed.site = {QStringLiteral("frmNetworkQuery"), QStringLiteral("cmdOK_Click")};
        failed.whatFailed = "processing the OK click";
        ReportError(m_context, error, failed, m_context.mainResults);
    }
}

void frmNetworkQuery::cmdCancel_Click()
{
    reject();
}

} // namespace diagnostics::forms
