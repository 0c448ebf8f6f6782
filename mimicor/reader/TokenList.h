#pragma once

#include "mimicor/reader/Token.h"

#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QList>

namespace mimicor {

// The tokens of one text or string file, with the bytes it was parsed from: those are parsed
// again when the display changes, in the escape form the whole buffer was read in.
struct TokenList {
    static constexpr qsizetype InitialCapacity = 256;

    QList<Token> tokens;
    QByteArray raw;
    protocol::PacketForm form = protocol::PacketForm::Raw;

    TokenList() { tokens.reserve(InitialCapacity); }

    // Grows in proportion to its size: a message of a megabyte makes a million tokens.
    void append(TokenOp op, quint16 argument = 0) { tokens.append(makeToken(op, argument)); }
    qsizetype size() const { return tokens.size(); }
};

} // namespace mimicor
