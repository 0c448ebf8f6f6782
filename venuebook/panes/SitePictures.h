#pragma once

#include "venuebook/panes/TransparentBitmap.h"

namespace venuebook::panes {

// The four pictures of the site list: a small sign, dark while the site has not been sent
// since its last change and lit with a tick once it has, each in a look for a selected entry.
class SitePictures {
public:
    static constexpr int Size = 16;

    SitePictures();

    const TransparentBitmap &of(bool sent, bool selected) const;

private:
    TransparentBitmap m_notSent;
    TransparentBitmap m_notSentSelected;
    TransparentBitmap m_sent;
    TransparentBitmap m_sentSelected;
};

} // namespace venuebook::panes
