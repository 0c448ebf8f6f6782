#include "corbelon/ExportFile.h"

#include "corbelon/ExportFiles.h"

#include "platform/RunTimeError.h"

namespace corbelon {

namespace {

// What one read of the file takes: far more than a line, far less than a large export.
constexpr qint64 PieceSize = 64 * 1024;

platform::RegularFile::Reader openExport(const QString &path)
{
    try {
        return platform::RegularFile::Reader(path, ExportFiles::SizeLimit);
    } catch (const platform::RunTimeError &error) {
        throw ExportFiles::unreadable(path, error);
    }
}

} // namespace

ExportFile::ExportFile(const QString &path) : m_path(path), m_file(openExport(path)) {}

QByteArray ExportFile::readAt(qint64 offset, qint64 length)
{
    try {
        return m_file.readAt(offset, length);
    } catch (const platform::RunTimeError &error) {
        throw ExportFiles::unreadable(m_path, error);
    }
}

bool ExportFile::nextLine(ExportText::LineCutter::Line &line)
{
    while (!m_cutter.next(line)) {
        if (m_ended)
            return false;
        const QByteArray piece = readAt(m_read, PieceSize);
        m_read += piece.size();
        if (piece.isEmpty()) {
            m_ended = true;
            m_cutter.finish();
        } else {
            m_cutter.feed(piece);
        }
    }
    return true;
}

QByteArray ExportFile::bytesAt(qint64 start, qint64 end)
{
    // The places asked for mostly follow each other through the file: one read serves many.
    if (start < m_windowStart || end > m_windowStart + m_window.size()) {
        m_windowStart = start;
        m_window = readAt(start, std::max(end - start, PieceSize));
    }
    const qint64 from = start - m_windowStart;
    return m_window.sliced(from, std::min<qint64>(end - start, m_window.size() - from));
}

} // namespace corbelon
