#include "tickerbox/FileEditorRun.h"

#include "tickerbox/FileChoice.h"
#include "tickerbox/TickerboxTexts.h"

#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"

#include <QDir>

#include <algorithm>

namespace tickerbox {

namespace {

void tell(platform::Prompter &prompter, const EditedFileKind &kind, const QString &text)
{
    prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation, kind.messageTitle);
}

} // namespace

bool runFileEditor(QWidget *owner, platform::Prompter &prompter, const EditedFileKind &kind, FileEditing &editing)
{
    const QString path
        = FileChoice::choose(prompter, TickerboxTexts::OpenTitle, kind.initialName, kind.filter, kind.defaultSuffix);
    if (path.isEmpty())
        return true;
    const QString shownPath = QDir::toNativeSeparators(path);

    std::optional<QByteArray> bytes;
    try {
        bytes = platform::RegularFile::read(path);
    } catch (const platform::RunTimeError &error) {
        if (error.number() == platform::RunTimeError::OutOfMemory) {
            tell(prompter, kind, kind.tooLarge.arg(shownPath));
            return false;
        }
    }
    const QString unreadable = editing.load(bytes);
    if (!unreadable.isEmpty()) {
        tell(prompter, kind, unreadable.arg(shownPath));
        return false;
    }

    const std::optional<QByteArray> edited = editing.edit(owner, captionName(path));
    if (!edited)
        return true;
    const QString why = platform::WholeFile::write(path, *edited);
    if (!why.isEmpty()) {
        tell(prompter, kind, kind.notWritten.arg(shownPath, why));
        return false;
    }
    return true;
}

QString captionName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace tickerbox
