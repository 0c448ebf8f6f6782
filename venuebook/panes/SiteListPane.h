#pragma once

#include "venuebook/panes/SitePictures.h"

#include <QByteArray>
#include <QList>
#include <QListWidget>
#include <QStringList>

#include <optional>

namespace venuebook::document {
class VenuebookDocument;
}

namespace venuebook::panes {

// The site list: every site of the database (or, while groups are selected in the group list,
// the sites in at least one of them) with a picture that tells whether it was sent since its
// last change, the ticker site marked " (Ticker)". Several sites can be selected; the
// selection decides which messages the message pane shows.
class SiteListPane final : public QListWidget {
    Q_OBJECT
public:
    static inline const QByteArray TickerMark = QByteArrayLiteral(" (Ticker)");

    explicit SiteListPane(QWidget *parent = nullptr);

    // Shows the document's sites and follows their changes; nullptr shows none.
    void setDocument(document::VenuebookDocument *document);
    // Lists the document's sites again, only those of the given groups when any is given; the
    // selection is cleared.
    void refill(const QStringList &selectedGroups = {});

    // The document's indexes of the selected sites, and of every listed site, in list order.
    QList<int> selectedSites() const;
    QList<int> listedSites() const;
    // What an entry shows: the site's name, with the ticker mark on the ticker site.
    QString entryText(int row) const;
    bool entrySent(int row) const;

    void selectAllSites();
    void deselectAllSites();

    // Drawn when an entry is first painted: an empty list shows none.
    const SitePictures &pictures() const;

signals:
    // A double click: the first selected site, or nothing when none is (a new site then).
    void openSiteRequested(std::optional<int> siteIndex);

private:
    void selectionMoved();

    document::VenuebookDocument *m_document = nullptr;
    QStringList m_groups;
    mutable std::optional<SitePictures> m_pictures;
};

} // namespace venuebook::panes
