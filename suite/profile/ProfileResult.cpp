#include "suite/profile/ProfileResult.h"

#include "platform/ProfileFile.h"
#include "platform/Prompter.h"

#include <QDir>

namespace suite::profile {

ProfileResult ProfileResult::writeFailed(const platform::ProfileFile &file, QStringList notices)
{
    notices.append(QStringLiteral("%1 could not be written: %2")
                       .arg(QDir::toNativeSeparators(file.path()), file.errorString()));
    return failed(std::move(notices));
}

void tellProfileResult(platform::Prompter &prompter, const ProfileResult &result, const QString &title)
{
    for (const QString &text : result.messages())
        prompter.message(text, platform::Prompter::Buttons::Ok,
                         result.isDone() ? platform::Prompter::Icon::Information : platform::Prompter::Icon::Exclamation,
                         title);
}

} // namespace suite::profile
