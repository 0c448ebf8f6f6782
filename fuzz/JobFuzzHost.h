#pragma once

#include "venuebook/job/JobHost.h"

namespace fuzz {

// The site manager's side of a job, answering as a user who aborts the first fill-in question
// and, when told to, stops the transmission after so many pending window messages.
class JobFuzzHost : public venuebook::job::JobHost {
public:
    int pumps = 0;
    int stopAfter = -1;
    void showMessageName(const QByteArray &) override {}
    bool stopRequested() override { return stopAfter >= 0 && pumps >= stopAfter; }
    void pump() override { ++pumps; }
    void warn(const QString &) override {}
    void inform(const QString &) override {}
    bool ask(const QString &) override { return false; }
    std::optional<venuebook::job::FillInAnswer> askFillIn(const venuebook::job::FillInQuestion &) override
    {
        stopAfter = 0;
        return std::nullopt;
    }
};

} // namespace fuzz
