// Any token list on any display: the engine builds its pages and steps their effects without
// reading outside its lists, pictures or buffers, and every page ends.
#include "fuzz/FuzzInput.h"

#include "mimicor/display/AutomodeList.h"
#include "mimicor/engine/DisplayEngine.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/screen/SignScreen.h"

#include "tests/mimicor/screen/SyntheticFont.h"

#include "platform/Clock.h"

#include <QRandomGenerator>

using namespace mimicor;

namespace {
constexpr TokenOp Ops[] = {
    TokenOp::Character, TokenOp::Character, TokenOp::Character, TokenOp::Character, TokenOp::Mode,
    TokenOp::Font,      TokenOp::Color,     TokenOp::AttributeOn, TokenOp::AttributeOff, TokenOp::NewLine,
    TokenOp::NewPage,   TokenOp::ShadowColor, TokenOp::CallStringFile, TokenOp::Speed, TokenOp::Field,
    TokenOp::CallPicture, TokenOp::PictureHold, TokenOp::SpecialGraphic, TokenOp::EndOfStringFile,
    TokenOp::EndOfTextFile};

// Three bytes a token: which kind, then its argument; mode words keep to the modes there are.
TokenList tokensOf(fuzz::FuzzInput &input, qsizetype count, TokenOp end)
{
    TokenList list;
    for (qsizetype i = 0; i < count; ++i) {
        const TokenOp op = Ops[input.byte() % std::size(Ops)];
        quint16 argument = input.word();
        if (op == TokenOp::Mode)
            argument = quint16((argument & 0x0780) | ((argument & 0x7F) % 28));
        list.append(op, argument);
    }
    list.append(end);
    return list;
}

screen::CharsetTables fontOf(int font, bool)
{
    screen::CharsetTables tables;
    if (font < 1 || font > 12)
        return tables;
    tables.normal = screen::CharsetFont::parse(syntheticFont(0x60 + font * 8, 4 + font));
    tables.descender = screen::CharsetFont::parse(syntheticFont(6, 6 + font));
    tables.wide = screen::CharsetFont::parse(syntheticFont(4, 4 + font));
    return tables;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int columns = 1 + input.byte() % 160;
    const int rows = input.byte() % 40; // 0 as a profile may give it
    const int colorCount = input.byte() % 12;
    const quint32 options = quint32(input.word()) << 4 | input.byte();
    display::DisplayCapabilities capabilities{rows, colorCount, 0xFFFFF, options, input.byte()};
    SignStores stores;
    Picture picture;
    picture.width = 1 + input.byte() % 200;
    picture.height = 1 + input.byte() % 40;
    picture.rgb = input.byte() & 1;
    for (int i = 0; i < picture.width * picture.height; ++i)
        picture.dots.append(quint16(i * 7));
    stores.storePicture(input.byte(), picture);
    stores.storeStringFile(input.byte(), tokensOf(input, input.byte() % 40, TokenOp::EndOfStringFile));
    stores.storeTextFile('A', tokensOf(input, (input.rest().size() + 2) / 3, TokenOp::EndOfTextFile));

    screen::SignScreen screen(columns, rows, 0);
    display::AutomodeList automodes(0xFFFFF);
    platform::SystemClock clock;
    QRandomGenerator random(1);
    engine::EngineSetup setup;
    setup.screen = &screen;
    setup.stores = &stores;
    setup.automodes = &automodes;
    setup.columns = columns;
    setup.capabilities = capabilities;
    setup.fonts = fontOf;
    setup.clock = &clock;
    setup.random = &random;
    engine::DisplayEngine displayEngine(setup);
    for (int tick = 0; tick < 400; ++tick)
        displayEngine.tick();
    return 0;
}
