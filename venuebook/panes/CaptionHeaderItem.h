#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QTreeWidgetItem>

class QHeaderView;
class QStyle;

namespace venuebook::panes {

// The header item of a tree widget whose captions are measured in the face they are drawn in.
// Qt's header measures a caption set in bold, which loads a bold face of the font that nothing
// in the header draws; given the size of each caption, it measures nothing itself. The header
// stays the tree's own: one built in its place would set the tree's model up a second time.
// The sizes are kept until the captions, the header's face or its style change: the header
// asks for them again each time its sections move.
class CaptionHeaderItem final : public QTreeWidgetItem {
public:
    explicit CaptionHeaderItem(const QStringList &captions);

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

private:
    QSize captionSize(const QHeaderView &header, int column) const;

    // What the kept sizes were measured with.
    mutable QFont m_font;
    mutable int m_dpi = 0;
    mutable QPointer<QStyle> m_style;
    mutable bool m_sortIndicator = false;
    mutable QList<QSize> m_sizes;
};

} // namespace venuebook::panes
