#pragma once

#include "diagnostics/link/AutoDetect.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SerialPortListing.h"

#include <QDialog>

class QPushButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

class ResultsBoxView;

// "Auto Detect Results": runs the search for the serial settings as soon as it is on screen
// and lists every attempt. Its OK, usable once the search is over or cancelled, logs the
// results and closes it; it has no other way out.
class frmAutoDetectResults : public QDialog {
    Q_OBJECT
public:
    // `chosenPort` is searched first, then the other serial ports of the listing.
    frmAutoDetectResults(DiagnosticsContext &context, const QString &chosenPort, PortListing ports,
                         QWidget *parent = nullptr);

    void reject() override; // no close box: Escape does not close it either

signals:
    // The technician accepted the settings of a sign: they are in effect now.
    void settingsFound(const QString &port, const QString &baudRate, const QString &dataFormat);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Activate();
    void askForAddress();
    void showFinished();
    void cmdCancel_Click();
    void cmdOK_Click();

    DiagnosticsContext &m_context;
    QString m_chosenPort;
    ResultsBox m_results;
    AutoDetect m_search;
    bool m_started = false;
    bool m_closing = false;

    ResultsBoxView *rtbAutoDetectResults;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace diagnostics::forms
