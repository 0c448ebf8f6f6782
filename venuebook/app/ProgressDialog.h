#pragma once

#include "venuebook/document/TransmissionProgress.h"

#include "platform/EventPump.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace venuebook::app {

// "Initiating Transmit of Site...": the modeless progress of a transmission over the main
// window, with the count, the site and the message file on three centred lines. While it is
// open the main window takes no input; Cancel (or Escape, or closing it) asks for the stop.
class ProgressDialog final : public QDialog, public document::TransmissionProgress {
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget &mainWindow);

    // Disables the main window and shows the dialog centred on it, empty.
    void open() override;
    void showCount(int handled, int total) override;
    void showSiteName(const QByteArray &siteName) override;
    void showMessageName(const QByteArray &fileName) override;
    void pump() override;
    // Hides the dialog and enables the main window again.
    void close() override;

    // What the three lines read now.
    QString countText() const;
    QString siteNameText() const;
    QString messageNameText() const;

    void reject() override;

signals:
    void cancelRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *line(const char *name);

    QWidget &m_mainWindow;
    QLabel *m_count;
    QLabel *m_siteName;
    QLabel *m_messageName;
    QPushButton *m_cancel;
    platform::EventPump m_pump;
};

} // namespace venuebook::app
