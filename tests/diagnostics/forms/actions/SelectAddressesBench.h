#pragma once

#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"
#include "tests/diagnostics/forms/link/ModalWatch.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/AddressSelectionStore.h"
#include "diagnostics/forms/actions/frmSelectAddresses.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The address dialog's surroundings: the link layer with a fake sign (on COM3 or loopback
// TCP), the main window's buttons and results box, a settings store, and a clock that runs on
// by itself, while nothing is on its way on the line, so that pauses and time-outs pass
// quickly. The selection starts unloaded.
struct SelectAddressesBench {
    LinkTestServices services;
    diagnostics::DiagnosticsContext &context = services.context;
    diagnostics::Globals &globals = services.globals;
    diagnostics::SignLink &link = services.context.link;
    fixtures::FakeSign sign{&services.clock};
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};
    int &mainButtonsEnabled = services.mainButtons.enabled;
    LineTraffic traffic{sign, link};

    SelectAddressesBench()
    {
        diagnostics::StartDailyLog(context);
        runClockToTimers(services.clock, &link, 100, [this] { return traffic.quiet(); });
    }

    void store(const QString &key, const QString &value)
    {
        diagnostics::settings::Write(services.settings, diagnostics::settings::section::AppSettings, key, value);
    }
    QString stored(const QString &key)
    {
        return diagnostics::settings::Read(services.settings, diagnostics::settings::section::AppSettings, key);
    }
    // A stored selection: the count ("0" for All Addresses) and the list.
    void storeSelection(const QString &count, const QString &list)
    {
        store(diagnostics::settings::key::NumberOfAdrs, count);
        store(diagnostics::settings::key::AdrsList, list);
    }

    void useSerial(const QString &device = {})
    {
        QString path = device;
        if (path.isEmpty()) {
            QVERIFY(sign.startPty());
            path = sign.ptyPath();
        }
        QVERIFY(fixtures::mapComPort(3, path));
        link.chooseSerial();
        globals.gSerialComPort = QStringLiteral("COM3");
        globals.gBaudRate = QStringLiteral("9600");
        globals.gDataFormat = QStringLiteral("N,8,1");
    }
    void useTcp()
    {
        QVERIFY(sign.startTcp());
        link.chooseTCPIP();
        globals.gIPAddress = QStringLiteral("127.0.0.1");
        globals.gPort = QString::number(sign.tcpPort());
        globals.gUseUDP = false;
        link.MakeTcpipConnection(); // as the main window's action button does
    }

    QStringList boxes() const
    {
        QStringList texts;
        for (const auto &shown : services.prompter.messages)
            texts.append(shown.text);
        return texts;
    }
    const QByteArray &results() const { return services.mainResults.text(); }
};

// The dialog's controls, found as a test finds them.
struct SelectAddressesWindow {
    diagnostics::forms::frmSelectAddresses dialog;

    explicit SelectAddressesWindow(diagnostics::DiagnosticsContext &context) : dialog(context) {}

    template <typename T>
    T *control(const char *name) const
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    QRadioButton *optAllAddresses() const { return control<QRadioButton>("optAllAddresses"); }
    QRadioButton *optSelectedAdrs() const { return control<QRadioButton>("optSelectedAdrs"); }
    QComboBox *cboFirstAdrsDigit() const { return control<QComboBox>("cboFirstAdrsDigit"); }
    QComboBox *cboSecondAdrsDigit() const { return control<QComboBox>("cboSecondAdrsDigit"); }
    QComboBox *cboTypeCode() const { return control<QComboBox>("cboTypeCode"); }
    QPlainTextEdit *txtAddresses() const { return control<QPlainTextEdit>("txtAddresses"); }
    QPushButton *cmdAdd() const { return control<QPushButton>("cmdAdd"); }
    QPushButton *cmdRemoveAll() const { return control<QPushButton>("cmdRemoveAll"); }
    QPushButton *cmdRemoveLast() const { return control<QPushButton>("cmdRemoveLast"); }
    QPushButton *cmdOK() const { return control<QPushButton>("cmdOK"); }
    QPushButton *cmdCancel() const { return control<QPushButton>("cmdCancel"); }

    // Picks an entry of a drop-down list with the keyboard, as a user does.
    static void choose(QComboBox *list, int row)
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < row; ++k)
            QTest::keyClick(list, Qt::Key_Down);
    }
    // Adds an address with the two digit lists and Add.
    void add(const char address[3]) const
    {
        const QString digits = QStringLiteral("0123456789ABCDEF");
        choose(cboFirstAdrsDigit(), int(digits.indexOf(QLatin1Char(address[0]))));
        choose(cboSecondAdrsDigit(), int(digits.indexOf(QLatin1Char(address[1]))));
        QTest::mouseClick(cmdAdd(), Qt::LeftButton);
    }
    QString addresses() const { return txtAddresses()->toPlainText(); }
    // The list controls, enabled or not.
    QList<bool> listControlsEnabled() const
    {
        QList<bool> enabled;
        for (const char *name : {"fraAdrstoAdd", "lblAddress", "cboFirstAdrsDigit", "cboSecondAdrsDigit", "cmdAdd",
                                 "fraAdrsList", "txtAddresses", "cmdRemoveAll", "cmdRemoveLast"})
            enabled.append(control<QWidget>(name)->isEnabled());
        return enabled;
    }
};

// Shows the dialog modally, as the main window's action buttons and the other windows'
// address buttons do, lets `act` work in it and then clicks OK; the dialog's result.
inline int confirmModally(SelectAddressesWindow &window, std::function<void(SelectAddressesWindow &)> act = {})
{
    onModal<diagnostics::forms::frmSelectAddresses>(&window.dialog, [&window, act](auto *) {
        if (act)
            act(window);
        QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
        return true;
    });
    return window.dialog.exec();
}
