#pragma once

#include "tests/quillpad/transmit/SiteManagerStandIn.h"

#include "tests/fixtures/RecordingStarter.h"

#include <QTimer>

#include <memory>

namespace quillpadtest {

// Records what it is asked to start. Told so, it fails the start, or puts the site manager's
// stand-in up once the events run again, as a started program appears a little later.
class SiteManagerStarter final : public fixtures::RecordingStarter {
public:
    bool appears = false; // the stand-in comes up after the start
    std::unique_ptr<SiteManagerStandIn> started;

    platform::StartResult start(const QString &program, const QStringList &arguments, platform::ShowState show) override
    {
        const platform::StartResult result = RecordingStarter::start(program, arguments, show);
        if (result.started && appears)
            QTimer::singleShot(0, [this] { started = std::make_unique<SiteManagerStandIn>(); });
        return result;
    }
};

} // namespace quillpadtest
