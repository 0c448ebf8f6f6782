#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Message boxes, input boxes, file dialogs and the shell's Open, behind one interface:
// the real one shows Qt dialogs, tests script the answers.
class Prompter {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

    virtual ~Prompter() = default;

    // Lines of `text` are separated by CR LF, as the programs write them.
    virtual Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) = 0;

    // Whether an input box shows what is typed, or hides it as a passcode box does.
    enum class Echo { Shown, Hidden };

    // The typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                                         Echo echo = Echo::Shown) = 0;

    // Whether an open-file dialog takes the name of a file that does not exist, for a caller
    // that tells the user itself that the file is missing.
    enum class MissingFile { Refused, Accepted };

    // A chosen file name, or empty text when cancelled.
    virtual QString openFileName(const QString &title, const QString &folder, const QString &filter,
                                 MissingFile missing) = 0;
    virtual QString saveFileName(const QString &title, const QString &folder, const QString &filter) = 0;

    // Opens a file in the program associated with it, or an http or https address in the
    // browser; false when nothing could open it.
    virtual bool shellOpen(const QString &path) = 0;
};

} // namespace platform
