#include "venuebook/groups/TransmitScope.h"

namespace venuebook::groups::TransmitScopes {

TransmitScope preset(qsizetype sitesInList, qsizetype selectedSites)
{
    if (selectedSites > 0)
        return TransmitScope::SelectedSites;
    return sitesInList > 0 ? TransmitScope::SitesInList : TransmitScope::AllSites;
}

bool offered(TransmitScope preset, TransmitScope scope)
{
    return int(scope) <= int(preset);
}

QList<int> sitesIn(TransmitScope scope, qsizetype siteCount, const QList<int> &listed, const QList<int> &selected)
{
    switch (scope) {
    case TransmitScope::SitesInList: return listed;
    case TransmitScope::SelectedSites: return selected;
    case TransmitScope::AllSites: break;
    }
    QList<int> all;
    for (qsizetype i = 0; i < siteCount; ++i)
        all.append(int(i));
    return all;
}

} // namespace venuebook::groups::TransmitScopes
