#pragma once

#include <QTreeWidgetItem>

namespace venuebook::panes {

// The header item of a tree widget whose captions are measured in the face they are drawn in.
// Qt's header measures a caption set in bold, which loads a bold face of the font that nothing
// in the header draws; given the size of each caption, it measures nothing itself. The header
// stays the tree's own: one built in its place would set the tree's model up a second time.
class CaptionHeaderItem final : public QTreeWidgetItem {
public:
    explicit CaptionHeaderItem(const QStringList &captions);

    QVariant data(int column, int role) const override;
};

} // namespace venuebook::panes
