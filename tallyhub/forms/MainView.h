#pragma once

#include "tallyhub/engine/EngineView.h"
#include "tallyhub/queue/JobListView.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace platform {
class Prompter;
}

namespace tallyhub {
class JobsDocument;
}

namespace tallyhub::forms {

// The main window's form: the list of queued jobs and the progress of the active job. It is
// the view the jobs document and the send engine talk to; its commands go to the document.
class MainView : public QWidget, public JobListView, public EngineView {
    Q_OBJECT
public:
    // The "Active Job" fields, which the send engine fills.
    using ActiveJobField = EngineView::Field;

    static constexpr char Idle[] = "Idle";

    explicit MainView(platform::Prompter &prompter, QWidget *parent = nullptr);

    // The document whose commands the view runs; none until the program has made it.
    void setDocument(JobsDocument *document) { m_document = document; }
    JobsDocument *document() const { return m_document; }

    void setActiveJobField(ActiveJobField field, const QString &text);
    QString activeJobField(ActiveJobField field) const;

    void addJobLine(const QByteArray &line) override;
    void removeJobLine(int index) override;
    int jobLineCount() const override;
    QByteArray jobLine(int index) const override;
    QList<int> selectedJobLines() const override;
    void selectAllJobLines() override;

    void setStatusText(const QString &text) override;

    void requestTerminate() override { m_terminateRequested = true; }
    bool terminateRequested() const override { return m_terminateRequested; }
    void clearTerminateRequest() override { m_terminateRequested = false; }

    // What the send engine needs of the main window.
    void showActiveJobField(EngineView::Field field, const QString &text) override;
    bool mainWindowMinimised() const override;
    // The Exit command, posted: the window closes once the engine's run has returned.
    void postExitCommand() override;
    void sendingStateChanged() override { emit sendingStateToggled(); }

    void ShowMessage(const QString &text) override;
    void ConfirmRemoval(const QString &text) override;
    void ShowJobView(int jobNumber) override;
    void ReportPortOpenError(int portCode) override;

signals:
    // The engine started or stopped sending.
    void sendingStateToggled();

private:
    QLabel *&fieldLabel(ActiveJobField field);
    QLabel *fieldLabel(ActiveJobField field) const;
    void viewJob();

    platform::Prompter &m_prompter;
    JobsDocument *m_document = nullptr;
    bool m_terminateRequested = false;

    QListWidget *m_jobList;
    QLabel *m_fields[7] = {};
};

} // namespace tallyhub::forms
