#pragma once

#include <QHeaderView>

namespace venuebook::panes {

// A header whose sections are measured in the face their captions are drawn in. Qt measures
// a caption set in bold, which loads a bold face of the font that nothing in this header draws.
class CaptionHeader final : public QHeaderView {
public:
    explicit CaptionHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace venuebook::panes
