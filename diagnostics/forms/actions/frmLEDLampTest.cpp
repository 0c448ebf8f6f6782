#include "diagnostics/forms/actions/frmLEDLampTest.h"

#include "diagnostics/actions/LampTestCheck.h"
#include "diagnostics/actions/LampTestTransmission.h"

#include "diagnostics/forms/widgets/KeyFilter.h"
#include "diagnostics/forms/widgets/Twips.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace diagnostics::forms {

using platform::Prompter;
namespace section = settings::section;
namespace key = settings::key;

namespace {

struct Preset {
    const char *name;
    quint8 red, green, blue;
};
// A full component is 128.
constexpr std::array<Preset, 8> presets{{
    {"Red", 128, 0, 0},
    {"Green", 0, 128, 0},
    {"Blue", 0, 0, 128},
    {"White", 128, 128, 128},
    {"Cyan", 0, 128, 128},
    {"Magenta", 128, 0, 128},
    {"Yellow", 128, 128, 0},
    {"Black", 0, 0, 0},
}};
constexpr int White = 3;

// Clears option buttons of a group in which one is chosen: an exclusive group keeps its
// choice otherwise.
void clearChoice(std::initializer_list<QRadioButton *> options)
{
    for (QRadioButton *option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

QByteArray bytesOf(const QLineEdit *box)
{
    return platform::Cp1252::fromUnicode(box->text());
}

} // namespace

frmLEDLampTest::frmLEDLampTest(DiagnosticsContext &context, QWidget *parent, std::function<void()> selectAddresses)
    : ActionWindow(context, parent), m_selectAddresses(std::move(selectAddresses))
{
    setObjectName(QStringLiteral("frmLEDLampTest"));
    setWindowTitle(QStringLiteral("LED Lamp Test"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Form_Load();
}

void frmLEDLampTest::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    fraSignType = new QGroupBox(QStringLiteral("Sign Type:"), this);
    fraSignType->setObjectName(QStringLiteral("fraSignType"));
    auto *typeLayout = new QVBoxLayout(fraSignType);
    auto option = [](QWidget *frame, const char *name, const QString &caption) {
        auto *button = new QRadioButton(caption, frame);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    optAllSigns = option(fraSignType, "optAllSigns", QStringLiteral("All Signs (select color below)"));
    opt7100 = option(fraSignType, "opt7100", QStringLiteral("7100/7300/8100/Wexmoor"));
    opt8300 = option(fraSignType, "opt8300", QStringLiteral("8300 (or other Tarsel 3.0 RGB)"));
    for (QRadioButton *button : {optAllSigns, opt7100, opt8300})
        typeLayout->addWidget(button);
    layout->addWidget(fraSignType);

    // The two colour frames share one place; the RGB frame covers the other while shown.
    auto *colourPlace = new QGridLayout;
    fraColor = new QGroupBox(QStringLiteral("Color:"), this);
    fraColor->setObjectName(QStringLiteral("fraColor"));
    auto *colourLayout = new QHBoxLayout(fraColor);
    optRed = option(fraColor, "optRed", QStringLiteral("&Red"));
    optGreen = option(fraColor, "optGreen", QStringLiteral("&Green"));
    optAmber = option(fraColor, "optAmber", QStringLiteral("&Amber"));
    for (QRadioButton *button : {optRed, optGreen, optAmber}) {
        colourLayout->addWidget(button);
        button->setEnabled(false);
    }
    fraColor->setEnabled(false);
    colourPlace->addWidget(fraColor, 0, 0, Qt::AlignTop);

    fraColorRGB = new QGroupBox(QStringLiteral("RGB Color: (0-255)"), this);
    fraColorRGB->setObjectName(QStringLiteral("fraColorRGB"));
    fraColorRGB->setAutoFillBackground(true);
    auto *rgbLayout = new QGridLayout(fraColorRGB);
    auto component = [&](const char *name, const QString &caption, int column) {
        rgbLayout->addWidget(new QLabel(caption, fraColorRGB), 0, column);
        auto *box = new QLineEdit(QStringLiteral("127"), fraColorRGB);
        box->setObjectName(QString::fromLatin1(name));
        box->installEventFilter(this);
        rgbLayout->addWidget(box, 1, column);
        return box;
    };
    txRed = component("txRed", QStringLiteral("Red"), 0);
    txGreen = component("txGreen", QStringLiteral("Green"), 1);
    txBlue = component("txBlue", QStringLiteral("Blue"), 2);
    rgbLayout->addWidget(new QLabel(QStringLiteral("Presets:"), fraColorRGB), 2, 0);
    cmbColorPresets = new QComboBox(fraColorRGB);
    cmbColorPresets->setObjectName(QStringLiteral("cmbColorPresets"));
    for (const Preset &preset : presets)
        cmbColorPresets->addItem(QString::fromLatin1(preset.name));
    cmbColorPresets->setCurrentIndex(-1);
    connect(cmbColorPresets, &QComboBox::currentIndexChanged, this, &frmLEDLampTest::cmbColorPresets_Click);
    rgbLayout->addWidget(cmbColorPresets, 3, 0, 1, 3);
    colourPlace->addWidget(fraColorRGB, 0, 0, Qt::AlignTop);
    fraColorRGB->raise();
    layout->addLayout(colourPlace);

    fraSignSize = new QGroupBox(QStringLiteral("Sign Size:"), this);
    fraSignSize->setObjectName(QStringLiteral("fraSignSize"));
    auto *sizeLayout = new QVBoxLayout(fraSignSize);
    auto sizeBox = [&](const char *name, const QString &caption, const QString &text) {
        sizeLayout->addWidget(new QLabel(caption, fraSignSize));
        auto *box = new QLineEdit(text, fraSignSize);
        box->setObjectName(QString::fromLatin1(name));
        KeyFilter::install(box, [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        sizeLayout->addWidget(box);
        return box;
    };
    txtRows = sizeBox("txtRows", QStringLiteral("How many Rows on your sign?"), QStringLiteral("24"));
    txtColumns = sizeBox("txtColumns", QStringLiteral("How many Columns on your sign?"), QStringLiteral("120"));
    layout->addWidget(fraSignSize);

    auto *buttons = new QGridLayout;
    auto button = [&](const char *name, const QString &caption, void (frmLEDLampTest::*click)(), int row,
                      int column) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, click);
        buttons->addWidget(b, row, column);
        return b;
    };
    cmdSelectAddress = button("cmdSelectAddress", QStringLiteral("Select &Address"),
                              &frmLEDLampTest::cmdSelectAddress_Click, 0, 0);
    cmdSend = button("cmdSend", QStringLiteral("&Send"), &frmLEDLampTest::cmdSend_Click, 0, 1);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), &frmLEDLampTest::cmdStop_Click, 0, 2);
    cmdExit = button("cmdExit", QStringLiteral("&Exit"), &frmLEDLampTest::cmdExit_Click, 1, 2);
    layout->addLayout(buttons);

    connect(optAllSigns, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen) {
            chooseSignType(LampTestSignType::AllSigns);
        } else {
            fraColor->setEnabled(false);
            for (QRadioButton *colour : {optRed, optGreen, optAmber})
                colour->setEnabled(false);
            clearChoice({optRed, optGreen, optAmber});
        }
    });
    connect(opt7100, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            chooseSignType(LampTestSignType::Type7100);
    });
    connect(opt8300, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            chooseSignType(LampTestSignType::Type8300);
    });

    const QSize hint = sizeHint();
    setFixedSize(qMax(px(4140), hint.width()), qMax(px(6270), hint.height()));
}

void frmLEDLampTest::chooseSignType(LampTestSignType type)
{
    const bool allSigns = type == LampTestSignType::AllSigns;
    fraColor->setEnabled(allSigns);
    for (QRadioButton *colour : {optRed, optGreen, optAmber})
        colour->setEnabled(allSigns);
    clearChoice({optRed, optGreen, optAmber});
    fraColorRGB->setVisible(type == LampTestSignType::Type8300);
}

void frmLEDLampTest::Form_Load()
{
    cmbColorPresets->setCurrentIndex(White);
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;
    txtRows->setText(settings::ReadOr(m_context.settings, section::AppSettings, key::LampTestRows,
                                      settings::fallback::LampTestRows));
    txtColumns->setText(settings::ReadOr(m_context.settings, section::AppSettings, key::LampTestColumns,
                                         settings::fallback::LampTestColumns));

    const QString type = settings::Read(m_context.settings, section::AppSettings, key::LampTestSignType);
    if (type == u"All") {
        optAllSigns->setChecked(true);
        const QString colour = settings::Read(m_context.settings, section::AppSettings, key::LampTestColor);
        if (colour.isEmpty() || colour == u"1")
            optRed->setChecked(true);
        else if (colour == u"2")
            optGreen->setChecked(true);
        else if (colour == u"3")
            optAmber->setChecked(true);
    } else if (type == u"7100") {
        opt7100->setChecked(true);
    } else if (type == u"8300") {
        opt8300->setChecked(true);
    }
}

void frmLEDLampTest::cmbColorPresets_Click(int index)
{
    if (index < 0 || index >= int(presets.size()))
        return;
    const Preset &preset = presets[size_t(index)];
    SetRGBValues(preset.red, preset.green, preset.blue);
}

void frmLEDLampTest::SetRGBValues(quint8 red, quint8 green, quint8 blue)
{
    txRed->setText(QString::number(red));
    txGreen->setText(QString::number(green));
    txBlue->setText(QString::number(blue));
}

bool frmLEDLampTest::eventFilter(QObject *watched, QEvent *event)
{
    // Typing a colour of one's own: the preset list shows nothing meanwhile.
    if (event->type() == QEvent::FocusIn && (watched == txRed || watched == txGreen || watched == txBlue))
        cmbColorPresets->setCurrentIndex(-1);
    return ActionWindow::eventFilter(watched, event);
}

void frmLEDLampTest::cmdSelectAddress_Click()
{
    if (m_selectAddresses)
        m_selectAddresses();
}

LampTestRequest frmLEDLampTest::request() const
{
    LampTestRequest request;
    if (optAllSigns->isChecked())
        request.type = LampTestSignType::AllSigns;
    else if (opt7100->isChecked())
        request.type = LampTestSignType::Type7100;
    else if (opt8300->isChecked())
        request.type = LampTestSignType::Type8300;
    if (optAmber->isChecked())
        request.colour = LampTestColour::Amber;
    else if (optGreen->isChecked())
        request.colour = LampTestColour::Green;
    else if (optRed->isChecked())
        request.colour = LampTestColour::Red;
    request.rowsText = bytesOf(txtRows);
    request.columnsText = bytesOf(txtColumns);
    request.redText = bytesOf(txRed);
    request.greenText = bytesOf(txGreen);
    request.blueText = bytesOf(txBlue);
    return request;
}

void frmLEDLampTest::saveSettings(const LampTestRequest &request) const
{
    settings::Write(m_context.settings, section::AppSettings, key::LampTestRows, txtRows->text());
    settings::Write(m_context.settings, section::AppSettings, key::LampTestColumns, txtColumns->text());
    QString type;
    QString colour = QStringLiteral("NA");
    switch (request.type) {
    case LampTestSignType::AllSigns:
        type = QStringLiteral("All");
        colour = request.colour == LampTestColour::Amber ? QStringLiteral("3")
            : request.colour == LampTestColour::Green    ? QStringLiteral("2")
                                                         : QStringLiteral("1");
        break;
    case LampTestSignType::Type7100: type = QStringLiteral("7100"); break;
    case LampTestSignType::Type8300: type = QStringLiteral("8300"); break;
    case LampTestSignType::None: return;
    }
    settings::Write(m_context.settings, section::AppSettings, key::LampTestSignType, type);
    settings::Write(m_context.settings, section::AppSettings, key::LampTestColor, colour);
}

void frmLEDLampTest::cmdSend_Click()
{
    if (isRunning())
        return;
    ResultsBox &results = *m_context.mainResults;
    RunGuard run(m_context, windowRun());
    run.atEnd([this] {
        for (QPushButton *button : {cmdSelectAddress, cmdSend, cmdExit, cmdStop})
            button->setEnabled(true);
    });
    run.logAtEnd(results);
    for (QPushButton *button : {cmdSelectAddress, cmdSend, cmdExit})
        button->setEnabled(false);
    results.clear();
    try {
        platform::pumpPendingEvents();
        // What is checked is what is sent, even if the technician changes a box meanwhile.
        const LampTestRequest wanted = request();
        if (const auto refused = CheckLampTest(wanted)) {
            ShowInformation(m_context.prompter, refused->message);
            using Field = LampTestRefusal::Field;
            switch (refused->focus) {
            case Field::Rows: txtRows->setFocus(); break;
            case Field::Columns: txtColumns->setFocus(); break;
            case Field::Red: txRed->setFocus(); break;
            case Field::Green: txGreen->setFocus(); break;
            case Field::Blue: txBlue->setFocus(); break;
            case Field::None: break;
            }
        } else {
            m_picture = BuildLampTestRows(wanted);
            if (m_context.globals.gCancelFlag) {
                results.append("Lamp test canceled\r\n");
                m_context.globals.gCancelFlag = false;
            } else {
                platform::pumpPendingEvents();
                if (SendLampTest(m_context, wanted, m_picture, results)) {
                    ShowInformation(
                        m_context.prompter,
                        QStringLiteral("When you are done viewing the LED Lamp Test click OK to remove the picture "
                                       "from the display."));
                    SendLampTestDone(m_context, wanted.type, results);
                }
                saveSettings(wanted);
            }
        }
    } catch (const platform::RunTimeError &error) {
        ShowErrorBox(m_context.prompter, error, {QStringLiteral("frmLEDLampTest"), QStringLiteral("cmdSend_Click")});
        results.append("\r\nError occurred while processing send click.\r\n");
    }
}

void frmLEDLampTest::cmdStop_Click()
{
    m_context.globals.gCancelFlag = true;
}

void frmLEDLampTest::cmdExit_Click()
{
    accept();
}

} // namespace diagnostics::forms
