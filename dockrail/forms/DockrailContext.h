#pragma once

#include "dockrail/forms/frmDockrail.h"

#include "platform/SingleInstanceClaim.h"

#include <memory>

namespace dockrail::forms {

// The running launcher bar, made once at start-up: its claim on the bar's title and the bar.
class DockrailContext {
public:
    enum class Outcome {
        Running,        // the bar is up: run the event loop
        BroughtForward, // a bar was running and came forward: end
        Failed,         // errorString() says why: end
    };

    explicit DockrailContext(BarServices services);
    ~DockrailContext();

    Outcome start();

    frmDockrail *bar() const { return m_bar.get(); }
    QString errorString() const { return m_error; }

    static QString instanceName();

private:
    BarServices m_services;
    std::unique_ptr<platform::SingleInstanceClaim> m_instance;
    std::unique_ptr<frmDockrail> m_bar;
    QString m_error;
};

} // namespace dockrail::forms
