#pragma once

#include "quillpad/commands/CodeState.h"

#include <array>

namespace quillpad::commands {

// The seven attribute switches: the command, its on and off codes and the flag of the code
// state it sets. In the order Normal switches them off.
struct AttributeSwitch {
    int commandId;
    int onCode;
    int offCode;
    bool CodeState::*flag;
};

inline constexpr std::array<AttributeSwitch, 7> AttributeSwitches{{
    {32834, 628, 629, &CodeState::wideOn},
    {32835, 601, 602, &CodeState::doubleWideOn},
    {32836, 603, 604, &CodeState::flashOn},
    {32837, 605, 606, &CodeState::doubleHighOn},
    {32838, 607, 608, &CodeState::trueDescendersOn},
    {32839, 609, 610, &CodeState::fixedWidthOn},
    {32840, 643, 644, &CodeState::shadowOn},
}};

} // namespace quillpad::commands
