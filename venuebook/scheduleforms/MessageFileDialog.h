#pragma once

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace venuebook::scheduleforms {

// The open-file dialog for message files (.msw) of Add Messages, Insert and Replace, titled
// by the caller, with one file or several to choose. It starts in `folder`, the current
// folder unless given. A selection of many files is returned whole, however long its
// names are together.
class MessageFileDialog : public QFileDialog {
    Q_OBJECT
public:
    enum class Selection { Single, Multiple };

    MessageFileDialog(const QString &title, Selection selection, QWidget *parent = nullptr,
                      const QString &folder = QDir::currentPath());

    // After OK: the absolute path of every chosen file.
    QStringList chosenFiles() const { return selectedFiles(); }
};

} // namespace venuebook::scheduleforms
