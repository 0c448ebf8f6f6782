#pragma once

#include <QList>

namespace venuebook::groups {

// Which sites the Transmit dialog sends to; the numbers are the dialog's choice values.
enum class TransmitScope { AllSites = 0, SitesInList = 1, SelectedSites = 2 };

namespace TransmitScopes {

// The choice the dialog opens with: the selected sites when there are any, else the sites
// in the list when it has some, else every site.
TransmitScope preset(qsizetype sitesInList, qsizetype selectedSites);

// Whether the dialog opened with `preset` offers `scope`: what the preset says there is.
bool offered(TransmitScope preset, TransmitScope scope);

// The indexes of the document's site entries the chosen scope covers: all `siteCount`
// sites, those the site list shows (`listed`), or those selected in it (`selected`).
QList<int> sitesIn(TransmitScope scope, qsizetype siteCount, const QList<int> &listed, const QList<int> &selected);

} // namespace TransmitScopes

} // namespace venuebook::groups
