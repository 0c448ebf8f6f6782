#pragma once

#include "venuebook/job/JobHost.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// A job host that records what the job told the user and answers its questions from a list.
class RecordingJobHost : public venuebook::job::JobHost {
public:
    QList<QByteArray> shownNames;
    QStringList warnings;
    QStringList notices;
    QStringList questions;
    QList<bool> answers;       // taken in order; No when they run out
    int pumps = 0;
    int stopAfterPumps = -1;   // the operator presses Stop once this many pumps have run
    std::function<void()> onPump;
    QList<venuebook::job::FillInQuestion> fillInQuestions;
    QList<std::optional<venuebook::job::FillInAnswer>> fillInAnswers; // taken in order; Abort when they run out
    bool aborted = false;                                         // a fill-in question was aborted

    void showMessageName(const QByteArray &fileName) override { shownNames.append(fileName); }
    bool stopRequested() override { return aborted || (stopAfterPumps >= 0 && pumps >= stopAfterPumps); }
    void pump() override
    {
        ++pumps;
        if (onPump)
            onPump();
    }
    void warn(const QString &text) override { warnings.append(text); }
    void inform(const QString &text) override { notices.append(text); }
    bool ask(const QString &question) override
    {
        questions.append(question);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    std::optional<venuebook::job::FillInAnswer> askFillIn(const venuebook::job::FillInQuestion &question) override
    {
        fillInQuestions.append(question);
        std::optional<venuebook::job::FillInAnswer> answer =
            fillInAnswers.isEmpty() ? std::nullopt : fillInAnswers.takeFirst();
        aborted = aborted || !answer;
        return answer;
    }
};
