#include "suite/profile/WindowPlacement.h"

#include <array>
#include <limits>

namespace suite::profile {

namespace {

constexpr int FieldCount = 10;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads one number at `at`, moving `at` past it; nothing when there is none or it does not fit.
std::optional<int> number(QByteArrayView text, qsizetype &at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const qsizetype digitsAt = at;
    qint64 magnitude = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        magnitude = magnitude * 10 + (text[at++] - '0');
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (at == digitsAt)
        return std::nullopt;
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::parse(QByteArrayView text)
{
    std::array<int, FieldCount> fields{};
    qsizetype at = 0;
    for (int i = 0; i < FieldCount; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != ',')
                return std::nullopt;
            ++at;
        }
        const std::optional<int> field = number(text, at);
        if (!field)
            return std::nullopt;
        fields[i] = *field;
    }
    return WindowPlacement{fields[0], fields[1], fields[2], fields[3], fields[4],
                           fields[5], fields[6], fields[7], fields[8], fields[9]};
}

QByteArray WindowPlacement::text() const
{
    const std::array<int, FieldCount> fields{showState,  flags,      minimizedX,  minimizedY, maximizedX,
                                             maximizedY, normalLeft, normalRight, normalTop,  normalBottom};
    QByteArray joined;
    for (int field : fields) {
        if (!joined.isEmpty())
            joined += ',';
        joined += QByteArray::number(field);
    }
    return joined;
}

WindowPlacement WindowPlacement::of(bool minimized, bool maximized, const QRect &normal)
{
    WindowPlacement placement;
    placement.showState = minimized ? ShowMinimized : maximized ? ShowMaximized : ShowNormal;
    placement.minimizedX = placement.minimizedY = -1;
    placement.maximizedX = placement.maximizedY = -1;
    placement.normalLeft = normal.left();
    placement.normalTop = normal.top();
    placement.normalRight = normal.left() + normal.width();
    placement.normalBottom = normal.top() + normal.height();
    return placement;
}

} // namespace suite::profile
