#pragma once

#include "platform/SerialLine.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;
class QSocketNotifier;

namespace platform {

// A serial line straight on the terminal interface of a POSIX system: a serial device, a
// USB adapter or a pseudo-terminal, opened exclusively, raw, non-blocking, with the lock
// file of the device in the system's lock folder (the convention by which programs keep off
// a line that another one uses).
//
// Taking and dropping a lock file costs more than an exchange with a sign, and every
// exchange opens and closes the line. So the line can be told to keep its lock across
// closes (`keepLock`): the device then stays reserved for this program between two
// exchanges of one run, while the line itself is closed as before. A closed line keeps the
// settings it was opened with, as a COM port keeps its own, so the next open at the same
// settings has nothing to set.
class PosixSerialLine final : public SerialLine {
    Q_OBJECT
public:
    explicit PosixSerialLine(QObject *parent = nullptr);
    ~PosixSerialLine() override;

    bool open(const QString &devicePath, const LineSettings &settings) override;
    bool apply(const LineSettings &settings) override;
    void close() override;
    bool isOpen() const override { return m_descriptor >= 0; }

    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    qint64 bytesToWrite() const override;
    void discardInput() override;
    bool setDataTerminalReady(bool on) override;
    QString errorString() const override { return m_error; }

    void keepLock(bool keep) override;

    // The lock file of a device: "LCK.." and its path below /dev with "/" as "_"
    // ("/dev/ttyUSB0" -> "LCK..ttyUSB0", "/dev/pts/3" -> "LCK..pts_3"), in the first lock
    // folder this program may write to.
    static QString lockFilePath(const QString &devicePath);

private:
    struct Drained {
        bool arrived = false;
        QString failure;
    };
    Drained drain(bool signalled);
    bool takeLock(const QString &devicePath);
    void dropLock();
    void readAvailable();
    void writePending();
    void fail(const QString &reason);
    void closeDescriptor();

    int m_descriptor = -1;
    QString m_devicePath;
    QString m_error;
    QByteArray m_input;
    QByteArray m_output;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockedDevice;
    bool m_keepLock = false;
};

} // namespace platform
