#pragma once

#include "mimicor/engine/LineElement.h"
#include "mimicor/engine/PageEffect.h"
#include "mimicor/engine/TextLine.h"
#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

#include <QImage>
#include <QRandomGenerator>

#include <initializer_list>
#include <memory>

namespace effecttest {

using namespace mimicor;
using namespace mimicor::engine;

// A test element: `advance` columns by `height` rows standing on the baseline, in a pattern
// that tells its columns and rows apart (some dots unlit).
class PatternElement : public LineElement {
public:
    PatternElement(int advance, int height, int seed) : m_advance(advance), m_height(height), m_seed(seed) {}

    int advance() const override { return m_advance; }
    int height() const override { return m_height; }
    int contentMeasure() const override { return 1; }
    void draw(screen::FrameBuffer &buffer, int left, int baseline) override
    {
        for (int row = 0; row < m_height; ++row)
            for (int column = 0; column < m_advance; ++column)
                buffer.setDot(left + column, baseline - m_height + 1 + row, dotAt(column, row));
    }
    quint16 dotAt(int column, int row) const
    {
        static constexpr quint16 Colors[4] = {0x7C00, 0x03E0, 0x7EE0, 0x7FE0};
        if ((column + 2 * row + m_seed) % 3 == 0)
            return OffColor;
        return Colors[(column * 7 + row * 3 + m_seed) % 4];
    }

private:
    int m_advance;
    int m_height;
    int m_seed;
};

struct ElementSpec {
    int advance;
    int height;
    int seed;
};

inline std::unique_ptr<TextLine> makeLine(std::initializer_list<ElementSpec> elements, int widthLimit = 0,
                                          bool centred = false)
{
    auto line = std::make_unique<TextLine>(widthLimit);
    for (const ElementSpec &spec : elements)
        line->add(std::make_unique<PatternElement>(spec.advance, spec.height, spec.seed));
    line->setCentred(centred);
    return line;
}

// A display and what an effect steps on.
struct EffectRig {
    EffectRig(int columns, int rows, int zoom = 0, int colorCount = 3)
        : buffer(columns, rows), screen(columns, rows, zoom), random(1),
          context{buffer, screen, colorCount, false, random}
    {
    }

    // Fills the display with a picture unlike any page of the tests, flashing in places.
    void showOldPage()
    {
        screen::FrameBuffer old(buffer.width(), buffer.height());
        for (int y = 0; y < old.height(); ++y)
            for (int x = 0; x < old.width(); ++x)
                old.setDot(x, y, (x + y) % 4 == 0 ? OffColor : quint16(0x001F | ((x % 5 == 0) ? 0x8000 : 0)));
        screen.draw(0, 0, old.width(), old.height(), old);
        screen.takeChanged();
    }

    // One step; whether it changed the screen and whether it held.
    struct Step {
        int result = 0;
        bool changed = false;
        bool held = false;
    };
    Step step(PageEffect &effect)
    {
        context.blinkAdvanced = false;
        Step s;
        // What the effect drew, not the blink: a switch of the frame shown also asks for a
        // repaint, but leaves both frames as they were.
        const QImage lit = screen.frame(0);
        const QImage flashed = screen.frame(1);
        s.result = effect.step(context);
        screen.takeChanged();
        s.changed = screen.frame(0) != lit || screen.frame(1) != flashed;
        s.held = context.blinkAdvanced;
        return s;
    }

    screen::FrameBuffer buffer;
    screen::SignScreen screen;
    QRandomGenerator random;
    EffectContext context;
};

inline PageArea wholeDisplay(int columns, int rows)
{
    PageArea area;
    area.width = screen::FrameBuffer::PaddedWidth(columns);
    area.unroundedWidth = columns;
    area.height = rows;
    return area;
}

// The steps of an effect until its hold (or its end), numbered from its first step, of which
// `stepsDone` were already made: the steps after the first that changed the screen, and the
// step on which the hold began or the effect ended (0 if it did not).
struct TransitionRun {
    QList<int> moveTicks;
    int holdTick = 0;
    int doneTick = 0;
};
inline TransitionRun runTransition(EffectRig &rig, PageEffect &effect, int stepsDone = 0)
{
    TransitionRun run;
    for (int tick = stepsDone + 1; tick <= 20000; ++tick) {
        const EffectRig::Step s = rig.step(effect);
        if (s.held) {
            run.holdTick = tick;
            return run;
        }
        if (s.changed && tick > 1)
            run.moveTicks.append(tick);
        if (s.result == 0) {
            run.doneTick = tick;
            return run;
        }
    }
    return run;
}

inline quint16 shownDot(const screen::SignScreen &screen, int x, int y)
{
    quint16 dot = 0;
    screen.readDots(x, y, 1, 1, &dot, 1);
    return dot;
}

} // namespace effecttest
