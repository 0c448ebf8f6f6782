#pragma once

#include "suite/counter/CounterSettings.h"

#include <QByteArray>
#include <QWidget>

#include <array>

class QLineEdit;

namespace platform {
class Prompter;
}

namespace tickerbox {

// The page of the five target message files of the counter sheet. A path changes only by
// browsing to another file; it is never cleared here.
class TargetFilesPage : public QWidget {
    Q_OBJECT
public:
    explicit TargetFilesPage(platform::Prompter &prompter, QWidget *parent = nullptr);

    using Paths = std::array<QByteArray, suite::counter::TargetFileCount>;
    // Paths as the counter file keeps them: the bytes of the file name.
    void showPaths(const Paths &paths);
    const Paths &paths() const { return m_paths; }

private:
    void browse(int file);

    platform::Prompter &m_prompter;
    Paths m_paths;
    std::array<QLineEdit *, suite::counter::TargetFileCount> m_pathBoxes{};
};

} // namespace tickerbox
