#include "tickerbox/CounterFileEditor.h"

#include "tickerbox/CounterSetupSheet.h"
#include "tickerbox/FileEditorRun.h"
#include "tickerbox/TickerboxTexts.h"

#include "suite/counter/CounterFile.h"

namespace tickerbox {

using namespace suite::counter;

namespace {

class CounterFileEditing final : public FileEditing {
public:
    explicit CounterFileEditing(platform::Prompter &prompter) : m_prompter(prompter) {}

    // A file that does not exist or cannot be opened starts from the defaults.
    QString load(const std::optional<QByteArray> &bytes) override
    {
        if (!bytes)
            return {};
        const CounterFileRead read = readCounterFile(*bytes);
        switch (read.error) {
        case CounterFileError::None: break;
        case CounterFileError::ShortRecords: return TickerboxTexts::ShortFile;
        case CounterFileError::CutString: return TickerboxTexts::CutPath;
        case CounterFileError::LongString: return TickerboxTexts::LongPath;
        }
        m_file = *read.file;
        return {};
    }

    std::optional<QByteArray> edit(QWidget *owner, const QString &fileName) override
    {
        CounterSetupSheet sheet(fileName, m_prompter, owner);
        sheet.showCounterFile(m_file);
        if (sheet.exec() != QDialog::Accepted)
            return std::nullopt;
        return encodeCounterFile(sheet.counterFile());
    }

private:
    platform::Prompter &m_prompter;
    CounterFile m_file;
};

} // namespace

bool editCounterFile(QWidget *owner, platform::Prompter &prompter)
{
    const EditedFileKind kind{QStringLiteral("default.ctw"), TickerboxTexts::CounterFilter, QStringLiteral("ctw"),
                              TickerboxTexts::MessageTitle,  TickerboxTexts::TooLarge,      TickerboxTexts::NotWritten};
    CounterFileEditing editing(prompter);
    return runFileEditor(owner, prompter, kind, editing);
}

} // namespace tickerbox
