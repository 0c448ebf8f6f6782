#pragma once

#include "mimicor/reader/Token.h"
#include "mimicor/reader/TokenList.h"
#include "mimicor/screen/CharsetFont.h"

#include "tests/mimicor/screen/SyntheticFont.h"

namespace pagetest {

using namespace mimicor;

// Every font the same small synthetic font, `height` rows high: the space 1 dot wide, "!" 2,
// '"' 3 and so on, every other glyph 8 dots wide; one blank column after each.
inline screen::CharsetTables syntheticTables(int height)
{
    screen::CharsetTables tables;
    tables.normal = screen::CharsetFont::parse(syntheticFont(0x60, height));
    return tables;
}

inline screen::CharsetTables sevenRowFont(int, bool)
{
    return syntheticTables(7);
}

// A text file's tokens, written as a test reads them.
class Text {
public:
    Text &mode(quint16 word)
    {
        m_list.append(TokenOp::Mode, word);
        return *this;
    }
    Text &chars(const char *text)
    {
        for (const char *c = text; *c; ++c)
            m_list.append(TokenOp::Character, quint8(*c));
        return *this;
    }
    Text &op(TokenOp op, quint16 argument = 0)
    {
        m_list.append(op, argument);
        return *this;
    }
    TokenList file()
    {
        TokenList list = m_list;
        list.append(TokenOp::EndOfTextFile);
        return list;
    }
    TokenList stringFile()
    {
        TokenList list = m_list;
        list.append(TokenOp::EndOfStringFile);
        return list;
    }

private:
    TokenList m_list;
};

// Mode words: position x 256 + internal mode.
constexpr quint16 Hold = 0x0001;
constexpr quint16 Rotate = 0x0002;
constexpr quint16 TopHold = 0x0201;
constexpr quint16 BottomHold = 0x0301;

} // namespace pagetest
