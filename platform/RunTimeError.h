#pragma once

#include <QString>
#include <exception>

namespace platform {

// A numbered run-time error, raised where the programs' routines expect one, so that a
// routine's single handler can report it with its number and description.
class RunTimeError : public std::exception {
public:
    enum Number : int {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        OutOfStringSpace = 14,
        FileNotFound = 53,
        DeviceIoError = 57,
        DiskFull = 61,
        PermissionDenied = 70,
        PathFileAccess = 75,
        PathNotFound = 76,
        InvalidPortNumber = 8002,
    };

    explicit RunTimeError(int number);
    RunTimeError(int number, QString description);
    RunTimeError(int number, QString description, QString detail);
    // The error with the description the program shows for its number, and a sentence about
    // the thing it refused that names it.
    static RunTimeError about(int number, QString detail);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    // What the error says of the file or thing it refused, naming it ("/data/a.msw is a FIFO,
    // not a regular file."); empty when it says no more than its description.
    const QString &detail() const { return m_detail; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The description the program shows for a number ("" for numbers it does not know).
    static QString descriptionOf(int number);

private:
    int m_number;
    QString m_description;
    QString m_detail;
    QByteArray m_what;
};

[[noreturn]] void raise(int number);

} // namespace platform
