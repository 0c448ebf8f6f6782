#pragma once

#include "FakeConfigureControls.h"

#include "diagnostics/configure/ConfigureControls.h"

#include <QStringList>

// The Reconfigure Unit frame of one basic tab on the fake dialog, as the dialog leaves it
// after loading (every list but Master/Slave has its entry, no box checked), and the choices
// a test makes on it.
struct UnitFrameControls {
    FakeConfigureControls &controls;
    qint16 index;

    static QStringList runModes(qint16 index)
    {
        QStringList modes = {QStringLiteral("Run Normally"), QStringLiteral("Production Test Mode"),
                             QStringLiteral("Test Pattern"), QStringLiteral("Test Match Mode"),
                             QStringLiteral("Temperature Test Mode")};
        if (index != 0)
            modes << QStringLiteral("Test Grid") << QStringLiteral("Test Cluster");
        return modes;
    }
    static QStringList serialDataEntries(qint16 index)
    {
        QStringList entries;
        if (index == 0)
            entries << QStringLiteral("Autobaud");
        for (const char *baud : {"1200", "2400", "4800", "9600", "19200", "38400"})
            for (const char *format : {"8N1", "7E2"})
                entries << QStringLiteral("%1 (%2)").arg(QLatin1String(baud), QLatin1String(format));
        return entries;
    }

    UnitFrameControls(FakeConfigureControls &controls, qint16 index) : controls(controls), index(index)
    {
        choose("cboRunMode", 0, QStringLiteral("Run Normally"));
        address("0", "0");
        choose("cboClearMemory", 0, QStringLiteral("No"));
        choose("cboDemoMsg", 1, QStringLiteral("On"));
        choose("cboDriverHeight", 0, QStringLiteral("8 High"));
        if (index == 0)
            choose("cboColor", 0, QStringLiteral("Mono"));
        else
            choose("cboIdleMode", 0, QStringLiteral("On"));
        serialData(QStringLiteral("9600 (8N1)"));
    }

    QString name(const char *control) const { return diagnostics::ControlName(control, index); }
    void choose(const char *list, int entry, const QString &text) { controls.choose(name(list), entry, text); }
    void check(const char *box) { controls.checked.insert(name(box)); }

    void size(const char *columns, const char *rows)
    {
        check("chkUnitSize");
        controls.texts.insert(name("txtColumnSize"), QString::fromLatin1(columns));
        controls.texts.insert(name("txtRowSize"), QString::fromLatin1(rows));
    }
    void runMode(int entry)
    {
        check("chkRunMode");
        choose("cboRunMode", entry, runModes(index).value(entry));
    }
    void address(const char *first, const char *second)
    {
        controls.texts.insert(name("cboFirstAdrsDigit"), QString::fromLatin1(first));
        controls.texts.insert(name("cboSecondAdrsDigit"), QString::fromLatin1(second));
    }
    void serialAddress(const char *first, const char *second)
    {
        check("chkSerialAdrs");
        address(first, second);
    }
    void masterSlave(int entry)
    {
        static const QStringList types = {QStringLiteral("Master"), QStringLiteral("Slave"),
                                          QStringLiteral("2ndary Master")};
        choose("cboMasterSlave", entry, types.value(entry));
    }
    // "Set Other Options" with the lists' entries: clear memory, unit type, demo message,
    // colour (Elderline) or idle mode (others), driver height.
    void options(int clear, int type, int demo, int colorOrIdle, int height)
    {
        check("chkUnitConfig");
        choose("cboClearMemory", clear, clear ? QStringLiteral("Yes") : QStringLiteral("No"));
        masterSlave(type);
        choose("cboDemoMsg", demo, demo ? QStringLiteral("On") : QStringLiteral("Off"));
        if (index == 0)
            choose("cboColor", colorOrIdle, colorOrIdle ? QStringLiteral("Color") : QStringLiteral("Mono"));
        else
            choose("cboIdleMode", colorOrIdle, colorOrIdle ? QStringLiteral("Off") : QStringLiteral("On"));
        choose("cboDriverHeight", height, height ? QStringLiteral("16 High") : QStringLiteral("8 High"));
    }
    void serialData(const QString &entry)
    {
        choose("cboSerialData", int(serialDataEntries(index).indexOf(entry)), entry);
    }
};
