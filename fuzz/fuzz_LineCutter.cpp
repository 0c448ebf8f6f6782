// The socket object's line mode: received bytes cut into lines.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/LineCutter.h"

#include <cstring>

using fuzz::check;
using namespace diagnostics;

namespace {

// 16-bit units are received low byte first, as this machine holds them.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

QString unitsOf(const QByteArray &bytes)
{
    QString units(bytes.size() / 2, Qt::Uninitialized);
    if (!units.isEmpty())
        std::memcpy(units.data(), bytes.constData(), size_t(units.size()) * 2);
    return units;
}

QByteArray bytesOf(const QString &units)
{
    return QByteArray(reinterpret_cast<const char *>(units.utf16()), units.size() * 2);
}

// The line end of each kind, and the kind a text is cut at.
const char *const LineEnds[] = {"", "\r\n", "\n", "\r"};

template <typename Text>
qint32 kindOf(const Text &text)
{
    return text.contains(u"\r\n") ? 1 : text.contains(u'\n') ? 2 : text.contains(u'\r') ? 3 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const CutLines cut = cutLines(bytes);

    const QString units = unitsOf(bytes);
    const bool sixteenBit = kindOf(units) != 0;
    const qint32 kind = sixteenBit ? kindOf(units) : kindOf(QString::fromLatin1(bytes));
    if (kind == 0) {
        check(cut.lines.isEmpty() && cut.rest == bytes);
        return 0;
    }
    const QByteArray end(LineEnds[kind]);
    QByteArray whole;
    bool allRaw = true;
    for (const ReceivedLine &line : cut.lines) {
        check(line.kind == kind && !(sixteenBit && line.raw));
        allRaw = allRaw && line.raw;
        whole += sixteenBit ? bytesOf(line.text) + bytesOf(QString::fromLatin1(end)) : line.text.toLatin1() + end;
    }
    // 16-bit lines and raw lines give back the bytes they were cut from.
    if (sixteenBit || allRaw)
        check(whole + cut.rest == bytes);
    if (!sixteenBit) {
        check(cut.lines.size() == bytes.count(end));
        check(cut.rest == bytes.sliced(bytes.lastIndexOf(end) + end.size()));
    }
    return 0;
}
