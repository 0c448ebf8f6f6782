#include "diagnostics/forms/read/frmRead.h"

#include "diagnostics/forms/widgets/FormButtons.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/read/ReadBoxes.h"

#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace diagnostics::forms {

using platform::Prompter;

namespace {

struct TabInfo {
    const char *caption;
    const char *labelName;
    const char *notice;
};

const TabInfo Tabs[kReadTabCount] = {
    {"A&ll Signs", "lblAll", "These read commands work with all sign models."},
    {"&7100/7300/8100/Elderline", "lbl4410",
     "These read commands will only work on 7100, 7300, 8100, and Korvella Elderline sign models."},
    {"&8300", "lbl4420", "These read commands will only work on 8300 and RGB Kelvane sign models."},
    {"&Wexmoor/Kelvane", "Label1", "These read commands will only work on Wexmoor and Kelvane sign models."},
};

} // namespace

frmRead::frmRead(DiagnosticsContext &context, QWidget *parent, std::function<void()> selectAddresses)
    : ActionWindow(context, parent), m_selectAddresses(std::move(selectAddresses))
{
    setObjectName(QStringLiteral("frmRead"));
    setWindowTitle(QStringLiteral("Read Information from Sign"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Form_Load();
}

void frmRead::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *fraRequested = new QGroupBox(QStringLiteral("Requested Information"), this);
    auto *requestedLayout = new QVBoxLayout(fraRequested);
    SSTab1 = new QTabWidget(fraRequested);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int tab = 0; tab < kReadTabCount; ++tab)
        SSTab1->addTab(buildTab(tab), QString::fromLatin1(Tabs[tab].caption));
    requestedLayout->addWidget(SSTab1);
    layout->addWidget(fraRequested);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmRead::SSTab1_Click);

    auto *fraResults = new QGroupBox(QStringLiteral("Results"), this);
    fraResults->setObjectName(QStringLiteral("fraResults"));
    auto *resultsLayout = new QVBoxLayout(fraResults);
    rtbResults = new ResultsBoxView(m_results, fraResults);
    rtbResults->setObjectName(QStringLiteral("rtbResults"));
    resultsLayout->addWidget(rtbResults);
    layout->addWidget(fraResults, 1);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const QString &caption, void (frmRead::*click)()) {
        return addButton(buttons, this, name, caption, click);
    };
    cmdSelectAddress = button("cmdSelectAddress", QStringLiteral("Select &Address"), &frmRead::cmdSelectAddress_Click);
    cmdSend = button("cmdSend", QStringLiteral("&Send"), &frmRead::cmdSend_Click);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), &frmRead::cmdStop_Click);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), &frmRead::cmdClose_Click);
    layout->addLayout(buttons);

    // The border is fixed: the size drawn, or what the controls need if that is more.
    const QSize least = minimumSizeHint();
    setFixedSize(qMax(px(9420), least.width()), qMax(px(7875), least.height()));
}

QWidget *frmRead::buildTab(int tab)
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto *notice = new QLabel(QString::fromLatin1(Tabs[tab].notice), page);
    notice->setObjectName(QString::fromLatin1(Tabs[tab].labelName));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->setWordWrap(true);
    pageLayout->addWidget(notice);

    auto *columns = new QHBoxLayout;
    QVBoxLayout *column[3] = {new QVBoxLayout, new QVBoxLayout, new QVBoxLayout};
    for (const ReadBox &box : ReadBoxes()) {
        if (box.tab != tab)
            continue;
        QVBoxLayout *into = column[box.column - 1];
        // The Ethernet boxes stand a little apart from the others.
        if (box.name == u"chkEthernet" || box.name == u"chkEthernetTCP")
            into->addSpacing(px(240));
        auto *check = new QCheckBox(box.caption, page);
        check->setObjectName(box.name);
        check->setToolTip(box.toolTip);
        into->addWidget(check);
        m_boxes.insert(box.name, check);

        auto relayGroup = [&](std::initializer_list<std::pair<const char *, QComboBox *>> combos) {
            auto *group = new QGroupBox(page);
            auto *form = new QFormLayout(group);
            for (const auto &[label, combo] : combos)
                form->addRow(QString::fromLatin1(label), combo);
            into->addWidget(group);
        };
        if (box.name == u"chkTurboFW")
            relayGroup({{"Channel:", relayCombo("cboTAChannel", 8)}, {"Turbo Adapter:", relayCombo("cboTATurbo", 18)}});
        else if (box.name == u"chkDriverBoardInfo")
            relayGroup({{"Channel:", relayCombo("cboDBChannel", 8)},
                        {"Turbo Adapter:", relayCombo("cboDBTurbo", 18)},
                        {"Driver Board:", relayCombo("cboDBDriver", 4)}});
    }
    for (QVBoxLayout *c : column) {
        c->addStretch(1);
        columns->addLayout(c);
    }
    pageLayout->addLayout(columns, 1);
    return page;
}

QComboBox *frmRead::relayCombo(const char *name, int count)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    for (int i = 1; i <= count; ++i)
        combo->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    combo->setCurrentIndex(-1);
    m_combos.insert(combo->objectName(), combo);
    return combo;
}

void frmRead::Form_Load()
{
    const QString model =
        settings::ReadOr(m_context.settings, settings::section::AppSettings, settings::key::SignModel, QString());
    SSTab1->setCurrentIndex(FirstReadTab(model));
}

void frmRead::done(int result)
{
    if (isReading()) {
        // A close while reads run stops them; the window stays until the run has ended.
        m_context.globals.gCancelFlag = true;
        return;
    }
    ActionWindow::done(result);
}

void frmRead::SSTab1_Click(int tab)
{
    const int previous = m_shownTab;
    m_shownTab = tab;
    const QStringList boxes = ReadTabBoxes(previous);
    bool anySet = false;
    for (const QString &name : boxes)
        anySet = anySet || m_boxes.value(name)->isChecked();
    if (!anySet)
        return;
    const Prompter::Answer answer = m_context.prompter.message(
        QStringLiteral("You can only read items from one tab at a time.  Any items selected on the ")
            + ReadTabName(previous) + QStringLiteral(" tab will be unchecked.  Click OK to continue."),
        Prompter::Buttons::OkCancel, Prompter::Icon::None, QStringLiteral("Diagnostics"));
    if (answer == Prompter::Answer::Cancel) {
        SSTab1->setCurrentIndex(previous);
        return;
    }
    for (const QString &name : boxes)
        m_boxes.value(name)->setChecked(false);
}

void frmRead::cmdSelectAddress_Click()
{
    if (m_selectAddresses)
        m_selectAddresses();
}

void frmRead::cmdSend_Click()
{
    setRunning(true);
    m_pacer.setPaced(true);
    m_dispatcher.cmdSend_Click();
    m_pacer.setPaced(false);
    setRunning(false);
}

void frmRead::cmdStop_Click()
{
    m_context.globals.gCancelFlag = true;
}

void frmRead::cmdClose_Click()
{
    close();
}

int frmRead::currentTab() const
{
    return SSTab1->currentIndex();
}

bool frmRead::isBoxSet(const QString &box) const
{
    const QCheckBox *check = m_boxes.value(box);
    return check && check->isChecked();
}

QString frmRead::comboText(const QString &combo) const
{
    const QComboBox *box = m_combos.value(combo);
    return box ? box->currentText() : QString();
}

void frmRead::focusCombo(const QString &combo)
{
    if (QComboBox *box = m_combos.value(combo))
        box->setFocus();
}

void frmRead::setRunButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {cmdSelectAddress, cmdSend, cmdClose})
        button->setEnabled(enabled);
}

} // namespace diagnostics::forms
