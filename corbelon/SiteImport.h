#pragma once

#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// site.dat and sitegrp.dat: the sites and their group memberships.
namespace corbelon {

// One line of site.dat: the site's record from the defaults and the line's thirty fields,
// without groups or messages.
suite::sitestore::SiteInfo siteFromLine(QByteArrayView line);

// Every site of site.dat in file order; a line without a site name (a blank line) is no site.
QList<suite::sitestore::SiteInfo> readSiteFile(QByteArrayView file);

struct Membership {
    QByteArray siteName;
    QByteArray groupName;
    friend bool operator==(const Membership &, const Membership &) = default;
};

// Every line of sitegrp.dat, "<site name>;<group name>;", that names both.
QList<Membership> readGroupFile(QByteArrayView file);

} // namespace corbelon
