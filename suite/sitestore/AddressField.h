#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// A site's address list, as typed in the site editor, and the protocol address field it
// expands to. The list is items separated by ",": an address ("5", "0A") or a range of
// addresses ("05-0A", "08-12"); an "H" anywhere in an item, or a letter A-F, makes the item
// hexadecimal. Characters other than digits, letters A-F, "H" and "-" are skipped.
namespace suite::sitestore {

inline constexpr int MaxAddresses = 50;

// Why a list gives no address field.
enum class AddressListError {
    None,
    TooManyAddresses,    // it expands to more than MaxAddresses addresses
    RangeEndsBelowStart, // "12-08"
    IncompleteRange,     // a "-" without an address on both sides ("-", "5-", "-5"), or two
};

// The check the site editor makes of a list before it keeps it; the first fault of the list.
AddressListError CheckAddressList(QByteArrayView addressList);

// "Z" and each address of the list, joined by ",": "01,05-07" gives "Z01,Z05,Z06,Z07". Nothing
// when CheckAddressList refuses the list: the field is never cut short.
std::optional<QByteArray> BuildAddressField(QByteArrayView addressList);

} // namespace suite::sitestore
