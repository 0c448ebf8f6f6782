// The communications manager: queues the jobs the site manager builds and sends them. The
// first start stays; every later start hands its job line to it and ends.
#include "tallyhub/app/JobLineArguments.h"
#include "tallyhub/app/SingleInstance.h"
#include "tallyhub/app/TallyhubContext.h"
#include "platform/FontConfigPreload.h"
#include "platform/StartUpHeap.h"
#include "platform/widgets/SuiteStyle.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    const platform::FontConfigPreload fonts;
    platform::StartUpHeap::reserve();
    QApplication app(argc, argv);
    platform::SuiteStyle::install();
    const QByteArray jobLine = tallyhub::jobLineFromArguments(app.arguments().mid(1));

    tallyhub::SingleInstance instance;
    switch (instance.claimOrHandOver(jobLine)) {
    case tallyhub::SingleInstance::Outcome::HandedOver:
        return 0;
    case tallyhub::SingleInstance::Outcome::Failed:
        qWarning("Tallyhub: %ls", qUtf16Printable(instance.errorString()));
        return 1;
    case tallyhub::SingleInstance::Outcome::Instance:
        break;
    }

    tallyhub::TallyhubContext context(*instance.channel());
    context.show();
    if (!jobLine.isEmpty())
        QTimer::singleShot(0, &context.frame(), [&context, jobLine] { context.document().QueueJobFromCommandLine(jobLine); });
    return app.exec();
}
