#include "venuebook/panes/SiteListPane.h"

#include "venuebook/panes/SiteListDelegate.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/groups/GroupMembership.h"

#include "platform/Cp1252.h"

#include <QTimer>

namespace venuebook::panes {

namespace {
constexpr int SiteIndexRole = Qt::UserRole;
}

SiteListPane::SiteListPane(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("siteListPane"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(new SiteListDelegate(*this));
    connect(this, &QListWidget::itemSelectionChanged, this, &SiteListPane::selectionMoved);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        const QList<int> sites = selectedSites();
        emit openSiteRequested(sites.isEmpty() ? std::nullopt : std::optional<int>(sites.first()));
    });
}

void SiteListPane::setDocument(document::VenuebookDocument *document)
{
    if (m_document) {
        disconnect(m_document, nullptr, this, nullptr);
        disconnect(m_document, nullptr, viewport(), nullptr);
    }
    m_document = document;
    if (m_document) {
        connect(m_document, &document::VenuebookDocument::sitesChanged, this, [this] { refill(m_groups); });
        connect(m_document, &document::VenuebookDocument::siteStatesChanged, viewport(),
                qOverload<>(&QWidget::update));
    }
    refill();
}

void SiteListPane::refill(const QStringList &selectedGroups)
{
    m_groups = selectedGroups;
    const QSignalBlocker blocker(this);
    clear();
    if (!m_document)
        return;
    for (const int i : groups::GroupMembership::listedSites(m_document->siteEntries(), m_groups)) {
        auto *item = new QListWidgetItem(this);
        item->setData(SiteIndexRole, i);
        item->setData(Qt::DisplayRole, entryText(count() - 1));
    }
}

QList<int> SiteListPane::selectedSites() const
{
    QList<int> sites;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            sites.append(item(row)->data(SiteIndexRole).toInt());
    }
    return sites;
}

QList<int> SiteListPane::listedSites() const
{
    QList<int> sites;
    for (int row = 0; row < count(); ++row)
        sites.append(item(row)->data(SiteIndexRole).toInt());
    return sites;
}

QString SiteListPane::entryText(int row) const
{
    const QListWidgetItem *entry = item(row);
    if (!m_document || !entry)
        return {};
    const int index = entry->data(SiteIndexRole).toInt();
    if (index < 0 || index >= m_document->siteEntries().size())
        return {};
    QByteArray text = m_document->siteEntries().at(index).siteName;
    if (text == m_document->tickerSite())
        text += TickerMark;
    return platform::Cp1252::toUnicode(text);
}

const SitePictures &SiteListPane::pictures() const
{
    if (!m_pictures)
        m_pictures.emplace();
    return *m_pictures;
}

bool SiteListPane::entrySent(int row) const
{
    const QListWidgetItem *entry = item(row);
    if (!m_document || !entry)
        return false;
    const int index = entry->data(SiteIndexRole).toInt();
    return index >= 0 && index < m_document->siteEntries().size() && m_document->siteEntries().at(index).sent != 0;
}

void SiteListPane::selectAllSites()
{
    selectAll();
}

void SiteListPane::deselectAllSites()
{
    clearSelection();
}

void SiteListPane::selectionMoved()
{
    // Posted, so that the messages are read after the click has been handled.
    QTimer::singleShot(0, this, [this] {
        if (m_document)
            m_document->refreshMessages(selectedSites());
    });
}

} // namespace venuebook::panes
