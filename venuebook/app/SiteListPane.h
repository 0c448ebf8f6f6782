#pragma once

#include <QListWidget>

namespace venuebook::document {
class VenuebookDocument;
}

namespace venuebook::app {

// The sites of the database by name, to be looked at only: what the site list shows until the
// real one with its selection and columns comes.
class SiteListPane final : public QListWidget {
    Q_OBJECT
public:
    explicit SiteListPane(QWidget *parent = nullptr);

    // Shows the document's sites and follows their changes; nullptr shows none.
    void setDocument(document::VenuebookDocument *document);
    void reload();

private:
    document::VenuebookDocument *m_document = nullptr;
};

} // namespace venuebook::app
