// The site record reader: the bytes of a site database block read as a site, whole, past its
// messages and for its name alone; an accepted site is written again and read back, and its
// address list expanded.
#include "fuzz/FuzzInput.h"

#include "suite/sitestore/AddressField.h"
#include "suite/sitestore/SiteInfo.h"

using fuzz::check;
using namespace suite::sitestore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const SiteInfoRead read = SiteInfo::fromBytes(bytes);
    check(read.site.has_value() == (read.error == RecordError::None));

    // Read past their messages, or only for the name, the bytes fail where they fail whole.
    const SiteInfoRead listed = SiteInfo::fromBytes(bytes, SiteInfo::Messages::Skipped);
    const SiteNameRead named = SiteInfo::nameIn(bytes);
    check(listed.error == read.error && listed.errorAt == read.errorAt && listed.size == read.size);
    check(named.error == read.error && named.errorAt == read.errorAt);
    if (!read.site) {
        check(read.errorAt >= 0 && read.errorAt <= bytes.size());
        return 0;
    }
    const SiteInfo &site = *read.site;
    check(named.name.toByteArray() == site.siteName);
    SiteInfo withoutMessages = site;
    withoutMessages.messages.clear();
    check(*listed.site == withoutMessages);
    check(read.size >= SiteInfo::EmptyStoreSize && read.size <= bytes.size());

    // Written again, the site takes the bytes it says and reads back the same.
    const QByteArray written = site.toBytes();
    check(written.size() == site.binaryStoreSize());
    check(written.size() <= read.size);
    const SiteInfoRead again = SiteInfo::fromBytes(written);
    check(again.site.has_value() && *again.site == site && again.size == written.size());

    // The address list is outside bytes too: a field for a list the check passes, never more
    // than 50 addresses.
    const std::optional<QByteArray> field = site.BuildAddressField();
    check(field.has_value() == (CheckAddressList(site.addressList) == AddressListError::None));
    if (field)
        check(field->isEmpty() || field->count(',') < MaxAddresses);
    return 0;
}
