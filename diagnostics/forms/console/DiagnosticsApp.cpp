#include "diagnostics/forms/console/DiagnosticsApp.h"
#include "diagnostics/forms/console/frmDiagnostics.h"

#include "diagnostics/link/LinkServices.h"

#include "platform/Clock.h"
#include "platform/InstanceChannel.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/QtPrompter.h"

#include <QApplication>

namespace diagnostics::forms {

namespace {
constexpr qint32 BringForward = 1;
}

int runDiagnostics(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Diagnostics"));
    app.setFont(frmDiagnostics::windowFont());
    const QString title = frmDiagnostics::versionCaption();
    // A copy is running: it comes forward, and this one ends without touching any setting.
    if (platform::InstanceChannel::send(title, BringForward).has_value())
        return 0;
    platform::InstanceChannel channel(title);
    if (!channel.listen())
        return 0; // another copy took the name meanwhile

    platform::SystemClock clock;
    platform::QSettingsStore store;
    platform::QtPrompter prompter;
    LinkServices &link = services();
    link.clock = &clock;
    link.settings = &store;
    link.prompter = &prompter;

    int result = 0;
    {
        frmDiagnostics window(clock);
        prompter.setParent(&window);
        QObject::connect(&channel, &platform::InstanceChannel::received, &window,
                         [&window](qint32 kind, qint32, qint32, const QByteArray &, qint32 &answer) {
                             if (kind != BringForward)
                                 return;
                             window.showNormal();
                             window.raise();
                             window.activateWindow();
                             answer = 1;
                         });
        window.Form_Load();
        window.show();
        result = app.exec();
    }
    services() = {}; // the window, which writes its settings as it goes, is gone by now
    return result;
}

} // namespace diagnostics::forms
