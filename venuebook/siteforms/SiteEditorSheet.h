#pragma once

#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/siteforms/SiteEditorServices.h"

#include "suite/sitestore/SiteInfo.h"

#include <QDialog>

namespace platform {
class PropertySheetPages;
}

namespace venuebook::siteforms {

class AdvancedPage;
class GroupInfoPage;
class SignInfoPage;
class SiteInfoPage;
class SitePage;

// The site editor: the sheet "Site Editor" with the pages "Site Info", "Sign Info", "Group Info"
// and "Advanced", for New Site (a record from sites::newSiteRecord) and Open Site (the stored
// record). `tickerSite` when the site is the document's ticker site. A page is checked when the
// operator leaves it, and the page in front on OK; after OK, site() is the record with every
// page's values and choices() what the document applies when it stores it
// (VenuebookDocument::storeNewSite). Cancel keeps nothing, groups created included.
class SiteEditorSheet : public QDialog {
    Q_OBJECT
public:
    SiteEditorSheet(const suite::sitestore::SiteInfo &site, bool tickerSite, SiteEditorServices services,
                    QWidget *parent = nullptr);
    ~SiteEditorSheet() override;

    const suite::sitestore::SiteInfo &site() const { return m_site; }
    const document::NewSiteChoices &choices() const { return m_choices; }

    void accept() override;

private:
    SitePage *pageAt(int index) const;

    SiteEditorServices m_services;
    suite::sitestore::SiteInfo m_edited; // the Group Info page works on its groups
    suite::sitestore::SiteInfo m_site;
    document::NewSiteChoices m_choices;

    platform::PropertySheetPages *m_pages;
    SiteInfoPage *m_siteInfo;
    SignInfoPage *m_signInfo;
    GroupInfoPage *m_groupInfo;
    AdvancedPage *m_advanced;
};

} // namespace venuebook::siteforms
