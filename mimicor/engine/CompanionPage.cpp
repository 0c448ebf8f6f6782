#include "mimicor/engine/CompanionPage.h"

#include "mimicor/engine/BuildEnvironment.h"
#include "mimicor/engine/PageBuilder.h"
#include "mimicor/engine/PageState.h"
#include "mimicor/screen/FontSet.h"

namespace mimicor::engine {

namespace {
class OneStepDrawing : public PageEffect {
public:
    int step(EffectContext &context) override
    {
        clearArea(context.buffer);
        drawPage(context.buffer);
        showArea(context);
        return 0;
    }
};
} // namespace

std::unique_ptr<PageEffect> CompanionPage::makeDrawing()
{
    return std::make_unique<OneStepDrawing>();
}

void CompanionPage::activate(const ReadingState &start)
{
    m_saved = start;
    m_active = true;
    m_ticks = 0;
}

void CompanionPage::deactivate()
{
    m_active = false;
    m_ticks = 0;
    m_saved.modeWord = ReadingState::AutomodeBit;
}

bool CompanionPage::tick(const BuildEnvironment &environment, const screen::FontSet &fonts,
                         const SplitLayout &split, EffectContext &context)
{
    if (!m_active || ++m_ticks % RedrawTicks != 0)
        return false;
    const int mode = m_saved.internalMode();
    if (mode == PageBuilder::RotateMode || mode == PageBuilder::ScrollMode || m_saved.insideStringFile())
        return false;
    const SplitLayout::Placement placement = split.placeWithoutChange(m_saved.position());
    if (placement.part == SplitLayout::Part::Whole || placement.clearDisplay)
        return false;

    BuildEnvironment companionEnvironment = environment;
    companionEnvironment.capabilities.optionMask &= ~display::OptionBit::RotateLongText;
    screen::FontSet companionFonts = fonts;
    PageState page(environment.columns, environment.capabilities.rows);
    page.split = split;
    page.state = m_saved;
    page.pageStart = m_saved;
    PageBuilder(companionEnvironment, companionFonts, page, PageBuilder::Purpose::CompanionDraw).BuildPage();
    page.effect->step(context);
    return true;
}

} // namespace mimicor::engine
