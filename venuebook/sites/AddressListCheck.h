#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace venuebook::sites {

// Why the Sign Info page refuses an address list, or nothing. First the characters: blanks
// are skipped, hexadecimal digits make up items, ",", "-", "H" and "h" end an item, an item of
// more than two digits or any other character is refused. Then what the list expands to, as
// the job builder expands it (suite::sitestore::CheckAddressList): more addresses than a job
// can carry, a range ending below its start, a "-" without an address on each side.
std::optional<QString> addressListRefusal(QByteArrayView addressList);

} // namespace venuebook::sites
