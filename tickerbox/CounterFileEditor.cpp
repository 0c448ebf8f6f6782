#include "tickerbox/CounterFileEditor.h"

#include "tickerbox/CounterSetupSheet.h"
#include "tickerbox/FileChoice.h"
#include "tickerbox/TickerboxTexts.h"

#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "suite/counter/CounterFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace tickerbox {

using namespace suite::counter;

namespace {

void tell(platform::Prompter &prompter, const QString &text)
{
    prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                     TickerboxTexts::MessageTitle);
}

// The file's settings; the defaults when it does not exist or cannot be opened; nothing, after
// telling the user, when it is not a counter file that can be read.
std::optional<CounterFile> load(const QString &path, platform::Prompter &prompter)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QByteArray bytes;
    try {
        bytes = platform::RegularFile::read(path);
    } catch (const platform::RunTimeError &error) {
        if (error.number() == platform::RunTimeError::OutOfMemory) {
            tell(prompter, TickerboxTexts::TooLarge.arg(shownPath));
            return std::nullopt;
        }
        return CounterFile{};
    }
    const CounterFileRead read = readCounterFile(bytes);
    switch (read.error) {
    case CounterFileError::None: break;
    case CounterFileError::ShortRecords: tell(prompter, TickerboxTexts::ShortFile.arg(shownPath)); break;
    case CounterFileError::CutString: tell(prompter, TickerboxTexts::CutPath.arg(shownPath)); break;
    case CounterFileError::LongString: tell(prompter, TickerboxTexts::LongPath.arg(shownPath)); break;
    }
    return read.file;
}

} // namespace

bool editCounterFile(QWidget *owner, platform::Prompter &prompter)
{
    const QString path = FileChoice::choose(prompter, TickerboxTexts::OpenTitle, QStringLiteral("default.ctw"),
                                            TickerboxTexts::CounterFilter, QStringLiteral("ctw"));
    if (path.isEmpty())
        return true;

    const std::optional<CounterFile> file = load(path, prompter);
    if (!file)
        return false;
    CounterSetupSheet sheet(QFileInfo(path).fileName(), prompter, owner);
    sheet.showCounterFile(*file);
    if (sheet.exec() != QDialog::Accepted)
        return true;

    const QString why = writeCounterFile(path, sheet.counterFile());
    if (!why.isEmpty()) {
        tell(prompter, TickerboxTexts::NotWritten.arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    return true;
}

} // namespace tickerbox
