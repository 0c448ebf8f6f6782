#include "diagnostics/forms/console/DiagnosticsApp.h"
#include "diagnostics/forms/console/frmDiagnostics.h"
#include "diagnostics/actions/AddressSelectionStore.h"

#include "platform/Clock.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/QtPrompter.h"
#include "platform/widgets/WindowActivation.h"

#include <QApplication>

namespace diagnostics::forms {

int runDiagnostics(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Diagnostics"));
    app.setFont(frmDiagnostics::windowFont());
    const QString title = platform::InstanceChannel::nameForTitle(frmDiagnostics::versionCaption());
    // A copy is running: it comes forward, and this one ends without touching any setting.
    if (platform::InstanceChannel::send(title, platform::InstanceKind::Activate).has_value())
        return 0;
    platform::InstanceChannel channel(title);
    if (!channel.listen()) {
        if (channel.errorString().isEmpty())
            return 0; // another copy took the name meanwhile
        // This copy runs all the same; a later one will not find it.
        qWarning("%ls", qUtf16Printable(channel.errorString()));
    }

    platform::SystemClock clock;
    platform::QSettingsStore store;
    platform::QtPrompter prompter;
    // The services outlive the context, and the context outlives the main window, which
    // writes its settings as it goes.
    DiagnosticsContext context(prompter, clock, store);

    // The address dialog's load touches the settings alone, and on a first start writes them:
    // done while the fonts are still loading (FontConfigPreload), the window's load finds it done.
    LoadAddressSelection(context);

    int result = 0;
    {
        frmDiagnostics window(context);
        prompter.setParent(&window);
        platform::WindowActivation activation(channel, window);
        window.Form_Load();
        window.show();
        result = app.exec();
    }
    return result;
}

} // namespace diagnostics::forms
