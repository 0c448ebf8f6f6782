#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tallyhub {

// What the jobs document and the send engine need of the main view.
class JobListView {
public:
    virtual ~JobListView() = default;

    // The job list: one line per queued job, "<job number>" TAB "<site>" TAB "<address>",
    // in the order added (bytes; shown as Windows-1252). The first line is the active job
    // while the engine sends.
    virtual void addJobLine(const QByteArray &line) = 0;
    virtual void removeJobLine(int index) = 0;
    virtual int jobLineCount() const = 0;
    virtual QByteArray jobLine(int index) const = 0;
    // The selected lines' indexes, in ascending order.
    virtual QList<int> selectedJobLines() const = 0;
    virtual void selectAllJobLines() = 0;

    // The "Status:" field.
    virtual void setStatusText(const QString &text) = 0;

    // The terminate request: set when the user removes the active job, cleared by the engine
    // when it has stopped the job.
    virtual void requestTerminate() = 0;
    virtual bool terminateRequested() const = 0;
    virtual void clearTerminateRequest() = 0;

    // The modeless message window "Tarselink Communications Manager Error" with the text.
    virtual void ShowMessage(const QString &text) = 0;
    // The modeless "Remove Jobs" confirmation with the text; its Yes runs the document's
    // removeConfirmed(), its No the document's removalDeclined().
    virtual void ConfirmRemoval(const QString &text) = 0;
    // The modeless job view of one job (see JobViewContents.h).
    virtual void ShowJobView(int jobNumber) = 0;
    // Warning message box portOpenErrorText(portCode).
    virtual void ReportPortOpenError(int portCode) = 0;
};

// "Unable to open port COM3." for codes 1 to 9; the name is left empty for another code.
QString portOpenErrorText(int portCode);

} // namespace tallyhub
