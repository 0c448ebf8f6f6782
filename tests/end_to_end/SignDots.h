#pragma once

// What a simulated sign of 80 x 7 dots shows, for the tests that follow a message to the
// simulator's screen.
#include "mimicor/app/SimulatorApp.h"
#include "mimicor/fonts/BuiltInFonts.h"
#include "mimicor/screen/SignScreen.h"

#include <QByteArray>
#include <QList>

namespace endtoend {

constexpr int Columns = 80;
constexpr int Rows = 7;
constexpr quint16 Red = 0x7C00;
constexpr quint16 Unlit = 0x18C6;

// What a sign of that size shows of "HELLO" in its 7-row font: each glyph and its spacing side
// by side, the line centred.
inline QList<quint16> helloAsTheSignShowsIt()
{
    const mimicor::screen::CharsetTables tables = mimicor::fonts::LoadBuiltInCharset(2, false);
    const mimicor::screen::CharsetFont &font = *tables.normal;
    const QByteArray text = "HELLO";
    int width = 0;
    for (const char c : text)
        width += font.width(c - 0x20) + font.spacing();
    QList<quint16> dots(Columns * Rows, Unlit);
    int left = (Columns - width) / 2;
    for (const char c : text) {
        const int glyph = c - 0x20;
        for (int row = 0; row < font.height(); ++row) {
            for (int column = 0; column < font.width(glyph); ++column) {
                if (font.dot(glyph, column, row))
                    dots[row * Columns + left + column] = Red;
            }
        }
        left += font.width(glyph) + font.spacing();
    }
    return dots;
}

// The display's screen is made again whenever the display starts, so it is asked for each time.
inline QList<quint16> shownDots(const mimicor::app::SimulatorApp &simulator)
{
    QList<quint16> dots(Columns * Rows);
    if (const mimicor::screen::SignScreen *screen = simulator.window()->signDisplay().screen())
        screen->readDots(0, 0, Columns, Rows, dots.data(), Columns);
    return dots;
}

} // namespace endtoend
