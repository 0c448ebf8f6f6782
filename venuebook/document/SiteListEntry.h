#pragma once

#include <QByteArray>
#include <QList>

namespace venuebook::document {

// One site as the panes see it.
struct SiteListEntry {
    QByteArray siteName;
    QList<QByteArray> groups; // in the site's order
    int sent = 0;
    int level = 0; // compatibility without the full-colour bit
    friend bool operator==(const SiteListEntry &, const SiteListEntry &) = default;
};

} // namespace venuebook::document
