#pragma once

#include <QIcon>

namespace venuebook::panes {

// The two pictures beside a message: a page, plain while the message is new or rescheduled
// (0), with a tick once it was put into a transmission job (1).
class MessagePictures {
public:
    static constexpr int Width = 11;
    static constexpr int Height = 16;

    MessagePictures();

    // The picture of an imageIndex; the plain page for any other number.
    const QIcon &of(int imageIndex) const;

private:
    QIcon m_new;
    QIcon m_sent;
};

} // namespace venuebook::panes
