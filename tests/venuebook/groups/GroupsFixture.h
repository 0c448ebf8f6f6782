#pragma once

// What the tests of the group writes, the group pane and the Group Editor put around them:
// the document's fixture with the sites Lobby, Hall and Gate in groups, and the group writes
// over its files.

#include "venuebook/groups/GroupChanges.h"

#include "tests/venuebook/document/DocumentFixture.h"

#include <memory>

namespace groupstest {

using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;
using Memberships = QMap<QByteArray, QList<QByteArray>>; // site -> its groups

class Fixture : public documenttest::Fixture {
public:
    std::unique_ptr<venuebook::groups::GroupChanges> changes;

    // Lobby in East, Hall in West, Gate in East and North; [Groups] West, East, North.
    void prepare()
    {
        prepare({{"Lobby", {"East"}}, {"Hall", {"West"}}, {"Gate", {"East", "North"}}},
                {QStringLiteral("West"), QStringLiteral("East"), QStringLiteral("North")});
    }

    void prepare(const Memberships &groups, const QStringList &listed)
    {
        QList<SiteInfo> sites;
        for (const QByteArray &name : siteNames()) {
            SiteInfo each = site(name);
            each.groups = groups.value(name);
            sites.append(each);
        }
        store(sites);
        if (!profile.setGroups(listed).isDone())
            qFatal("the group list was not written");
        changes = std::make_unique<venuebook::groups::GroupChanges>(install(), profile, std::chrono::milliseconds(100));
    }

    static QList<QByteArray> siteNames() { return {"Lobby", "Hall", "Gate"}; }

    Memberships storedGroups() const
    {
        Memberships groups;
        for (const QByteArray &name : siteNames())
            groups.insert(name, stored(name).groups);
        return groups;
    }

    QStringList listedGroups() const { return profile.read().groups(); }

    // The bytes of the site database and the profile, to see that a command left them alone.
    QList<QByteArray> files() const { return {readFile(database()), readFile(profile.path())}; }

    // What opening the site database says now; empty when it opens.
    QString storeFailure() const
    {
        try {
            SiteStore(database(), SiteStore::Access::Read, std::chrono::milliseconds(50));
        } catch (const platform::RunTimeError &error) {
            return error.description();
        }
        return {};
    }
};

} // namespace groupstest
