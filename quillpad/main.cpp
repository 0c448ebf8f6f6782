// The message editor. One copy runs per user: a later start hands its command line (a message
// file to open) to the running copy, brings it to the front and ends.
#include "quillpad/app/MainFrame.h"
#include "quillpad/app/QuillpadContext.h"
#include "quillpad/app/QuillpadTexts.h"
#include "quillpad/document/DocumentCommandLine.h"

#include "platform/Folders.h"
#include "platform/FontConfigPreload.h"
#include "platform/InstanceKinds.h"
#include "platform/SingleInstanceClaim.h"
#include "platform/StartUpHeap.h"
#include "platform/widgets/QtPrompter.h"
#include "platform/widgets/SuiteStyle.h"

#include <QApplication>

namespace {

namespace CommandLine = quillpad::document::DocumentCommandLine;

// The running copy opens the file first, then comes to the front with it.
bool handOver(const QString &name, const QByteArray &commandLine)
{
    // The command line goes over as a C string, its closing NUL counted in.
    const QByteArray text = commandLine + '\0';
    if (!platform::InstanceChannel::deliver(name, platform::InstanceKind::OpenDocument, 0, 0, text))
        return false;
    platform::InstanceChannel::send(name, platform::InstanceKind::Activate);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const platform::FontConfigPreload fonts;
    platform::StartUpHeap::reserve();
    QApplication app(argc, argv);
    platform::SuiteStyle::install();
    QApplication::setApplicationDisplayName(quillpad::app::QuillpadTexts::Title);
    const QByteArray commandLine = CommandLine::ofArguments(app.arguments().mid(1));

    platform::SingleInstanceClaim instance(quillpad::app::QuillpadContext::InstanceName,
                                           QStringLiteral("The running message editor neither answers nor ends."));
    switch (instance.claimOrHandOver([&commandLine](const QString &name) { return handOver(name, commandLine); })) {
    case platform::SingleInstanceClaim::Outcome::HandedOver:
        return 0;
    case platform::SingleInstanceClaim::Outcome::Failed:
        qWarning("Quillpad: %ls", qUtf16Printable(instance.errorString()));
        return 1;
    case platform::SingleInstanceClaim::Outcome::Instance:
        break;
    }

    platform::QtPrompter prompter;
    quillpad::app::QuillpadContext context({prompter, platform::Folders::programFolder()});
    if (!context.start(CommandLine::pathOf(commandLine), instance.channel()))
        return 1;
    prompter.setParent(context.frame());
    return app.exec();
}
