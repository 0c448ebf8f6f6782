#include "tickerbox/CounterSetupSheet.h"

#include "tickerbox/CounterPage.h"
#include "tickerbox/OwnerCommand.h"
#include "tickerbox/TargetFilesPage.h"
#include "tickerbox/TickerboxTexts.h"

#include "platform/widgets/PropertySheetPages.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tickerbox {

using namespace suite::counter;

CounterSetupSheet::CounterSetupSheet(const QString &fileName, platform::Prompter &prompter, QWidget *owner)
    : QDialog(owner)
{
    setWindowTitle(TickerboxTexts::SheetCaption.arg(fileName));
    // A counter page's values are checked as it is left; the target files page has none.
    m_pages = new platform::PropertySheetPages([this](int page) {
        CounterPage *left = counterPageAt(page);
        return !left || left->takeSettings().has_value();
    });
    m_pages->setObjectName(QStringLiteral("pages"));
    for (int counter = 0; counter < CounterCount; ++counter) {
        m_counterPages[counter] = new CounterPage(counter + 1, prompter);
        m_pages->addTab(m_counterPages[counter], TickerboxTexts::CounterTab.arg(counter + 1));
    }
    m_targetFilesPage = new TargetFilesPage(prompter);
    m_pages->addTab(m_targetFilesPage, TickerboxTexts::TargetFilesTab);
    m_pages->setCurrentIndex(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CounterSetupSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CounterSetupSheet::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { OwnerCommand::send(parentWidget(), OwnerCommand::Help); });
}

void CounterSetupSheet::showCounterFile(const CounterFile &file)
{
    for (int counter = 0; counter < CounterCount; ++counter)
        m_counterPages[counter]->showSettings(file.counters[counter]);
    m_targetFilesPage->showPaths(file.targetPaths);
}

void CounterSetupSheet::accept()
{
    // Every counter is saved, shown or not, so every page is checked: the one in front first.
    CounterFile file;
    QList<int> order{m_pages->currentIndex()};
    for (int index = 0; index < CounterCount; ++index) {
        if (index != order.first())
            order << index;
    }
    for (int index : order) {
        CounterPage *page = counterPageAt(index);
        if (!page)
            continue;
        m_pages->showSilently(index);
        const std::optional<CounterSettings> settings = page->takeSettings();
        if (!settings)
            return;
        file.counters[page->number() - 1] = *settings;
    }
    file.targetPaths = m_targetFilesPage->paths();
    m_file = file;
    QDialog::accept();
}

CounterPage *CounterSetupSheet::counterPageAt(int index) const
{
    return qobject_cast<CounterPage *>(m_pages->widget(index));
}

} // namespace tickerbox
