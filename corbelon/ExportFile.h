#pragma once

#include "corbelon/ExportText.h"

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QString>

namespace corbelon {

// An export read through once line by line, a piece at a time, and read again at the places
// where lines were found, so that no export is ever held whole. Every failure raises
// platform::RunTimeError naming the file: 75 when it cannot be read or is not a regular file
// (a FIFO, a device or a folder in its place is refused at once), 7 beyond
// ExportFiles::SizeLimit.
class ExportFile {
public:
    explicit ExportFile(const QString &path);

    const QString &path() const { return m_path; }

    // The next line of the file, where it starts and where the one after it starts; false
    // after the last.
    bool nextLine(ExportText::LineCutter::Line &line);

    // The bytes from `start` to `end`: whole lines, as nextLine found them.
    QByteArray bytesAt(qint64 start, qint64 end);

private:
    QByteArray readAt(qint64 offset, qint64 length);

    QString m_path;
    platform::RegularFile::Reader m_file;
    ExportText::LineCutter m_cutter;
    qint64 m_read = 0; // how far nextLine has read
    bool m_ended = false;
    QByteArray m_window; // what bytesAt read last, from m_windowStart
    qint64 m_windowStart = 0;
};

} // namespace corbelon
