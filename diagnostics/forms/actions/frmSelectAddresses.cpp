#include "diagnostics/forms/actions/frmSelectAddresses.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/AddressSelectionStore.h"
#include "diagnostics/actions/PendingRequests.h"
#include "diagnostics/actions/SignTypeCodes.h"


#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/RunGuard.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace diagnostics::forms {

using platform::Prompter;

namespace {

QComboBox *digitList(QWidget *parent, const char *name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const char digit : QByteArrayLiteral("0123456789ABCDEF"))
        list->addItem(QString(QLatin1Char(digit)));
    return list;
}

} // namespace

frmSelectAddresses::frmSelectAddresses(DiagnosticsContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmSelectAddresses"));
    setWindowTitle(QStringLiteral("Select Addresses"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildLayout();
    Form_Load();
}

void frmSelectAddresses::buildLayout()
{
    auto *layout = new QVBoxLayout(this);

    optAllAddresses = new QRadioButton(QStringLiteral("All Addresses"), this);
    optAllAddresses->setObjectName(QStringLiteral("optAllAddresses"));
    optSelectedAdrs = new QRadioButton(QStringLiteral("Selected Addresses"), this);
    optSelectedAdrs->setObjectName(QStringLiteral("optSelectedAdrs"));
    auto *options = new QHBoxLayout;
    options->addWidget(optAllAddresses);
    options->addWidget(optSelectedAdrs);
    layout->addLayout(options);

    fraAdrstoAdd = new QGroupBox(QStringLiteral("Address to Add to List:"), this);
    fraAdrstoAdd->setObjectName(QStringLiteral("fraAdrstoAdd"));
    auto *addRow = new QHBoxLayout(fraAdrstoAdd);
    lblAddress = new QLabel(QStringLiteral("Address:"), fraAdrstoAdd);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    cboFirstAdrsDigit = digitList(fraAdrstoAdd, "cboFirstAdrsDigit");
    cboSecondAdrsDigit = digitList(fraAdrstoAdd, "cboSecondAdrsDigit");
    cmdAdd = new QPushButton(QStringLiteral("&Add"), fraAdrstoAdd);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    addRow->addWidget(lblAddress);
    addRow->addWidget(cboFirstAdrsDigit);
    addRow->addWidget(cboSecondAdrsDigit);
    addRow->addStretch();
    addRow->addWidget(cmdAdd);
    layout->addWidget(fraAdrstoAdd);

    fraAdrsList = new QGroupBox(QStringLiteral("Address List:"), this);
    fraAdrsList->setObjectName(QStringLiteral("fraAdrsList"));
    auto *listLayout = new QVBoxLayout(fraAdrsList);
    txtAddresses = new QPlainTextEdit(fraAdrsList);
    txtAddresses->setObjectName(QStringLiteral("txtAddresses"));
    txtAddresses->setReadOnly(true);
    txtAddresses->setTabChangesFocus(true);
    listLayout->addWidget(txtAddresses);
    auto *removeRow = new QHBoxLayout;
    cmdRemoveAll = new QPushButton(QStringLiteral("&Remove All"), fraAdrsList);
    cmdRemoveAll->setObjectName(QStringLiteral("cmdRemoveAll"));
    cmdRemoveLast = new QPushButton(QStringLiteral("Remove &Last"), fraAdrsList);
    cmdRemoveLast->setObjectName(QStringLiteral("cmdRemoveLast"));
    removeRow->addWidget(cmdRemoveAll);
    removeRow->addWidget(cmdRemoveLast);
    listLayout->addLayout(removeRow);
    layout->addWidget(fraAdrsList);

    fraSignType = new QGroupBox(QStringLiteral("Sign Type:"), this);
    fraSignType->setObjectName(QStringLiteral("fraSignType"));
    auto *typeLayout = new QVBoxLayout(fraSignType);
    cboTypeCode = new QComboBox(fraSignType);
    cboTypeCode->setObjectName(QStringLiteral("cboTypeCode"));
    typeLayout->addWidget(cboTypeCode);
    layout->addWidget(fraSignType);

    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    for (QPushButton *button : {cmdAdd, cmdRemoveAll, cmdRemoveLast, cmdOK, cmdCancel})
        button->setAutoDefault(false);

    optAllAddresses->setChecked(true);
    connect(optAllAddresses, &QRadioButton::toggled, this, &frmSelectAddresses::optAllAddresses_Toggled);
    connect(cboTypeCode, &QComboBox::activated, this, &frmSelectAddresses::cboTypeCode_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSelectAddresses::cmdAdd_Click);
    connect(cmdRemoveLast, &QPushButton::clicked, this, &frmSelectAddresses::cmdRemoveLast_Click);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &frmSelectAddresses::cmdRemoveAll_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectAddresses::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectAddresses::cmdCancel_Click);

    setFixedSize(sizeHint());
}

void frmSelectAddresses::FillTypeCodeList()
{
    cboTypeCode->clear();
    for (const SignTypeCodeRow &row : SignTypeCodeRows())
        cboTypeCode->addItem(row.display);
    cboTypeCode->setCurrentIndex(-1);
}

void frmSelectAddresses::Form_Load()
{
    FillTypeCodeList();
    // Read from the store once per run of the program (and after a close from the title
    // bar); in between, the selection lives in the shared state.
    if (!m_context.addressDialog.loaded)
        LoadStoredAddresses(m_context);
    showSelection();
    showTypeCodeRow();
    cboFirstAdrsDigit->setCurrentIndex(0);
    cboSecondAdrsDigit->setCurrentIndex(0);
}

void frmSelectAddresses::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frmSelectAddresses::Form_Activate()
{
    ActivateStoredTypeCode(m_context);
    showTypeCodeRow();
    // Other windows may have changed the list while this one was hidden.
    showSelection();
    m_shown = {m_context.addresses.allAddresses, m_context.addresses.text, m_context.globals.gNumberOfAdrs,
               m_context.globals.gSignTypeCode, m_context.addressDialog.typeCodeRow};
}

void frmSelectAddresses::showSelection()
{
    const AddressSelection &selection = m_context.addresses;
    (selection.allAddresses ? optAllAddresses : optSelectedAdrs)->setChecked(true);
    optAllAddresses_Toggled(selection.allAddresses);
    txtAddresses->setPlainText(platform::Cp1252::toUnicode(selection.text));
}

void frmSelectAddresses::showTypeCodeRow()
{
    cboTypeCode->setCurrentIndex(m_context.addressDialog.typeCodeRow);
}

void frmSelectAddresses::cboTypeCode_Click(int row)
{
    if (row < 0 || row >= SignTypeCodeRows().size())
        return;
    m_context.addressDialog.typeCodeRow = row;
    m_context.globals.gSignTypeCode = SignTypeCodeRows().at(row).code;
}

void frmSelectAddresses::optAllAddresses_Toggled(bool on)
{
    m_context.addresses.allAddresses = on;
    fraAdrstoAdd->setEnabled(!on);
    fraAdrsList->setEnabled(!on);
}

void frmSelectAddresses::cmdAdd_Click()
{
    if (m_context.globals.gNumberOfAdrs == std::numeric_limits<qint16>::max())
        return;
    AddressSelection &selection = m_context.addresses;
    const QString address = cboFirstAdrsDigit->currentText() + cboSecondAdrsDigit->currentText();
    selection.text += platform::Cp1252::fromUnicode(address) + ',';
    m_context.globals.gNumberOfAdrs = AddressCountOf(selection.text);
    showSelection();
}

void frmSelectAddresses::cmdRemoveLast_Click()
{
    AddressSelection &selection = m_context.addresses;
    if (selection.text.isEmpty())
        return;
    selection.text.chop(3);
    m_context.globals.gNumberOfAdrs = AddressCountOf(selection.text);
    showSelection();
}

void frmSelectAddresses::cmdRemoveAll_Click()
{
    m_context.addresses.text.clear();
    m_context.globals.gNumberOfAdrs = 0;
    showSelection();
}

void frmSelectAddresses::cmdOK_Click()
{
    if (m_running)
        return;
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    if (!m_context.addresses.allAddresses && m_context.globals.gNumberOfAdrs == 0) {
        ShowInformation(m_context.prompter, QStringLiteral("Please select one or more addresses."));
        return;
    }
    runRequestAndStore();
    QDialog::done(QDialog::Accepted);
}

void frmSelectAddresses::runRequestAndStore()
{
    // The run goes on with the dialog hidden and the main window's events served; the dialog
    // must not close or start a second run meanwhile.
    ResultsBox &results = *m_context.mainResults;
    RunGuard run(m_context, {.running = &m_running, .clearFlags = false});
    run.logAtEnd(results);
    Globals &g = m_context.globals;
    try {
        const PendingRequest request = FirstPendingRequest(g);
        hide();
        if (request != PendingRequest::None) {
            results.clear();
            results.setText(RequestTitle(request) + "\r\n");
            RunRequest(m_context, request);
            results.append("Done\r\n");
            m_context.EnableMainButtons();
            ClearPendingRequests(g);
        }
        StoreAddressSelection(m_context);
    } catch (const platform::RunTimeError &error) {
        ErrorReport report;
        report.site = {QStringLiteral("frmSelectAddresses"), QStringLiteral("cmdOK_Click")};
        report.whatFailed = "processing OK click event";
        ReportError(m_context, error, report, &results);
        if (AnyRequestPending(g)) {
            m_context.EnableMainButtons();
            ClearPendingRequests(g);
        }
    }
}

void frmSelectAddresses::restoreShown()
{
    AddressSelection &selection = m_context.addresses;
    selection.allAddresses = m_shown.allAddresses;
    selection.text = m_shown.text;
    m_context.globals.gNumberOfAdrs = m_shown.count;
    m_context.globals.gSignTypeCode = m_shown.typeCode;
    m_context.addressDialog.typeCodeRow = m_shown.typeCodeRow;
    showSelection();
    showTypeCodeRow();
}

void frmSelectAddresses::cmdCancel_Click()
{
    if (m_running)
        return;
    restoreShown();
    if (AnyRequestPending(m_context.globals)) {
        m_context.EnableMainButtons();
        ClearPendingRequests(m_context.globals);
    }
    QDialog::done(QDialog::Rejected);
}

void frmSelectAddresses::reject()
{
    cmdCancel_Click();
}

void frmSelectAddresses::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    restoreShown();
    Form_Unload();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void frmSelectAddresses::Form_Unload()
{
    m_context.EnableMainButtons();
    ClearPendingRequests(m_context.globals);
    // The next opening reads the stored selection again.
    m_context.addressDialog.loaded = false;
}

void frmSelectAddresses::done(int result)
{
    if (m_running)
        return;
    QDialog::done(result);
}

void frmSelectAddresses::hideEvent(QHideEvent *event)
{
    // However the dialog was put away, no request outlives it (OK's own hiding aside).
    if (!event->spontaneous() && !m_running && AnyRequestPending(m_context.globals)) {
        m_context.EnableMainButtons();
        ClearPendingRequests(m_context.globals);
    }
    QDialog::hideEvent(event);
}

} // namespace diagnostics::forms
