#pragma once

#include <QString>

#include <functional>

namespace platform {
class Clock;
class ProgramStarter;
class Prompter;
} // namespace platform

namespace suite::message {
struct Message;
}

namespace quillpad::document {
class MessageDocument;
}

namespace quillpad::transmit {

// Hands the message being edited to the site manager for transmission: a copy of it is written
// to transmit.$$$ in the install folder, where the site manager reads it, and the site manager
// is asked to take it. A site manager that is not running is started minimised, without taking
// the activation, and given 15 s to appear. Whatever keeps the message from being taken is
// told to the user; nothing is asked of the site manager without a complete file.
class TransmissionHandOver {
public:
    static constexpr char SiteManagerName[] = "KTRVenuebook";
    static constexpr char SiteManagerProgram[] = "Venuebook";
    static constexpr char FileName[] = "transmit.$$$";
    static constexpr qint64 StartWaitMs = 15000;

    // Which transmission the site manager runs; the numbers are those it is sent.
    enum Which : qint32 { AllSites = 0, EditorTransmitSites = 1, Simulator = 2 };

    enum class Outcome {
        Taken,       // the site manager took the request
        Busy,        // it is transmitting already
        NotSaved,    // the message could not be written
        NotStarted,  // the site manager could not be started
        NotAppeared, // it was started but did not appear within the wait
        NoAnswer,    // it did not answer the request
    };

    // Writes the message whole to the path given; empty when written, otherwise why not, for
    // the user (the old file at the path is then as it was).
    using MessageCopy = std::function<QString(const QString &path)>;

    struct Services {
        platform::Prompter &prompter;
        platform::ProgramStarter &starter;
        platform::Clock &clock;
        QString installFolder;
        QString title; // of the message boxes
    };

    explicit TransmissionHandOver(Services services);

    // A copy of `message` written with `document`'s tab width; the document keeps its path,
    // its title and its modified flag.
    static MessageCopy copyOf(document::MessageDocument &document, const suite::message::Message &message);

    // The file the site manager is handed.
    QString transmitFile() const;

    Outcome submitMessageForTransmission(Which which, const MessageCopy &writeCopy);

private:
    bool siteManagerIsThere() const;
    Outcome startSiteManager();
    void tell(const QString &text);

    Services m_services;
};

} // namespace quillpad::transmit
