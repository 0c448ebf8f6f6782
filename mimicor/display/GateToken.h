#pragma once

#include "mimicor/reader/Token.h"

#include <QList>

// The tokens the capability gates let through are the text parse's own.
namespace mimicor::display {

using GateToken = mimicor::Token;
using GateTokens = QList<GateToken>;
using GateOp = mimicor::TokenOp;
namespace AttributeBit = mimicor::Attribute;

constexpr GateToken gateToken(GateOp op, quint16 argument)
{
    return mimicor::makeToken(op, argument);
}

} // namespace mimicor::display
