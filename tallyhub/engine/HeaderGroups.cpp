#include "tallyhub/engine/HeaderGroups.h"

#include "protocol/ControlBytes.h"

namespace tallyhub {

namespace {

constexpr qsizetype GroupLength = 3; // type code + two address characters
constexpr char GroupSeparator = ',';

QByteArray startOfHeaderMark(protocol::PacketForm form)
{
    switch (form) {
    case protocol::PacketForm::BracketEscape:
        return QByteArray("]!");
    case protocol::PacketForm::HexEscape:
        return QByteArray("_01");
    case protocol::PacketForm::Raw:
        break;
    }
    return QByteArray(1, protocol::SOH);
}

QByteArray startOfTextMark(protocol::PacketForm form)
{
    switch (form) {
    case protocol::PacketForm::BracketEscape:
        return QByteArray("]\"");
    case protocol::PacketForm::HexEscape:
        return QByteArray("_02");
    case protocol::PacketForm::Raw:
        break;
    }
    return QByteArray(1, protocol::STX);
}

// The address characters of a group ("01" of "Z01").
QByteArrayView addressOf(const QByteArray &group)
{
    return QByteArrayView(group).sliced(1);
}

} // namespace

HeaderGroups HeaderGroups::of(QByteArrayView header)
{
    HeaderGroups result;
    result.form = protocol::formOf(header);
    const QByteArray startMark = startOfHeaderMark(result.form);
    const qsizetype fieldStart = startMark.size();
    if (header.size() <= fieldStart)
        return result;

    // The address field ends at the start-of-text mark, or with the bytes when there is none.
    // Looking for the whole mark keeps the "01" of "_01" and a group's own characters apart.
    qsizetype fieldEnd = header.indexOf(startOfTextMark(result.form), fieldStart);
    if (fieldEnd < 0)
        fieldEnd = header.size();
    const QByteArrayView field = header.sliced(fieldStart, fieldEnd - fieldStart);

    qsizetype at = 0;
    while (at + GroupLength <= field.size()) {
        result.groups.append(field.sliced(at, GroupLength).toByteArray());
        at += GroupLength;
        if (at >= field.size() || field[at] != GroupSeparator)
            break;
        ++at;
    }
    return result;
}

QByteArray HeaderGroups::header() const
{
    return startOfHeaderMark(form) + groups.join(GroupSeparator) + startOfTextMark(form);
}

bool HeaderGroups::remove(QByteArrayView address)
{
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (addressOf(groups[i]) == address) {
            groups.removeAt(i);
            return true;
        }
    }
    return false;
}

bool HeaderGroups::contains(QByteArrayView address) const
{
    for (const QByteArray &group : groups) {
        if (addressOf(group) == address)
            return true;
    }
    return false;
}

} // namespace tallyhub
