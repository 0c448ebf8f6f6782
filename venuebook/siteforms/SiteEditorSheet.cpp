#include "venuebook/siteforms/SiteEditorSheet.h"

#include "venuebook/siteforms/AdvancedPage.h"
#include "venuebook/siteforms/GroupInfoPage.h"
#include "venuebook/siteforms/SignInfoPage.h"
#include "venuebook/siteforms/SiteInfoPage.h"
#include "venuebook/sites/SiteTexts.h"

#include "suite/profile/VenuebookProfile.h"

#include "platform/widgets/PropertySheetPages.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace venuebook::siteforms {

using namespace sites;

SiteEditorSheet::SiteEditorSheet(const suite::sitestore::SiteInfo &site, bool tickerSite,
                                 SiteEditorServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_edited(site), m_site(site)
{
    setObjectName(QStringLiteral("SiteEditorSheet"));
    setWindowTitle(SiteTexts::SheetCaption);
    setModal(true);

    const suite::profile::VenuebookReading profile = m_services.profile.read();
    const SitePageValues values = pageValuesOf(site, tickerSite);
    m_siteInfo = new SiteInfoPage(values.siteInfo, profile, m_services.siteEntries, m_services.prompter);
    const auto level = [this] { return m_siteInfo->level(); };
    m_signInfo = new SignInfoPage(values.signInfo, level, m_services.chooseFile, m_services.prompter);
    m_groupInfo = new GroupInfoPage(m_edited, profile.groups(), m_services.createGroup, m_services.prompter);
    m_advanced = new AdvancedPage(values.advanced, level, m_services.prompter);

    m_pages = new platform::PropertySheetPages([this](int page) { return pageAt(page)->leave(); }, this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(m_siteInfo, SiteTexts::SiteInfoTab);
    m_pages->addTab(m_signInfo, SiteTexts::SignInfoTab);
    m_pages->addTab(m_groupInfo, SiteTexts::GroupInfoTab);
    m_pages->addTab(m_advanced, SiteTexts::AdvancedTab);
    m_pages->setCurrentIndex(0);

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &SiteEditorSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SiteEditorSheet::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
        if (m_services.help)
            m_services.help();
    });
    connect(m_pages, &platform::PropertySheetPages::entered, this, [this](int index) { pageAt(index)->activate(); });
}

SiteEditorSheet::~SiteEditorSheet() = default;

void SiteEditorSheet::accept()
{
    if (!pageAt(m_pages->currentIndex())->leave())
        return;
    if (!m_groupInfo->save(m_services.profile))
        return;
    SitePageValues values{m_siteInfo->values(), m_signInfo->values(), m_advanced->values()};
    m_site = recordWith(m_edited, values);
    m_choices = choicesOf(values, m_siteInfo->deviceKind().wireless);
    QDialog::accept();
}

SitePage *SiteEditorSheet::pageAt(int index) const
{
    return static_cast<SitePage *>(m_pages->widget(index));
}

} // namespace venuebook::siteforms
