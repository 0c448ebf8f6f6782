#include "quillpad/insert/SnapreelFrames.h"

#include <QDir>
#include <QFileInfo>

namespace quillpad::insert {

namespace {

constexpr qsizetype NumberLength = 2;

} // namespace

SnapreelFrames::SnapreelFrames(const QString &chosenFrame)
{
    const QFileInfo file(chosenFrame);
    const QString name = file.fileName();
    // The number is looked for in the file's own name, never in a folder's.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < NumberLength)
        return;
    m_folder = file.path();
    m_stem = name.left(dot - NumberLength);
    m_extension = name.mid(dot);
    m_numbered = true;
    // Each frame is asked for without opening it, which a FIFO in its place would not let return.
    while (m_count < MaxFrames) {
        const QFileInfo frame(framePath(m_count));
        if (!frame.isFile() || !frame.isReadable())
            break;
        ++m_count;
    }
}

QString SnapreelFrames::framePath(int frame) const
{
    if (!m_numbered)
        return {};
    return QDir(m_folder).filePath(m_stem + QStringLiteral("%1").arg(frame, 2, 10, QLatin1Char('0')) + m_extension);
}

QString SnapreelFrames::caption() const
{
    return QStringLiteral("Snapreel %1 frames").arg(m_stem + QStringLiteral(", ") + QString::number(m_count));
}

QString SnapreelFrames::notASnapreelText(const QString &chosenFrame)
{
    return QStringLiteral("%1\r\n\r\nThis is not part of a Snapreel.").arg(chosenFrame);
}

} // namespace quillpad::insert
