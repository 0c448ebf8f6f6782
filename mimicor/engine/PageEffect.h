#pragma once

#include "mimicor/engine/TextLine.h"

#include <QRect>

#include <memory>
#include <vector>

class QRandomGenerator;

namespace mimicor::screen {
class FrameBuffer;
class SignScreen;
} // namespace mimicor::screen

namespace mimicor::engine {

// Where a page goes, in display dots.
struct PageArea {
    int left = 0;
    int top = 0;
    int width = 8;           // rounded up to a multiple of 8
    int height = 1;
    int unroundedWidth = 8;

    QRect rect() const { return {left, top, width, height}; }
};

// What an effect works on during one step.
struct EffectContext {
    screen::FrameBuffer &buffer;
    screen::SignScreen &screen;
    int colorCount = 1;
    bool characterSign = false;
    QRandomGenerator &random;
    // Set by a step that advanced the flash blink, so the engine does not advance it twice.
    bool blinkAdvanced = false;
};

// The ticks right after a step in which an effect would only count: nothing drawn, no random
// number taken. The engine sleeps through them and passes them in one go.
struct QuietTicks {
    int count = 0;
    // Whether each of them advances the flash blink.
    bool advancesBlink = false;
};

// How one page comes on and holds: made for the page's display mode, filled with lines by the
// page builder, then stepped once per tick until it reports that it is done.
class PageEffect {
public:
    virtual ~PageEffect();

    virtual bool isEmpty() const { return m_lines.empty(); }
    // The widest line, at least 8.
    virtual int width() const { return m_widest; }
    virtual int usedHeight() const { return m_usedHeight; }
    // One tick; 0 when the effect is done, else not 0. The first call prepares.
    virtual int step(EffectContext &context) = 0;
    // The quiet ticks after the last step; none unless an effect knows better.
    virtual QuietTicks quietTicks() const { return {}; }
    // Counts up to quietTicks().count ticks as passed without stepping; advancing the blink
    // through them is the engine's.
    virtual void passQuietTicks(int ticks);
    // The page's content measure: characters plus picture sizes, plus the area's width /
    // height, plus 3; 0 for a page without content.
    virtual int contentMeasure() const;
    // Rows left for more lines (rotate and scroll pages: the whole area height).
    virtual int roomLeft() const;
    virtual void addLine(std::unique_ptr<TextLine> line);

    void setArea(const PageArea &area) { m_area = area; }
    const PageArea &area() const { return m_area; }
    void setHoldCount(int ticks) { m_holdCount = ticks; }
    int holdCount() const { return m_holdCount; }
    void setCentreVertically(bool on) { m_centreVertically = on; }
    bool centreVertically() const { return m_centreVertically; }
    void setPageComplete(bool on) { m_pageComplete = on; }
    bool pageComplete() const { return m_pageComplete; }
    const std::vector<std::unique_ptr<TextLine>> &lines() const { return m_lines; }
    // Whether the page's first line holds nothing (a page of two mode codes in a row).
    bool firstLineEmpty() const { return m_lines.empty() || m_lines.front()->isEmpty(); }

protected:
    // Draws every line into the buffer from the area's top, each below the one before; with
    // the centre-vertically flag the block starts (area height - used height + 1) / 2 lower.
    void drawPage(screen::FrameBuffer &buffer);
    void clearArea(screen::FrameBuffer &buffer) const;
    // Draws the area of the buffer to the same place of the screen.
    void showArea(EffectContext &context) const;
    // After the transition: advances the blink and counts down the hold; 0 when it is over.
    int holdStep(EffectContext &context);
    // The hold's ticks that follow before its last: each only counts and advances the blink.
    QuietTicks quietHoldTicks() const;
    void passHoldTicks(int ticks) { m_tickCount += ticks; }
    // The top row of the first line, with the vertical centring applied.
    int pageTop() const;
    // The width lines are centred in: the area's columns before rounding up to a multiple of 8.
    int centringWidth() const;
    // Draws the dots `dots` of the buffer to the same place of the screen.
    void showRect(EffectContext &context, const QRect &dots) const;
    // Draws the dots `from` of the buffer to the screen with their top-left dot at `to`.
    void showBufferAt(EffectContext &context, const QRect &from, const QPoint &to) const;

    PageArea m_area;
    std::vector<std::unique_ptr<TextLine>> m_lines;
    int m_usedHeight = 0;
    int m_widest = 8;
    int m_tickCount = 0;
    int m_holdCount = 0;
    bool m_centreVertically = true;
    bool m_pageComplete = false;
};

// The effect of an internal mode (the mode word's low 7 bits); a mode outside 1-27 holds.
std::unique_ptr<PageEffect> MakeModeEffect(int internalMode);

} // namespace mimicor::engine
