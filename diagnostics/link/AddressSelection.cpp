#include "diagnostics/link/AddressSelection.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

QList<QByteArray> AddressSelection::walk(Kind kind, qint16 count) const
{
    QList<QByteArray> addresses;
    if (allAddresses) {
        if (kind == Kind::Command)
            return {QByteArrayLiteral("00")};
        for (int number = 1; number <= 255; ++number)
            addresses.append(QByteArray::number(number, 16).toUpper().rightJustified(2, '0'));
        return addresses;
    }
    qsizetype position = 0; // the 1-based place of the last comma found, 0 before the first
    for (int i = 1; i <= count; ++i) {
        const qsizetype comma = text.indexOf(',', position); // from one character after it
        if (comma < 0)
            break;
        // The entry runs from one character after the last comma to this one. Shorter than
        // two characters, its address would begin before the entry (before the text, for the
        // first entry): the list is refused whole, before any action has sent anything.
        if (comma - position < 2)
            platform::raise(platform::RunTimeError::InvalidArgument);
        addresses.append(text.mid(comma - 2, 2));
        position = comma + 1;
    }
    return addresses;
}

qsizetype AddressSelection::entryCount() const
{
    return text.count(',');
}

} // namespace diagnostics
