#pragma once

#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace tallyhub {

// The address field of a job's packet header, taken apart: its form and its groups, each the
// sign type code and the two address characters ("Z01"). A header (or the start of a job
// file) is SOH, the groups separated by ",", and the start-of-text mark, in the raw form
// (SOH ... STX), the bracket form ("]!" ... "]\"") or the hex form ("_01" ... "_02").
struct HeaderGroups {
    protocol::PacketForm form = protocol::PacketForm::Raw;
    QList<QByteArray> groups;

    // Reads the groups from the start of `header` (a job header or a whole job file): the
    // first byte names the form, the start-of-header mark is skipped, then three bytes make a
    // group and a "," another one follows, until the start-of-text mark. Reading stops at the
    // end of the bytes; a group cut short is left out.
    static HeaderGroups of(QByteArrayView header);

    // The header again in its form: start-of-header mark, the groups joined by ",", the
    // start-of-text mark. With no groups left, the address field is empty.
    QByteArray header() const;

    // The group with this two-character address is removed; false when there is none.
    bool remove(QByteArrayView address);
    bool contains(QByteArrayView address) const;
};

} // namespace tallyhub
