#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class ProfileFile;
class Prompter;
} // namespace platform

namespace suite::profile {

// What a write to a profile came to, with the texts its dialog shows.
class [[nodiscard]] ProfileResult {
public:
    enum class Outcome {
        Done,    // written (or nothing needed writing)
        Refused, // a rule of the operation said no; nothing was written
        Failed,  // the file could not be read or written; it is as it was
    };

    static ProfileResult done(QStringList notices = {}) { return {Outcome::Done, std::move(notices)}; }
    static ProfileResult refused(const QString &text) { return {Outcome::Refused, {text}}; }
    static ProfileResult failed(QStringList messages) { return {Outcome::Failed, std::move(messages)}; }
    // The failure of the last write of `file`, after the notices gathered before it.
    static ProfileResult writeFailed(const platform::ProfileFile &file, QStringList notices = {});

    Outcome outcome() const { return m_outcome; }
    bool isDone() const { return m_outcome == Outcome::Done; }

    // The texts for the user, in order, each for a message box of its own: a done operation's
    // notices (such as devices it skipped), the refusal, or the notices and then why the write
    // failed.
    const QStringList &messages() const { return m_messages; }

private:
    ProfileResult(Outcome outcome, QStringList messages) : m_outcome(outcome), m_messages(std::move(messages)) {}

    Outcome m_outcome;
    QStringList m_messages;
};

// Shows the result's texts, each in a box of its own titled `title`: with the information icon
// when the operation was done, else with the warning icon.
void tellProfileResult(platform::Prompter &prompter, const ProfileResult &result, const QString &title);

} // namespace suite::profile
