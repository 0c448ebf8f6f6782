#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace platform {
class Prompter;
}

namespace tickerbox {

// The texts that tell one kind of file from another in a run of its editor.
struct EditedFileKind {
    QString initialName; // offered in the file dialog
    QString filter; // of the file dialog
    QString defaultSuffix; // added to a name typed without one
    QString messageTitle;
    QString tooLarge; // %1 is the file's path
    QString notWritten; // %1 is the file's path, %2 why it failed
};

// What an editor does with the chosen file's contents.
class FileEditing {
public:
    virtual ~FileEditing() = default;
    // Takes the file's bytes, nothing when there is no such file or it cannot be
    // opened. Gives why the file cannot be edited, %1 standing for its path;
    // empty text when it can.
    virtual QString load(const std::optional<QByteArray> &bytes) = 0;
    // Lets the user edit what was loaded in a dialog over `owner` captioned with
    // `fileName`; the bytes to write after OK, nothing after Cancel.
    virtual std::optional<QByteArray> edit(QWidget *owner, const QString &fileName) = 0;
};

// One run of an editor: the file is chosen or named, loaded, edited and, on OK,
// written whole. True when the editor ran to its end, also after Cancel; false
// when the file could not be read or written, which the user has been told.
bool runFileEditor(QWidget *owner, platform::Prompter &prompter, const EditedFileKind &kind, FileEditing &editing);

// The file's name for a caption: what follows the last "/" or "\" of its path.
QString captionName(const QString &path);

} // namespace tickerbox
