#include "tickerbox/NewsFileEditor.h"

#include "tickerbox/FileEditorRun.h"
#include "tickerbox/NewsServiceDialog.h"
#include "tickerbox/TickerboxTexts.h"

#include "suite/news/NewsFile.h"

namespace tickerbox {

using namespace suite::news;

namespace {

class NewsFileEditing final : public FileEditing {
public:
    // Any bytes read as some settings; a file that does not exist or cannot be
    // opened shows the defaults.
    QString load(const std::optional<QByteArray> &bytes) override
    {
        if (bytes)
            m_settings = readNewsFile(*bytes);
        return {};
    }

    std::optional<QByteArray> edit(QWidget *owner, const QString &fileName) override
    {
        NewsServiceDialog dialog(fileName, owner);
        dialog.showSettings(m_settings);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return encodeNewsFile(dialog.settings());
    }

private:
    NewsSettings m_settings;
};

} // namespace

bool editNewsFile(QWidget *owner, platform::Prompter &prompter)
{
    const EditedFileKind kind{QStringLiteral("default.nws"), TickerboxTexts::NewsFilter,
                              QStringLiteral("nws"),         TickerboxTexts::NewsMessageTitle,
                              TickerboxTexts::NewsTooLarge,  TickerboxTexts::NewsNotWritten};
    NewsFileEditing editing;
    return runFileEditor(owner, prompter, kind, editing);
}

} // namespace tickerbox
