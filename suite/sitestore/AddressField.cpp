#include "suite/sitestore/AddressField.h"

#include "protocol/SignPacket.h"

#include <QByteArrayList>

namespace suite::sitestore {

namespace {

constexpr char Digits[] = "0123456789ABCDEF";

// One item of the list with the characters that do not count taken out.
struct Item {
    QByteArray characters; // digits, upper-case A-F and "-"
    bool hexadecimal = false;
};

Item itemOf(QByteArrayView typed)
{
    Item item;
    for (const char c : typed) {
        if ((c >= '0' && c <= '9') || c == '-') {
            item.characters.append(c);
        } else if (c >= 'A' && c <= 'F') {
            item.characters.append(c);
            item.hexadecimal = true;
        } else if (c >= 'a' && c <= 'f') {
            item.characters.append(char(c - 'a' + 'A'));
            item.hexadecimal = true;
        } else if (c == 'H' || c == 'h') {
            item.hexadecimal = true;
        }
    }
    return item;
}

// A one-character address has a "0" before it; a longer one counts by its first two.
QByteArray addressOf(QByteArrayView characters)
{
    return characters.size() == 1 ? '0' + characters.toByteArray() : characters.first(2).toByteArray();
}

int valueOf(QByteArrayView address, int base)
{
    const auto digit = [](char c) { return int(QByteArrayView(Digits).indexOf(c)); };
    return digit(address[0]) * base + digit(address[1]);
}

struct Expansion {
    QList<QByteArray> addresses;
    AddressListError error = AddressListError::None;

    bool add(QByteArray address)
    {
        if (addresses.size() == MaxAddresses) {
            error = AddressListError::TooManyAddresses;
            return false;
        }
        addresses.append(std::move(address));
        return true;
    }

    bool addRange(const Item &item)
    {
        const qsizetype dash = item.characters.indexOf('-');
        const QByteArrayView before = QByteArrayView(item.characters).first(dash);
        const QByteArrayView after = QByteArrayView(item.characters).sliced(dash + 1);
        if (before.isEmpty() || after.isEmpty() || after.contains('-')) {
            error = AddressListError::IncompleteRange;
            return false;
        }
        const int base = item.hexadecimal ? 16 : 10;
        const int start = valueOf(addressOf(before), base);
        const int end = valueOf(addressOf(after), base);
        if (end < start) {
            error = AddressListError::RangeEndsBelowStart;
            return false;
        }
        for (int value = start; value <= end; ++value) {
            const char address[] = {Digits[value / base], Digits[value % base]};
            if (!add(QByteArray(address, 2)))
                return false;
        }
        return true;
    }
};

// Every address of the list, up to its first fault.
Expansion expand(QByteArrayView addressList)
{
    Expansion expansion;
    for (const QByteArrayView typed : addressList.toByteArray().split(',')) {
        const Item item = itemOf(typed);
        if (item.characters.isEmpty())
            continue;
        const bool added = item.characters.contains('-') ? expansion.addRange(item)
                                                         : expansion.add(addressOf(item.characters));
        if (!added)
            break;
    }
    return expansion;
}

} // namespace

AddressListError CheckAddressList(QByteArrayView addressList)
{
    return expand(addressList).error;
}

std::optional<QByteArray> BuildAddressField(QByteArrayView addressList)
{
    const Expansion expansion = expand(addressList);
    if (expansion.error != AddressListError::None)
        return std::nullopt;
    QByteArrayList entries;
    for (const QByteArray &address : expansion.addresses)
        entries.append(protocol::AllSignTypes + address);
    return entries.join(',');
}

} // namespace suite::sitestore
