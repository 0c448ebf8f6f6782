#pragma once

#include <QBrush>
#include <QList>
#include <QPixmap>

class QPainter;
class QRect;

namespace platform {

// A picture drawn as a frame, as qDrawBorderPixmap draws it with the same margin all round:
// its corners as they are, its sides and its middle stretched over the rest of the frame.
// Where each row of the top and bottom sides, each column of the left and right sides and the
// whole middle are one colour, as in Fusion's group box frame, stretching them gives those
// colours, so they are filled in: the same pixels for a fraction of the work of scaling them.
class StretchedFrame {
public:
    StretchedFrame(const QPixmap &picture, int margin);

    bool isNull() const { return m_picture.isNull(); }
    void draw(QPainter &painter, const QRect &frame) const;

private:
    bool fillsTheSame(const QPainter &painter, const QRect &frame) const;

    QPixmap m_picture;
    int m_margin;
    // One brush for each row of the top side and each column of the left, its colour exactly as
    // in the picture; empty when the picture is not made that way.
    QList<QBrush> m_top, m_left;
    QBrush m_middle;
};

} // namespace platform
