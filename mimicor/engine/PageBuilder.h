#pragma once

#include "mimicor/engine/ReadingState.h"
#include "mimicor/engine/SplitLayout.h"

#include <memory>

namespace mimicor::screen {
class FontSet;
}

namespace mimicor::engine {

struct BuildEnvironment;
struct PageState;
class LineElement;
class TextLine;

// Fills one page from the reading position: takes the page's mode token, makes its effect and
// area, reads characters, fields and pictures into lines until the page is full or the text
// asks for a new one, and works out how long the page holds.
class PageBuilder {
public:
    enum class Purpose {
        Page,          // the engine's next page
        CompanionDraw, // the other part's page again, from where it started, drawn in one step
    };
    static constexpr int RotateMode = 2;
    static constexpr int ScrollMode = 16;
    static constexpr int MiddlePosition = 1;
    static constexpr int TopPosition = 2;
    static constexpr int BottomPosition = 3;

    PageBuilder(const BuildEnvironment &environment, screen::FontSet &fonts, PageState &page,
                Purpose purpose = Purpose::Page);
    ~PageBuilder();

    // Returns the page's hold count in ticks.
    int BuildPage();

private:
    void CreateModeEffect();
    void takeModeToken();
    void fillPage();
    void startLine();
    void finishLine();
    void endLine(bool pastToken);
    void endPage(bool pastToken);
    void lineFull();
    void switchToRotate();
    void placed(bool nonBlank);
    void addIfItFits(std::unique_ptr<LineElement> element, bool nonBlank);
    void checkRoom();
    void syncFromFonts();

    void readCharacter(quint16 character);
    void readColor(quint16 word);
    void readAttribute(quint16 bit, bool on);
    void callStringFile(quint16 label);
    void placeField(quint16 code);
    void placePicture(quint16 key);
    void pictureHold(quint16 tens);
    void specialGraphic();

    bool rotatePage() const;
    int lineHeight() const;

    const BuildEnvironment &m_environment;
    screen::FontSet &m_fonts;
    PageState &m_page;
    Purpose m_purpose;
    SplitLayout::Placement m_placement;
    ReadingState m_work;    // the tokens read so far on this page
    ReadingState m_lastFit; // after the last element that fitted its line
    std::unique_ptr<TextLine> m_line;
    bool m_nonBlankBefore = false;
    bool m_pageDone = false;
    int m_holdOverride = 0;
};

} // namespace mimicor::engine
