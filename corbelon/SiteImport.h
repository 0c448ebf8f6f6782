#pragma once

#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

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

// A line of sitegrp.dat, "<site name>;<group name>;"; nothing unless it names both.
std::optional<Membership> membershipFromLine(QByteArrayView line);

// Every line of sitegrp.dat that names both.
QList<Membership> readGroupFile(QByteArrayView file);

} // namespace corbelon
