#pragma once

#include "venuebook/schedules/NoneFileChoice.h"

#include <QDir>
#include <QFileDialog>

#include <optional>

class QPushButton;

namespace venuebook::scheduleforms {

// An open-file dialog with a "None" button below Cancel, with which the site editor's
// "Counter File...", "Automode File..." and "Tune File..." buttons let the user choose a
// file or choose none. "None" closes the dialog as Cancel does, with noneChosen() set.
// It starts in `folder`, the current folder unless given, showing the files of `pattern`
// among the description and pattern pairs of `filter` ("Counter files (*.ctw) |*.ctw ||").
class NoneFileDialog : public QFileDialog {
    Q_OBJECT
public:
    NoneFileDialog(const QString &defaultSuffix, const QString &pattern, const QString &filter,
                   QWidget *parent = nullptr, const QString &folder = QDir::currentPath());
    explicit NoneFileDialog(const schedules::NoneFileChoice::Kind &kind, QWidget *parent = nullptr,
                            const QString &folder = QDir::currentPath());

    bool noneChosen() const { return m_noneChosen; }
    // How the dialog closed.
    schedules::NoneFileChoice::Outcome outcome() const;
    // After OK: the absolute path of the chosen file.
    QString chosenFile() const { return selectedFiles().value(0); }

    // Runs the dialog for a site's file field: its new text (the path, or "None"), or
    // nothing when the user cancelled and the field keeps its file.
    static std::optional<QByteArray> chooseField(const schedules::NoneFileChoice::Kind &kind,
                                                 QWidget *parent = nullptr,
                                                 const QString &folder = QDir::currentPath());

private:
    void placeNoneButton();

    QPushButton *m_none = nullptr;
    bool m_noneChosen = false;
};

} // namespace venuebook::scheduleforms
