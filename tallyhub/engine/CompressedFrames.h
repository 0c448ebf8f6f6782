#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tallyhub {

// The bytes of a compressed transfer: the frame that tells the signs compression follows,
// the packet header and end mark around the deflated file, and which files are deflated.

// Files shorter than this are deflated, and their deflated form must fit in as much.
inline constexpr qint64 CompressLimit = 128000;

// "]$" when the job header is in the bracket form, else EOT (a hex-form header included).
QByteArray compressedEndMark(QByteArrayView jobHeader);

// The job header, "Es0" and the end mark: sent once per job before its first deflated file.
QByteArray compressionStartFrame(QByteArrayView jobHeader);

// The header of the signs still to answer, "Q" (acknowledgement on) or "q", and the length
// of the deflated file as five upper-case hexadecimal digits.
QByteArray compressedPacketHeader(QByteArrayView pendingHeader, bool acknowledge, qint64 compressedLength);

// "config.tbl" and "run.seq" (the last three characters, compared with case) are never deflated.
bool isTableOrSequence(const QString &fileName);
bool isCompressible(const QString &fileName, qint64 fileSize);

// The deflated form of a job file lies beside it, named with "co" appended.
QString compressedPathOf(const QString &path);

// The zlib stream of the bytes at the default level, or nothing when it does not fit in
// CompressLimit bytes.
std::optional<QByteArray> deflated(QByteArrayView bytes);

} // namespace tallyhub
