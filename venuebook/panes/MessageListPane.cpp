#include "venuebook/panes/MessageListPane.h"
#include "venuebook/panes/CaptionHeaderItem.h"

#include "venuebook/formparts/WaitCursor.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/messages/MessageEdits.h"
#include "venuebook/messages/MessageRows.h"
#include "venuebook/messages/MessageTexts.h"
#include "venuebook/scheduleforms/MessageFileDialog.h"
#include "venuebook/scheduleforms/ScheduleDialog.h"

#include "platform/Cp1252.h"
#include "suite/profile/VenuebookProfile.h"

#include <QDir>
#include <QHeaderView>
#include <QTimer>

#include <algorithm>

namespace venuebook::panes {

using suite::sitestore::MsgListItem;
using suite::sitestore::SiteInfo;
using scheduleforms::MessageFileDialog;
namespace Texts = messages::MessageTexts;

MessageListPane::MessageListPane(document::VenuebookDocument &document, MessagePaneServices services, QWidget *parent)
    : QTreeWidget(parent), m_document(document), m_services(std::move(services)), m_commands(m_services.commands)
{
    setObjectName(QStringLiteral("messageListPane"));
    setHeaderItem(new CaptionHeaderItem(Texts::ColumnCaptions));
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setIconSize(QSize(MessagePictures::Width, MessagePictures::Height));
    applyColumnWidths();

    connect(&m_document, &document::VenuebookDocument::messagesChanged, this, &MessageListPane::refill);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &MessageListPane::selectionMoved);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &MessageListPane::scheduleMessages);
    refill();
}

MessageListPane::~MessageListPane()
{
    const suite::profile::MessageColumns widths{header()->sectionSize(0), header()->sectionSize(1),
                                                header()->sectionSize(2)};
    // The window is going away: there is no one left to tell that the widths were not kept.
    static_cast<void>(m_services.commands.profile.setMessageColumns(widths));
}

void MessageListPane::applyColumnWidths()
{
    const suite::profile::MessageColumns widths =
        m_services.commands.profile.read().messageColumns(viewport()->width());
    header()->resizeSection(0, widths.name);
    header()->resizeSection(1, widths.start);
    header()->resizeSection(2, widths.stop);
}

void MessageListPane::showEvent(QShowEvent *event)
{
    // Widths worked out from the client width need the pane at its size.
    if (!m_widthsShown) {
        m_widthsShown = true;
        applyColumnWidths();
    }
    QTreeWidget::showEvent(event);
}

void MessageListPane::refill()
{
    QSignalBlocker blocker(this);
    clear();
    for (const messages::MessageRow &row : messages::messageRows(m_document.msgItems())) {
        auto *item = new QTreeWidgetItem(this, QStringList{row.name, row.start, row.stop});
        if (!m_pictures)
            m_pictures.emplace();
        item->setIcon(0, m_pictures->of(row.picture));
    }
    blocker.unblock();
    emit selectionMoved();
}

bool MessageListPane::hasSelection() const
{
    return !selectedRows().isEmpty();
}

QList<int> MessageListPane::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

QList<MsgListItem> MessageListPane::selectedItems() const
{
    QList<MsgListItem> items;
    for (const int row : selectedRows()) {
        if (row < m_document.msgItems().size())
            items.append(m_document.msgItems().at(row));
    }
    return items;
}

QList<int> MessageListPane::selectedSites() const
{
    return m_services.selectedSites ? m_services.selectedSites() : QList<int>();
}

QList<document::SiteListEntry> MessageListPane::selectedSiteEntries() const
{
    QList<document::SiteListEntry> selected;
    const QList<document::SiteListEntry> &entries = m_document.siteEntries();
    for (const int index : selectedSites()) {
        if (index >= 0 && index < entries.size())
            selected.append(entries.at(index));
    }
    return selected;
}

QList<QByteArray> MessageListPane::selectedSiteNames() const
{
    QList<QByteArray> names;
    for (const document::SiteListEntry &entry : selectedSiteEntries())
        names.append(entry.siteName);
    return names;
}

QString MessageListPane::messageFolder() const
{
    return m_services.messageFolder.isEmpty() ? QDir::currentPath() : m_services.messageFolder;
}

void MessageListPane::changed(const QList<SiteInfo> &sites, int row)
{
    QList<QByteArray> names;
    for (const SiteInfo &site : sites)
        names.append(site.siteName);
    if (!names.isEmpty() && m_services.sitesUnsent)
        m_services.sitesUnsent(names);
    m_document.refreshMessages(selectedSites());
    if (row >= 0 && row < topLevelItemCount()) {
        setFocus();
        setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void MessageListPane::insertMessages()
{
    const QList<int> rows = selectedRows();
    const QList<MsgListItem> items = selectedItems();
    if (items.isEmpty())
        return;
    MessageFileDialog dialog(Texts::InsertTitle, MessageFileDialog::Selection::Multiple, this, messageFolder());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.chosenFiles();
    if (chosen.isEmpty())
        return;
    QList<SiteInfo> sites;
    {
        const formparts::WaitCursor wait;
        sites = m_commands.insertMessages(selectedSiteNames(), items.first(), chosen);
    }
    changed(sites, rows.first());
}

void MessageListPane::replaceMessage()
{
    const QList<int> rows = selectedRows();
    const QList<MsgListItem> items = selectedItems();
    if (items.isEmpty())
        return;
    MessageFileDialog dialog(Texts::ReplaceTitle.arg(platform::Cp1252::toUnicode(items.first().fileName)),
                             MessageFileDialog::Selection::Single, this, messageFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFiles().isEmpty())
        return;
    QList<SiteInfo> sites;
    {
        const formparts::WaitCursor wait;
        sites = m_commands.replaceMessage(selectedSiteNames(), items.first(), dialog.chosenFiles().first());
    }
    changed(sites, rows.first());
}

void MessageListPane::removeMessages()
{
    const QList<MsgListItem> items = selectedItems();
    if (items.isEmpty() || !m_services.confirmRemove)
        return;
    QStringList names;
    for (const MsgListItem &item : items)
        names.append(platform::Cp1252::toUnicode(item.fileName));
    if (!m_services.confirmRemove(names))
        return;
    QList<SiteInfo> sites;
    {
        const formparts::WaitCursor wait;
        sites = m_commands.removeMessages(selectedSiteNames(), items);
    }
    changed(sites, -1);
}

void MessageListPane::scheduleMessages()
{
    const QList<int> rows = selectedRows();
    const QList<MsgListItem> items = selectedItems();
    if (items.isEmpty())
        return;
    QList<int> levels;
    for (const document::SiteListEntry &entry : selectedSiteEntries())
        levels.append(entry.level);
    scheduleforms::ScheduleDialog dialog(items.first(), messages::MessageEdits::datesAllowed(levels),
                                         m_services.clock, m_services.commands.prompter, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.choice())
        return;
    QList<SiteInfo> sites;
    {
        const formparts::WaitCursor wait;
        sites = m_commands.scheduleMessages(selectedSiteNames(), items, *dialog.choice());
    }
    changed(sites, rows.first());
}

void MessageListPane::editMessages()
{
    m_commands.editMessages(selectedItems());
}

void MessageListPane::selectAllMessages()
{
    setFocus();
    selectAll();
}

void MessageListPane::deselectAllMessages()
{
    // Posted, as the refresh command is, so that it runs after the command that asked for it.
    QTimer::singleShot(0, this, [this] {
        m_document.refreshMessages(selectedSites());
    });
}

} // namespace venuebook::panes
