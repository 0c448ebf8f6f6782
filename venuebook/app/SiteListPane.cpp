#include "venuebook/app/SiteListPane.h"

#include "venuebook/document/VenuebookDocument.h"

#include "platform/Cp1252.h"

namespace venuebook::app {

SiteListPane::SiteListPane(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("siteListPane"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void SiteListPane::setDocument(document::VenuebookDocument *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (m_document)
        connect(m_document, &document::VenuebookDocument::sitesChanged, this, &SiteListPane::reload);
    reload();
}

void SiteListPane::reload()
{
    clear();
    if (!m_document)
        return;
    for (const document::SiteListEntry &entry : m_document->siteEntries())
        addItem(platform::Cp1252::toUnicode(entry.siteName));
}

} // namespace venuebook::app
