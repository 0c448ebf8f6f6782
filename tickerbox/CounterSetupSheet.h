#pragma once

#include "suite/counter/CounterFile.h"

#include <QDialog>

#include <array>

namespace platform {
class Prompter;
class PropertySheetPages;
}

namespace tickerbox {

class CounterPage;
class TargetFilesPage;

// The tabbed sheet of a counter file: a page for each of the five counters, then the page of
// the target files. A counter page's values are checked when it is left and on OK; Help runs
// the owner's Help command.
class CounterSetupSheet : public QDialog {
    Q_OBJECT
public:
    // `fileName` is the counter file's name without its folder, for the caption.
    CounterSetupSheet(const QString &fileName, platform::Prompter &prompter, QWidget *owner);

    void showCounterFile(const suite::counter::CounterFile &file);
    // What the pages held when OK closed the sheet.
    const suite::counter::CounterFile &counterFile() const { return m_file; }

    void accept() override;

private:
    CounterPage *counterPageAt(int index) const;

    platform::PropertySheetPages *m_pages;
    std::array<CounterPage *, suite::counter::CounterCount> m_counterPages{};
    TargetFilesPage *m_targetFilesPage;
    suite::counter::CounterFile m_file;
};

} // namespace tickerbox
