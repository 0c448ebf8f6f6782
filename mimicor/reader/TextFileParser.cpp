#include "mimicor/reader/TextFileParser.h"

#include "mimicor/reader/CodeSelection.h"
#include "mimicor/reader/PictureNames.h"
#include "mimicor/reader/ProtocolByteReader.h"
#include "mimicor/reader/TextParseState.h"

#include <QByteArray>

namespace mimicor {

namespace {

namespace Option {
constexpr quint32 SmallPictures = 0x1;
constexpr quint32 Wide = 0x8;
constexpr quint32 DoubleWide = 0x10;
constexpr quint32 DoubleHigh = 0x20;
constexpr quint32 TrueDescenders = 0x40;
constexpr quint32 Flash = 0x80;
constexpr quint32 FixedWidth = 0x100;
constexpr quint32 Shadow = 0x400;
constexpr quint32 ExplicitSpeeds = 0x1000;
constexpr quint32 TemperatureFields = 0x4000;
} // namespace Option

constexpr int TallRows = 13;     // double high and true descenders need more rows
constexpr int PagingRows = 16;   // a new-page code needs more rows

class TextFileParse {
public:
    TextFileParse(ProtocolByteReader &reader, TextParseState &state, CodeSelection &selection, PictureNames &names,
                  FileKind kind)
        : m_reader(reader), m_state(state), m_selection(selection), m_names(names), m_kind(kind)
    {
    }

    TokenList run()
    {
        m_state.startFile();
        while (const std::optional<quint8> c = m_reader.next()) {
            if (*c == 0x03 || *c == 0x04)
                break;
            if (!code(*c))
                break;
        }
        return std::move(m_tokens);
    }

private:
    bool allows(quint32 bit) const { return (m_selection.optionMask() & bit) != 0; }
    bool tall() const { return m_selection.rows() > TallRows; }

    // An attribute switched by a value byte ("1" on, anything else off), when `allowed`.
    bool switchedAttribute(quint16 attribute, bool allowed)
    {
        const std::optional<quint8> value = m_reader.next();
        if (!value)
            return false;
        if (allowed)
            m_tokens.append(*value == '1' ? TokenOp::AttributeOn : TokenOp::AttributeOff, attribute);
        return true;
    }

    void speed(quint32 value) { m_tokens.append(TokenOp::Speed, quint16(value)); }

    // Acts on one code; false when the buffer ended inside it.
    bool code(quint8 c)
    {
        switch (c) {
        case 0x05:
            return switchedAttribute(Attribute::DoubleHigh, tall() && allows(Option::DoubleHigh));
        case 0x06:
            return switchedAttribute(Attribute::TrueDescenders, tall() && allows(Option::TrueDescenders));
        case 0x07:
            return flash();
        case 0x08:
            return extendedCharacter();
        case 0x09:
            speed(6);
            return true;
        case 0x0B: {
            const std::optional<quint8> form = m_reader.next();
            if (form)
                m_tokens.append(TokenOp::Field, *form);
            return form.has_value();
        }
        case 0x0C:
            if (m_selection.rows() > PagingRows)
                m_tokens.append(TokenOp::NewPage);
            return true;
        case 0x0D:
            m_tokens.append(TokenOp::NewLine);
            return true;
        case 0x0F:
            return explicitSpeed();
        case 0x10: {
            const std::optional<quint8> label = m_reader.next();
            if (label && m_kind == FileKind::Text)
                m_tokens.append(TokenOp::CallStringFile, *label);
            return label.has_value();
        }
        case 0x11:
        case 0x12:
            if (allows(Option::Wide))
                m_tokens.append(c == 0x12 ? TokenOp::AttributeOn : TokenOp::AttributeOff, Attribute::Wide);
            return true;
        case 0x13:
            m_tokens.append(TokenOp::Field, 0);
            return true;
        case 0x14: {
            const std::optional<quint8> label = m_reader.next();
            if (label && allows(Option::SmallPictures))
                m_tokens.append(TokenOp::CallPicture, *label);
            return label.has_value();
        }
        case 0x15:
        case 0x16:
        case 0x17:
        case 0x18:
        case 0x19:
            speed(c - 0x15 + 1);
            return true;
        case 0x1A: {
            const std::optional<quint8> font = m_reader.next();
            if (font)
                m_selection.selectFont(m_tokens, m_state, char(*font));
            return font.has_value();
        }
        case 0x1B:
            return mode();
        case 0x1C:
            return color();
        case 0x1D:
            return attributeCode();
        case 0x1E:
            return switchedAttribute(Attribute::FixedWidth, allows(Option::FixedWidth));
        case 0x1F:
            return namedPicture();
        default:
            if (c >= 0x20)
                m_tokens.append(TokenOp::Character, c);
            return true;
        }
    }

    bool flash()
    {
        const std::optional<quint8> value = m_reader.next();
        if (!value)
            return false;
        if (allows(Option::Flash) && m_state.mode != 'c') {
            const bool on = *value == '1';
            m_tokens.append(on ? TokenOp::AttributeOn : TokenOp::AttributeOff, Attribute::Flash);
            m_state.flash = on;
        }
        return true;
    }

    bool extendedCharacter()
    {
        const std::optional<quint8> x = m_reader.next();
        if (!x)
            return false;
        if (*x == 0x08) {
            const std::optional<quint8> y = m_reader.next();
            if (y)
                m_tokens.append(TokenOp::Character, quint16(*y + 0x80));
            return y.has_value();
        }
        if ((*x == 0x1C || *x == 0x1D) && allows(Option::TemperatureFields))
            m_tokens.append(TokenOp::Field, *x);
        else if (*x >= 0x7A && *x <= 0x7E)
            m_tokens.append(TokenOp::Character, '0');
        else
            m_tokens.append(TokenOp::Character, quint16(*x + 0x60));
        return true;
    }

    bool explicitSpeed()
    {
        const std::optional<quint8> first = m_reader.next();
        if (!first)
            return false;
        std::optional<quint32> value;
        quint32 scale = 100;
        if (*first == 'T') {
            value = m_reader.hexNumber(3);
            scale = 10;
        } else if (const std::optional<quint32> low = m_reader.hexNumber(1)) {
            value = quint32(qMax(0, hexDigitValue(*first))) * 16 + *low;
        }
        if (!value)
            return false;
        if (*value <= 9 || allows(Option::ExplicitSpeeds))
            speed(*value * scale);
        return true;
    }

    bool mode()
    {
        const std::optional<quint8> position = m_reader.next();
        std::optional<quint8> mode = m_reader.next();
        if (!position || !mode)
            return false;
        const bool special = *mode == 'n';
        if (special && !(mode = m_reader.next()))
            return false;
        if (m_state.mode == 'c') {
            m_tokens.append(TokenOp::AttributeOff, Attribute::Flash);
            m_state.flash = false;
        }
        m_state.mode = char(*mode);
        m_selection.selectMode(m_tokens, m_state, char(*position), special);
        return true;
    }

    bool color()
    {
        const std::optional<quint8> color = m_reader.next();
        if (!color)
            return false;
        quint32 rgb = 0;
        if (*color == 'Z' || *color == 'Y') {
            const std::optional<quint32> digits = m_reader.hexNumber(6);
            if (!digits)
                return false;
            rgb = *digits;
        }
        m_selection.selectColor(m_tokens, char(*color), rgb);
        return true;
    }

    bool attributeCode()
    {
        const std::optional<quint8> sub = m_reader.next();
        if (!sub)
            return false;
        switch (*sub) {
        case '0':
            return switchedAttribute(Attribute::Wide, allows(Option::Wide));
        case '1':
            return switchedAttribute(Attribute::DoubleWide, allows(Option::DoubleWide));
        case '2':
            return switchedAttribute(Attribute::DoubleHigh, tall() && allows(Option::DoubleHigh));
        case '3':
            return switchedAttribute(Attribute::TrueDescenders, tall() && allows(Option::TrueDescenders));
        case '4':
            return switchedAttribute(Attribute::FixedWidth, allows(Option::FixedWidth));
        case '7':
            return switchedAttribute(Attribute::Shadow, allows(Option::Shadow));
        default:
            return m_reader.next().has_value();
        }
    }

    bool namedPicture()
    {
        const std::optional<quint8> type = m_reader.next();
        if (!type)
            return false;
        QByteArray name;
        while (name.size() < PictureNames::NameLength) {
            const std::optional<quint8> c = m_reader.next();
            if (!c)
                return false;
            name.append(char(*c));
        }
        const std::optional<quint32> hold = m_reader.hexNumber(4);
        if (!hold)
            return false;
        m_selection.callNamedPicture(m_tokens, char(*type), name, quint16(*hold), m_names);
        return true;
    }

    ProtocolByteReader &m_reader;
    TextParseState &m_state;
    CodeSelection &m_selection;
    PictureNames &m_names;
    FileKind m_kind;
    TokenList m_tokens;
};

} // namespace

TokenList ParseTextFile(ProtocolByteReader &reader, TextParseState &state, CodeSelection &selection,
                        PictureNames &names, FileKind kind)
{
    return TextFileParse(reader, state, selection, names, kind).run();
}

} // namespace mimicor
