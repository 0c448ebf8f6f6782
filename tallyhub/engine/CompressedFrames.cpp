#include "tallyhub/engine/CompressedFrames.h"

#include "protocol/ControlBytes.h"

#include <zlib.h>

namespace tallyhub {

QByteArray compressedEndMark(QByteArrayView jobHeader)
{
    if (jobHeader.startsWith(']'))
        return QByteArrayLiteral("]$");
    return QByteArray(1, protocol::EOT);
}

QByteArray compressionStartFrame(QByteArrayView jobHeader)
{
    return jobHeader.toByteArray() + "Es0" + compressedEndMark(jobHeader);
}

QByteArray compressedPacketHeader(QByteArrayView pendingHeader, bool acknowledge, qint64 compressedLength)
{
    return pendingHeader.toByteArray() + (acknowledge ? 'Q' : 'q')
           + QByteArray::number(compressedLength, 16).toUpper().rightJustified(5, '0');
}

bool isTableOrSequence(const QString &fileName)
{
    return fileName.endsWith(QLatin1String("tbl")) || fileName.endsWith(QLatin1String("seq"));
}

bool isCompressible(const QString &fileName, qint64 fileSize)
{
    return fileSize < CompressLimit && !isTableOrSequence(fileName);
}

QString compressedPathOf(const QString &path)
{
    return path + QLatin1String("co");
}

std::optional<QByteArray> deflated(QByteArrayView bytes)
{
    QByteArray out(CompressLimit, Qt::Uninitialized);
    uLongf outLength = uLongf(out.size());
    if (compress(reinterpret_cast<Bytef *>(out.data()), &outLength, reinterpret_cast<const Bytef *>(bytes.data()),
                 uLong(bytes.size()))
        != Z_OK)
        return std::nullopt;
    out.truncate(qsizetype(outLength));
    return out;
}

} // namespace tallyhub
