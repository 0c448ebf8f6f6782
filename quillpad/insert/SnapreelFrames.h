#pragma once

#include <QString>

namespace quillpad::insert {

// The frames of a Snapreel: bitmap files whose names end in a two-digit frame number before
// the extension ("fire00.bmp", "fire01.bmp", ...). Any frame may be chosen; the frames are
// counted from 00.
class SnapreelFrames {
public:
    static constexpr int MaxFrames = 100;

    // Counts the frames that open, from 00 up to the first one missing; 0 when frame 00 is
    // missing or the name has no room for a frame number.
    explicit SnapreelFrames(const QString &chosenFrame);

    int count() const { return m_count; }
    // The path of frame `frame` (0-99); empty when the name has no room for a frame number.
    QString framePath(int frame) const;
    // "Snapreel fire, 12 frames": the name without folder, frame number and extension.
    QString caption() const;

    static QString notASnapreelText(const QString &chosenFrame);

private:
    QString m_folder;
    QString m_stem;      // the name before the frame number
    QString m_extension; // from the last "." on
    bool m_numbered = false;
    int m_count = 0;
};

} // namespace quillpad::insert
