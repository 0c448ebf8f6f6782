#pragma once

#include "venuebook/sites/MemoryConfiguration.h"

#include <QByteArray>

namespace venuebook::sites {

// How the Advanced page's memory configuration is chosen: the operator's own text ("Assign
// Fixed Memory Partitions"), the entries generated for the string boxes, or none, and what the
// ticker site option forces. The page shows configuration() and the states, and hands in the
// Configuration text as it stands with every click, since the operator may have typed in it.
class MemoryConfigChoice {
public:
    // A stored configuration, recognised: a string box for each of its boxes' first entries,
    // else the text as the operator's own. A site without one (empty text and keyboard size
    // 10) starts with nothing in use.
    static MemoryConfigChoice recognise(const QByteArray &configuration, int keyboardFileSize, bool tickerSite);

    void clickFixedPartitions(bool checked, const QByteArray &shownText);
    void clickStringBox(MemoryConfiguration::StringBox box, bool checked, const QByteArray &shownText);
    // Checking sets A-Z and a-z, clears 1-9 and fixed partitions; clearing clears A-Z and a-z.
    // The caller sets the keyboard file size to 10 when it checks.
    void setTickerSite(bool checked, const QByteArray &shownText);

    bool fixedPartitions() const { return m_fixed; }
    const MemoryConfiguration::StringBoxes &stringBoxes() const { return m_boxes; }
    bool tickerSite() const { return m_ticker; }
    // The site sends a configuration of its own: when off at OK, it keeps none.
    bool inUse() const { return m_inUse; }
    const QByteArray &configuration() const { return m_configuration; }
    // Keyboard File Size and Configuration take input only for the operator's own text.
    bool fieldsEnabled() const { return m_fixed; }
    // The ticker site has its configuration fixed.
    bool optionsEnabled() const { return !m_ticker; }

private:
    void rebuild();

    bool m_fixed = false;
    MemoryConfiguration::StringBoxes m_boxes{};
    bool m_ticker = false;
    bool m_inUse = false;
    QByteArray m_customText;
    QByteArray m_configuration;
};

} // namespace venuebook::sites
