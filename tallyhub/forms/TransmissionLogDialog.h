#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

class QListWidget;

namespace platform {
class Clock;
class Prompter;
}

namespace tallyhub {
struct TallyhubState;
}

namespace tallyhub::forms {

// "Transmission Log ": today's daily log, or one the user picks, line by line. When today's
// log is missing it asks for another at once. The log is held from the writer only while its
// bytes are read, never while a file dialog is open.
class TransmissionLogDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char Title[] = "Transmission Log ";
    static constexpr char Filter[] = "Log Files (*.log);;All Files (*.*)";

    // `folder` is where today's log lies.
    TransmissionLogDialog(platform::Clock &clock, TallyhubState &state, platform::Prompter &prompter, QString folder,
                          QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString askForLog(const QString &title);
    bool load(const QString &path);
    void pastLogs();

    platform::Clock &m_clock;
    TallyhubState &m_state;
    platform::Prompter &m_prompter;
    QString m_folder;
    QListWidget *m_list;
};

} // namespace tallyhub::forms
