#include "mimicor/display/AutomodeList.h"

#include "mimicor/display/ModeGate.h"

#include <array>

namespace mimicor::display {

namespace {

struct Step {
    quint32 bit;
    quint8 mode;
};

constexpr std::array<Step, 33> Order{{
    {0x1000, 23}, {0x10, 10},    {0x10, 11},   {0x100, 19},  {0x200, 20},  {0x8, 9},     {0x8, 8},
    {0x8, 4},     {0x8, 5},      {0x10000, 27}, {0x2000, 24}, {0x10, 14},   {0x10, 15},   {0x10, 14},
    {0x10, 15},   {0x800, 22},   {0x100, 19},  {0x4000, 25}, {0x10, 13},   {0x10, 12},   {0x10, 13},
    {0x10, 12},   {0x400, 21},   {0x8000, 26}, {0x40, 17},   {0x40, 17},   {0x800, 22},  {0x4000, 25},
    {0x10, 10},   {0x10, 11},    {0x80, 18},   {0x200, 20},  {0x200, 20},
}};

} // namespace

AutomodeList::AutomodeList(quint32 modeMask)
{
    for (const Step &step : Order) {
        if (modeMask & step.bit)
            m_modes.append(step.mode);
    }
}

int AutomodeList::next()
{
    if (m_modes.isEmpty())
        return ModeWord::Hold;
    const int mode = m_modes[m_cursor];
    m_cursor = (m_cursor + 1) % m_modes.size();
    return mode;
}

} // namespace mimicor::display
