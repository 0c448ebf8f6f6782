#include "mimicor/engine/PageBuilder.h"

#include "mimicor/display/AutomodeList.h"
#include "mimicor/engine/AutoColor.h"
#include "mimicor/engine/BuildEnvironment.h"
#include "mimicor/engine/CompanionPage.h"
#include "mimicor/engine/FieldElement.h"
#include "mimicor/engine/GlyphElement.h"
#include "mimicor/engine/HoldCount.h"
#include "mimicor/engine/PageState.h"
#include "mimicor/engine/PictureElement.h"
#include "mimicor/engine/TextLine.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/screen/FieldText.h"
#include "mimicor/screen/FontSet.h"
#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

#include <QRandomGenerator>

#include <algorithm>

namespace mimicor::engine {

namespace {
using Part = SplitLayout::Part;

bool oppositeParts(Part a, Part b)
{
    return (a == Part::Top && b == Part::Bottom) || (a == Part::Bottom && b == Part::Top)
        || (a == Part::Left && b == Part::Right) || (a == Part::Right && b == Part::Left);
}

bool isBlank(quint16 character)
{
    return character == ' ' || character == '~';
}
} // namespace

PageBuilder::PageBuilder(const BuildEnvironment &environment, screen::FontSet &fonts, PageState &page,
                         Purpose purpose)
    : m_environment(environment), m_fonts(fonts), m_page(page), m_purpose(purpose)
{
}

PageBuilder::~PageBuilder() = default;

int PageBuilder::BuildPage()
{
    m_holdOverride = 0;
    CreateModeEffect();
    fillPage();
    PageEffect &effect = *m_page.effect;
    if (m_purpose == Purpose::Page)
        m_page.split.pageBuilt(m_placement, effect.width(), effect.usedHeight());
    int measure = effect.contentMeasure();
    if (m_page.pageStart.internalMode() == ScrollMode && !m_page.switchedToRotate) {
        // A scrolling page paces its moves by its fullest line.
        measure = 0;
        for (const auto &line : effect.lines())
            measure = std::max(measure, line->contentMeasure());
    }
    const int hold = m_holdOverride > 0 ? m_holdOverride : HoldCount(m_page.state.speed, measure);
    effect.setHoldCount(hold);
    effect.setPageComplete(true);
    return hold;
}

void PageBuilder::takeModeToken()
{
    ReadingState &state = m_page.state;
    const Token token = state.current();
    if (opOf(token) == TokenOp::Mode) {
        ++state.index;
        state.modeWord = argumentOf(token);
        state.speed = ReadingState::StartSpeed;
    }
    if (state.automode()) {
        const int mode = m_environment.automodes ? m_environment.automodes->next() : 1;
        state.modeWord = quint16((state.modeWord & ~0x7F) | (mode & 0x7F));
    }
    if (state.color & ReadingState::AutocolourBit) {
        std::array<quint16, 3> pageColors = m_fonts.pageColors();
        state.color = ReadingState::AutocolourBit
                    | DrawAutoColor(*m_environment.random, m_environment.capabilities.colorCount, pageColors);
        m_fonts.setPageColors(pageColors);
    }
}

void PageBuilder::CreateModeEffect()
{
    m_page.switchedToRotate = false;
    const bool companion = m_purpose == Purpose::CompanionDraw;
    if (!companion) {
        takeModeToken();
        m_page.previousStart = m_page.pageStart;
        m_page.pageStart = m_page.state;
    }
    const ReadingState &state = m_page.state;
    m_placement = companion ? m_page.split.placeWithoutChange(state.position()) : m_page.split.place(state.position());
    m_page.effect = companion ? CompanionPage::makeDrawing() : MakeModeEffect(state.internalMode());
    m_page.effect->setArea(m_placement.area);
    m_page.effect->setCentreVertically(m_placement.part == Part::Whole && !m_environment.characterLineHeight);
    if (companion)
        return;
    if (m_placement.clearDisplay && m_environment.buffer) {
        m_environment.buffer->clear();
        if (m_environment.screen)
            m_environment.screen->draw(0, 0, m_environment.buffer->width(), m_environment.buffer->height(),
                                       *m_environment.buffer);
    }
    if (m_placement.part == Part::Whole)
        m_page.companion.deactivate();
    else if (oppositeParts(m_placement.part, m_page.split.partOf(m_page.previousStart.position())))
        m_page.companion.activate(m_page.previousStart);
}

bool PageBuilder::rotatePage() const
{
    return m_page.switchedToRotate || m_page.pageStart.internalMode() == RotateMode;
}

int PageBuilder::lineHeight() const
{
    return m_environment.characterLineHeight ? m_environment.characterLineHeight : m_fonts.lineHeight();
}

void PageBuilder::syncFromFonts()
{
    m_work.font = m_fonts.font();
    m_work.attributes = m_fonts.attributes();
}

void PageBuilder::fillPage()
{
    m_work = m_page.state;
    m_line.reset();
    m_pageDone = false;
    while (!m_pageDone) {
        if (!m_line)
            startLine();
        const Token token = m_work.current();
        const quint16 argument = argumentOf(token);
        switch (opOf(token)) {
        case TokenOp::Character: readCharacter(argument); break;
        case TokenOp::Mode: endPage(false); break;
        case TokenOp::Font:
            m_work.font = argument;
            m_fonts.loadCharset(argument);
            syncFromFonts();
            ++m_work.index;
            checkRoom();
            break;
        case TokenOp::Color: readColor(argument); break;
        case TokenOp::AttributeOn: readAttribute(argument, true); break;
        case TokenOp::AttributeOff: readAttribute(argument, false); break;
        case TokenOp::NewLine:
            if (!m_line->hasElements())
                m_line->setMinimumHeight(lineHeight());
            endLine(true);
            break;
        case TokenOp::NewPage:
            if (rotatePage())
                ++m_work.index;
            else
                endPage(true);
            break;
        case TokenOp::ShadowColor:
            m_work.shadowColor = argument;
            m_fonts.setShadowColor(argument);
            ++m_work.index;
            break;
        case TokenOp::CallStringFile: callStringFile(argument); break;
        case TokenOp::Speed:
            m_work.speed = argument;
            ++m_work.index;
            break;
        case TokenOp::Field: placeField(argument); break;
        case TokenOp::CallPicture: placePicture(argument); break;
        case TokenOp::PictureHold: pictureHold(argument); break;
        case TokenOp::SpecialGraphic: specialGraphic(); break;
        case TokenOp::EndOfStringFile:
            if (m_work.returnTokens) {
                m_work.tokens = std::move(m_work.returnTokens);
                m_work.index = m_work.returnIndex;
                m_work.returnTokens.reset();
                m_work.returnIndex = -1;
            } else {
                ++m_work.index;
            }
            break;
        case TokenOp::EndOfTextFile:
            m_work.endPass();
            endPage(false);
            break;
        default: ++m_work.index; break;
        }
    }
}

void PageBuilder::startLine()
{
    const PageArea &area = m_page.effect->area();
    m_line = std::make_unique<TextLine>(rotatePage() ? 0 : std::max(1, area.unroundedWidth));
    if (m_environment.characterLineHeight)
        m_line->setFixedHeight(m_environment.characterLineHeight);
    if (m_fonts.font() != m_work.font || !m_fonts.tables().normal)
        m_fonts.loadCharset(m_work.font);
    m_fonts.setAttributes(m_work.attributes);
    m_fonts.SetColor(m_work.color);
    m_fonts.setShadowColor(m_work.shadowColor);
    if (m_placement.part == Part::Top || m_placement.part == Part::Bottom)
        m_fonts.FitFontToHeight(area.height);
    syncFromFonts();
    m_lastFit = m_work;
    m_nonBlankBefore = false;
}

void PageBuilder::finishLine()
{
    if (!(m_fonts.attributes() & Attribute::FixedWidth))
        m_line->setCentred(true);
    m_page.effect->addLine(std::move(m_line));
    const bool middle = m_page.pageStart.position() == MiddlePosition && !m_environment.characterLineHeight;
    if (m_page.effect->roomLeft() < lineHeight() || middle || m_page.switchedToRotate)
        m_pageDone = true;
}

void PageBuilder::endLine(bool pastToken)
{
    if (pastToken)
        ++m_work.index;
    m_page.state = m_work;
    finishLine();
}

void PageBuilder::endPage(bool pastToken)
{
    endLine(pastToken);
    m_pageDone = true;
}

void PageBuilder::placed(bool nonBlank)
{
    ++m_work.index;
    m_lastFit = m_work;
    m_nonBlankBefore = nonBlank;
}

void PageBuilder::addIfItFits(std::unique_ptr<LineElement> element, bool nonBlank)
{
    if (!m_line->fits(element->advance())) {
        // It is read again for the next line.
        lineFull();
        return;
    }
    m_line->add(std::move(element));
    placed(nonBlank);
}

void PageBuilder::lineFull()
{
    if (m_line->hasBreakPoint()) {
        // The words after the break point are read again for the next line.
        m_line->cutToBreakPoint();
        m_work = m_page.state;
        finishLine();
        return;
    }
    const bool rotateLongText = m_environment.capabilities.hasOption(display::OptionBit::RotateLongText);
    if (!m_line->hasElements() || rotateLongText) {
        if (m_page.effect->isEmpty()) {
            switchToRotate();
            return;
        }
        // The unfinished line starts the next page.
        m_line.reset();
        m_work = m_page.state;
        m_pageDone = true;
        return;
    }
    // A word longer than the line is cut at its edge.
    m_page.state = m_lastFit;
    m_work = m_lastFit;
    finishLine();
}

void PageBuilder::switchToRotate()
{
    const PageArea area = m_page.effect->area();
    const bool centre = m_page.effect->centreVertically();
    m_page.switchedToRotate = true;
    m_page.effect = m_purpose == Purpose::CompanionDraw ? CompanionPage::makeDrawing() : MakeModeEffect(RotateMode);
    m_page.effect->setArea(area);
    m_page.effect->setCentreVertically(centre);
    m_page.state = m_page.pageStart;
    m_work = m_page.state;
    m_line.reset();
}

void PageBuilder::checkRoom()
{
    const int room = m_page.effect->roomLeft();
    if (lineHeight() <= room)
        return;
    const int position = m_page.pageStart.position();
    if (m_page.effect->isEmpty() && (position == TopPosition || position == BottomPosition)) {
        m_fonts.FitFontToHeight(room);
        syncFromFonts();
    } else {
        m_page.acceptCharacters = false;
    }
}

void PageBuilder::readCharacter(quint16 character)
{
    if (!m_page.acceptCharacters) {
        m_page.acceptCharacters = true;
        endLine(false);
        return;
    }
    const bool blank = isBlank(character);
    if (blank && m_nonBlankBefore) {
        m_line->markBreakPoint();
        m_page.state = m_work;
        ++m_page.state.index;
    }
    addIfItFits(std::make_unique<GlyphElement>(m_fonts.MakeGlyph(character)), !blank);
}

void PageBuilder::readColor(quint16 word)
{
    if (word & ReadingState::AutocolourBit) {
        std::array<quint16, 3> pageColors = m_fonts.pageColors();
        word = ReadingState::AutocolourBit
             | DrawAutoColor(*m_environment.random, m_environment.capabilities.colorCount, pageColors);
        m_fonts.setPageColors(pageColors);
    }
    m_work.color = word;
    m_fonts.SetColor(word);
    ++m_work.index;
}

void PageBuilder::readAttribute(quint16 bit, bool on)
{
    m_work.attributes = on ? quint16(m_work.attributes | bit) : quint16(m_work.attributes & ~bit);
    m_fonts.setAttributes(m_work.attributes);
    syncFromFonts();
    ++m_work.index;
    checkRoom();
}

void PageBuilder::callStringFile(quint16 label)
{
    ++m_work.index;
    // One return position is kept: a call inside a string file is passed over.
    if (m_work.insideStringFile() || label > 0xFF || !m_environment.stores)
        return;
    QList<Token> buffer;
    if (!m_environment.stores->lookUpStringFile(quint8(label), buffer))
        return;
    m_work.returnIndex = m_work.index;
    m_work.returnTokens = m_work.tokens;
    m_work.tokens = std::make_shared<const QList<Token>>(std::move(buffer));
    m_work.index = 0;
    if (!m_line->hasElements())
        m_line->setMinimumHeight(lineHeight());
}

void PageBuilder::placeField(quint16 code)
{
    QByteArray text;
    if (m_environment.clock && code <= 0xFF) {
        const screen::FieldContext context{m_environment.columns, m_fonts.font(),
                                           m_environment.clock24 && m_environment.clock24()};
        text = screen::FieldText(char(code), *m_environment.clock, context);
    }
    if (rotatePage()) {
        for (const char byte : text)
            m_line->add(std::make_unique<GlyphElement>(m_fonts.MakeGlyph(quint8(byte))));
        placed(true);
        return;
    }
    const int limit = m_line->widthLimit();
    std::unique_ptr<FieldElement> field;
    if (!m_environment.capabilities.hasOption(display::OptionBit::RotateLongText)) {
        field = FieldElement::narrowed(text, m_fonts, limit);
    } else {
        field = std::make_unique<FieldElement>(text, m_fonts);
        if (field->advance() > limit && !m_line->hasElements() && m_page.effect->isEmpty()) {
            switchToRotate();
            return;
        }
    }
    addIfItFits(std::move(field), true);
}

void PageBuilder::placePicture(quint16 key)
{
    if (m_page.switchedToRotate) {
        endPage(false);
        return;
    }
    const SignStores::SharedPicture picture = m_environment.stores ? m_environment.stores->picture(key) : nullptr;
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        ++m_work.index;
        return;
    }
    PageEffect &effect = *m_page.effect;
    const int mode = m_page.pageStart.internalMode();
    const bool rotateOrScroll = mode == RotateMode || mode == ScrollMode;
    int height = m_environment.characterLineHeight ? m_environment.characterLineHeight : picture->height;
    const int room = effect.roomLeft();
    if (height > room) {
        if (!effect.isEmpty() && !rotateOrScroll) {
            endPage(false);
            return;
        }
        height = std::max(1, room);
    }
    const bool flash = m_fonts.attributes() & Attribute::Flash;
    if (rotatePage()) {
        // A rotating picture wider than the area enters in slices of the area's width.
        const int slice = std::max(1, effect.area().unroundedWidth);
        for (int offset = 0; offset < picture->width; offset += slice) {
            auto element = std::make_unique<PictureElement>(picture, m_environment.colorTable, flash);
            element->setHeight(height);
            element->setColumnOffset(offset);
            element->setWidth(slice);
            element->setContentMeasure(offset == 0 ? PictureElement::measureOf(picture->width, height) : 0);
            m_line->add(std::move(element));
        }
        placed(true);
        return;
    }
    auto element = std::make_unique<PictureElement>(picture, m_environment.colorTable, flash);
    element->setHeight(height);
    if (!m_line->hasElements() && m_line->widthLimit() > 0)
        element->setWidth(std::min(picture->width, m_line->widthLimit()));
    element->setContentMeasure(PictureElement::measureOf(element->width(), height));
    addIfItFits(std::move(element), true);
}

void PageBuilder::pictureHold(quint16 tens)
{
    if (!m_page.effect->isEmpty() || m_line->hasElements()) {
        endPage(true);
        return;
    }
    // A hold of 0 would never end the page.
    m_holdOverride = std::max(1, int(tens) * 10);
    ++m_work.index;
    const Token next = m_work.current();
    if (opOf(next) == TokenOp::CallPicture) {
        placePicture(argumentOf(next));
        if (m_pageDone)
            return;
    }
    if (opOf(m_work.current()) == TokenOp::EndOfTextFile)
        m_work.endPass();
    endPage(false);
}

void PageBuilder::specialGraphic()
{
    ++m_work.index;
    if (opOf(m_work.current()) == TokenOp::EndOfTextFile)
        m_work.endPass();
    else
        m_work.modeWord = ReadingState::AutomodeBit;
    endPage(false);
}

} // namespace mimicor::engine
