#include "diagnostics/forms/configure/frmConfigure.h"

#include "diagnostics/forms/configure/ConfigureGroups.h"
#include "diagnostics/forms/configure/ConfigureLists.h"
#include "diagnostics/forms/configure/ConfigureTabs.h"
#include "diagnostics/forms/widgets/FormButtons.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/configure/ConfigureDispatch.h"
#include "diagnostics/configure/CustomColorTableFile.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/RunGuard.h"
#include "diagnostics/link/StoredModelFamily.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace diagnostics::forms {

namespace {

// The tab the dialog opens on, for the sign model the address dialog last found.
int FirstTab(const QString &signModel)
{
    switch (FamilyOfStoredModel(signModel)) {
    case StoredModelFamily::WexmoorKelvane: return 4;
    case StoredModelFamily::Tintara: return 2;
    case StoredModelFamily::Elderline: return 1;
    case StoredModelFamily::None: break;
    }
    return 0;
}

void fill(QComboBox *list, const QStringList &entries, int chosen)
{
    list->clear();
    for (int entry = 0; entry < entries.size(); ++entry)
        list->addItem(entries[entry], entry);
    list->setCurrentIndex(chosen);
}

} // namespace

frmConfigure::frmConfigure(DiagnosticsContext &context, QWidget *parent, std::function<void()> selectAddresses)
    : ActionWindow(context, parent), m_selectAddresses(std::move(selectAddresses)),
      m_selections(m_widgets, context.prompter,
                   {.running = [this] { return isRunning(); },
                    .readCustomColorTable = [this](int index) { return ReadInIniFile(index); }})
{
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configure Sign"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Form_Load();
}

void frmConfigure::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (const ConfigureTab &tab : BuildConfigureTabs(m_widgets, this))
        SSTab1->addTab(tab.page, tab.caption);
    layout->addWidget(SSTab1);

    auto *fraStatus = new QGroupBox(QStringLiteral("Status:"), this);
    fraStatus->setObjectName(QStringLiteral("fraStatus"));
    auto *statusLayout = new QVBoxLayout(fraStatus);
    rtbStatus = new ResultsBoxView(m_status, fraStatus);
    rtbStatus->setObjectName(QStringLiteral("rtbStatus"));
    statusLayout->addWidget(rtbStatus);
    layout->addWidget(fraStatus, 1);

    auto *bottom = new QHBoxLayout;
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    bottom->addWidget(lblStatus, 1);
    auto button = [&](const char *name, const QString &caption, void (frmConfigure::*click)()) {
        return addButton(bottom, this, name, caption, click);
    };
    cmdSelectAddress =
        button("cmdSelectAddress", QStringLiteral("Select &Address"), &frmConfigure::cmdSelectAddress_Click);
    cmdSend = button("cmdSend", QStringLiteral("&Send"), &frmConfigure::cmdSend_Click);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), &frmConfigure::cmdStop_Click);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), &frmConfigure::cmdClose_Click);
    layout->addLayout(bottom);
    // The option handlers switch these two.
    m_widgets.add(cmdSelectAddress);
    m_widgets.add(cmdSend);

    m_selections.disableAllInputs();
    m_selections.connectHandlers(this);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { m_selections.SSTab1_Click(tab); });

    // The border is fixed: the size drawn, or what the controls need if that is more.
    const QSize least = minimumSizeHint();
    setFixedSize(qMax(px(10935), least.width()), qMax(px(8295), least.height()));
}

void frmConfigure::Form_Load()
{
    Globals &g = m_context.globals;
    g.gCancelFlag = false;
    g.gComPortError = false;
    SSTab1->setCurrentIndex(FirstTab(settings::Read(m_context.settings, settings::section::AppSettings,
                                                    settings::key::SignModel)));

    struct Choice {
        const char *list;
        std::initializer_list<int> indexes;
        const char *entry;
    };
    const auto choose = [this](const Choice &choice) {
        for (const int index : choice.indexes) {
            QComboBox *list = m_widgets.list(ControlName(choice.list, index));
            list->setCurrentIndex(list->findText(QString::fromLatin1(choice.entry)));
        }
    };
    choose({"cboDemoMsg", {0, 1, 2}, "On"});
    choose({"cboRunMode", {0, 1, 2}, "Run Normally"});
    // The entry's place is the register code the serial data format command writes.
    for (int index = 0; index < 3; ++index)
        fill(m_widgets.list(ControlName("cboSerialData", index)), lists::SerialData(index), index == 0 ? 7 : 6);
    choose({"cboClearMemory", {0, 1, 2}, "No"});
    choose({"cboColor", {0}, "Mono"});
    choose({"cboDriverHeight", {0, 1, 2}, "8 High"});
    for (const char *digits : {"cboFirstAdrsDigit", "cboSecondAdrsDigit"})
        choose({digits, {0, 1, 2}, "0"});
    for (const char *digits : {"cboLSCurrentDigit1", "cboLSCurrentDigit2", "cboLSDesiredDigit1", "cboLSDesiredDigit2",
                               "cboSignAdrs1", "cboSignAdrs2"})
        choose({digits, {0, 1}, "0"});
    // No choice: Reconfigure Unit will not write the other options until one is made.
    for (int index = 0; index < 3; ++index)
        fill(m_widgets.list(ControlName("cboMasterSlave", index)), lists::MasterSlave(index), -1);
    choose({"cboIdleMode", {1, 2}, "On"});
    choose({"cboIdleModeOn", {0, 1}, "On"});
}

void frmConfigure::cmdSelectAddress_Click()
{
    if (m_selectAddresses)
        m_selectAddresses();
}

void frmConfigure::cmdSend_Click()
{
    if (isRunning())
        return;
    // The log is written at Close, not after each run.
    RunGuard run(m_context, windowRun());
    ConfigureSend(m_context, *this);
}

void frmConfigure::cmdStop_Click()
{
    m_context.globals.gCancelFlag = true;
}

void frmConfigure::cmdClose_Click()
{
    if (isRunning())
        return;
    if (!m_status.text().isEmpty() && !m_context.globals.gDisableLogging)
        UpdateFile();
    close();
}

void frmConfigure::UpdateFile()
{
    AppendToLog(m_context, m_status.text(), QStringLiteral("frmConfigure, UpdateFile"));
}

bool frmConfigure::ReadInIniFile(int index)
{
    const CustomColorTable table = ReadCustomColorTableFile();
    const QStringList boxes = CustomColorValueBoxes(index);
    const QStringList texts = CustomColorBoxTexts(table);
    // A file that ends early still fills the boxes it reached.
    for (qsizetype at = 0; at < texts.size(); ++at)
        m_widgets.box(boxes[at])->setText(texts[at]);
    if (table.error) {
        ShowInformation(m_context.prompter, CustomColorTableErrorText(*table.error));
        return false;
    }
    return true;
}

bool frmConfigure::isSelected(const QString &option) const
{
    const QRadioButton *button = m_widgets.option(option);
    return button && button->isChecked();
}

bool frmConfigure::isChecked(const QString &box) const
{
    const QCheckBox *check = m_widgets.check(box);
    return check && check->isChecked();
}

QString frmConfigure::text(const QString &control) const
{
    if (const QComboBox *list = m_widgets.list(control))
        return list->currentIndex() < 0 ? QString() : list->currentText();
    if (const QLineEdit *box = m_widgets.box(control))
        return box->text();
    return QString();
}

int frmConfigure::chosenEntry(const QString &list) const
{
    const QComboBox *combo = m_widgets.list(list);
    return combo ? combo->currentIndex() : -1;
}

void frmConfigure::focus(const QString &control)
{
    if (QWidget *widget = m_widgets.widget(control))
        widget->setFocus();
}

void frmConfigure::setStatusLabel(const QString &text)
{
    lblStatus->setText(text);
}

void frmConfigure::setStopEnabled(bool enabled)
{
    cmdStop->setEnabled(enabled);
}

void frmConfigure::setBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frmConfigure::setSendAndCloseEnabled(bool enabled)
{
    cmdSend->setEnabled(enabled);
    cmdClose->setEnabled(enabled);
}

void frmConfigure::setSelectAddressEnabled(bool enabled)
{
    cmdSelectAddress->setEnabled(enabled);
}

} // namespace diagnostics::forms
