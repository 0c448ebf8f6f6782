#pragma once

#include "tallyhub/queue/JobListView.h"

#include <QList>
#include <QStringList>

#include <functional>

// The main view's job list as the jobs document and the send engine see it, recording what
// they tell it.
class RecordingJobList : public tallyhub::JobListView {
public:
    QList<QByteArray> lines;
    QList<int> selected;
    QStringList statuses;
    bool terminate = false;
    QStringList messages;
    QStringList confirmations;
    QList<int> jobViews;
    QList<int> portErrors;
    // Called whenever a status is shown, as the user could click meanwhile.
    std::function<void(const QString &)> onStatus;

    // The status field as it reads now.
    QString status() const { return statuses.isEmpty() ? QStringLiteral("Idle") : statuses.last(); }

    void addJobLine(const QByteArray &line) override { lines.append(line); }
    void removeJobLine(int index) override { lines.removeAt(index); }
    int jobLineCount() const override { return int(lines.size()); }
    QByteArray jobLine(int index) const override { return lines.value(index); }
    QList<int> selectedJobLines() const override { return selected; }
    void selectAllJobLines() override
    {
        selected.clear();
        for (int i = 0; i < lines.size(); ++i)
            selected.append(i);
    }
    void setStatusText(const QString &text) override
    {
        statuses.append(text);
        if (onStatus)
            onStatus(text);
    }
    void requestTerminate() override { terminate = true; }
    bool terminateRequested() const override { return terminate; }
    void clearTerminateRequest() override { terminate = false; }
    void ShowMessage(const QString &text) override { messages.append(text); }
    void ConfirmRemoval(const QString &text) override { confirmations.append(text); }
    void ShowJobView(int jobNumber) override { jobViews.append(jobNumber); }
    void ReportPortOpenError(int portCode) override { portErrors.append(portCode); }
};
