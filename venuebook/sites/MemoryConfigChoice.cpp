#include "venuebook/sites/MemoryConfigChoice.h"

#include <algorithm>

namespace venuebook::sites {

using namespace MemoryConfiguration;

MemoryConfigChoice MemoryConfigChoice::recognise(const QByteArray &configuration, int keyboardFileSize,
                                                 bool tickerSite)
{
    MemoryConfigChoice choice;
    choice.m_ticker = tickerSite;
    choice.m_configuration = configuration;
    if (configuration.isEmpty() && keyboardFileSize == 10)
        return choice;
    choice.m_inUse = true;
    choice.m_boxes = recognised(configuration);
    if (std::none_of(choice.m_boxes.cbegin(), choice.m_boxes.cend(), [](bool box) { return box; })) {
        choice.m_fixed = true;
        choice.m_customText = configuration;
    }
    return choice;
}

void MemoryConfigChoice::clickFixedPartitions(bool checked, const QByteArray &shownText)
{
    if (m_fixed && !checked)
        m_customText = shownText;
    m_fixed = checked;
    rebuild();
}

void MemoryConfigChoice::clickStringBox(StringBox box, bool checked, const QByteArray &shownText)
{
    if (m_fixed)
        m_customText = shownText;
    m_fixed = false;
    m_boxes[box] = checked;
    rebuild();
}

void MemoryConfigChoice::setTickerSite(bool checked, const QByteArray &shownText)
{
    if (m_fixed)
        m_customText = shownText;
    m_ticker = checked;
    m_fixed = false;
    m_boxes[UpperCase] = checked;
    m_boxes[LowerCase] = checked;
    if (checked)
        m_boxes[Digits] = false;
    rebuild();
}

void MemoryConfigChoice::rebuild()
{
    if (m_fixed) {
        m_boxes = {};
        m_inUse = true;
        m_configuration = m_customText;
        return;
    }
    m_configuration = generated(m_boxes);
    m_inUse = std::any_of(m_boxes.cbegin(), m_boxes.cend(), [](bool box) { return box; });
}

} // namespace venuebook::sites
