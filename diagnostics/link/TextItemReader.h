#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace diagnostics {

// Takes the items of a text file off one after the other, as the files the programs read
// item by item write them: "," or a line end (CR LF, CR or LF) ends an item, blanks before
// an item are skipped, an unquoted item loses its trailing blanks, and a quoted one runs to
// its closing quote or its line end at the latest (what follows the quote up to the
// separator is no part of it). A comma just before the end still opens an empty item.
class TextItemReader {
public:
    struct Rules {
        bool skipsBlankLines = false;   // false: an empty line is an empty item
        bool doubledQuoteIsQuote = false; // "" inside a quoted item stands for one quote
    };

    TextItemReader(QByteArrayView text, Rules rules) : m_text(text), m_rules(rules) {}

    // The next item; raises error 62 "Input past end of file" when there is none.
    QByteArray next();

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    bool atLineEnd() const { return !atEnd() && (m_text[m_at] == '\r' || m_text[m_at] == '\n'); }
    bool atSeparator() const { return atEnd() || atLineEnd() || m_text[m_at] == ','; }
    void skipBlanks();
    void skipLineEnd();
    QByteArray quotedItem();
    QByteArray unquotedItem();

    QByteArrayView m_text;
    Rules m_rules;
    qsizetype m_at = 0;
    bool m_lineStart = true;
    bool m_afterComma = false;
};

} // namespace diagnostics
