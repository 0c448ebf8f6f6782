#include "venuebook/sites/AddressListCheck.h"

#include "venuebook/sites/SiteTexts.h"

#include "suite/sitestore/AddressField.h"

namespace venuebook::sites {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool charactersAreValid(QByteArrayView addressList)
{
    int digits = 0;
    for (const char c : addressList) {
        if (c == ' ' || c == '\t')
            continue;
        if (isHexDigit(c)) {
            if (++digits > 2)
                return false;
        } else if (c == ',' || c == '-' || c == 'H' || c == 'h') {
            digits = 0;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QString> addressListRefusal(QByteArrayView addressList)
{
    using suite::sitestore::AddressListError;
    if (!charactersAreValid(addressList))
        return SiteTexts::InvalidAddressList;
    switch (suite::sitestore::CheckAddressList(addressList)) {
    case AddressListError::None: return std::nullopt;
    case AddressListError::TooManyAddresses: return SiteTexts::TooManyAddresses.arg(suite::sitestore::MaxAddresses);
    case AddressListError::RangeEndsBelowStart: return SiteTexts::RangeEndsBelowStart;
    case AddressListError::IncompleteRange: return SiteTexts::IncompleteRange;
    }
    return SiteTexts::InvalidAddressList;
}

} // namespace venuebook::sites
