#include "diagnostics/link/LineCutter.h"

#include "diagnostics/link/Utf8Text.h"

#include <QtEndian>

namespace diagnostics {

namespace {

constexpr qint32 utf8TestLimit = 2048;

QString unitsOf(const QByteArray &bytes)
{
    const qsizetype count = bytes.size() / 2;
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
    return text;
}

QByteArray bytesOf(QStringView units)
{
    QByteArray bytes(units.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i)
        qToLittleEndian<quint16>(units[i].unicode(), bytes.data() + 2 * i);
    return bytes;
}

bool cutSixteenBit(const QByteArray &bytes, CutLines &cut)
{
    const QString units = unitsOf(bytes);
    QString end;
    qint32 kind = 0;
    if (units.contains(u"\r\n")) {
        end = QStringLiteral("\r\n");
        kind = 1;
    } else if (units.contains(u'\n')) {
        end = QStringLiteral("\n");
        kind = 2;
    } else if (units.contains(u'\r')) {
        end = QStringLiteral("\r");
        kind = 3;
    } else {
        return false;
    }
    const QStringList parts = units.split(end);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        cut.lines.append({parts[i], kind, false});
    cut.rest = bytesOf(parts.last());
    if (bytes.size() % 2 != 0)
        cut.rest += bytes.back();
    return true;
}

} // namespace

CutLines cutLines(const QByteArray &bytes)
{
    CutLines cut;
    if (cutSixteenBit(bytes, cut))
        return cut;

    QByteArray end;
    qint32 kind = 0;
    if (bytes.contains("\r\n")) {
        end = "\r\n";
        kind = 1;
    } else if (bytes.contains('\n')) {
        end = "\n";
        kind = 2;
    } else if (bytes.contains('\r')) {
        end = "\r";
        kind = 3;
    } else {
        cut.rest = bytes;
        return cut;
    }
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf(end, from); at >= 0; at = bytes.indexOf(end, from)) {
        const QByteArray line = bytes.mid(from, at - from);
        if (LooksLikeUtf8(line, utf8TestLimit))
            cut.lines.append({FromUtf8(line), kind, false});
        else
            cut.lines.append({QString::fromLatin1(line), kind, true});
        from = at + end.size();
    }
    cut.rest = bytes.mid(from);
    return cut;
}

} // namespace diagnostics
