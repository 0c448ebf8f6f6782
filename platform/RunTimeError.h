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

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The description the program shows for a number ("" for numbers it does not know).
    static QString descriptionOf(int number);

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

[[noreturn]] void raise(int number);

} // namespace platform
