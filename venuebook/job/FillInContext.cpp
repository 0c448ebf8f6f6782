#include "venuebook/job/FillInContext.h"

namespace venuebook::job {

namespace {

constexpr int WordsEachSide = 10;
constexpr char ParagraphMark = char(0xB6);
const QByteArray LineBreak = QByteArrayLiteral("\r\n");

class MessageText {
public:
    explicit MessageText(const JobState &job) : m_job(job)
    {
        const qsizetype zero = job.textBuffer.indexOf('\0');
        m_end = zero < 0 ? job.textBuffer.size() : zero;
    }

    qsizetype end() const { return m_end; }
    bool isCharacter(qsizetype at) const
    {
        return at >= 0 && at < m_end && (at >= m_job.codeBuffer.size() || m_job.codeBuffer[at] == 0);
    }
    // The character at `at` when that position holds one, else a zero byte.
    char at(qsizetype at) const { return isCharacter(at) ? m_job.textBuffer[at] : '\0'; }

private:
    const JobState &m_job;
    qsizetype m_end = 0;
};

// What a walk over the text meets at one character position: what it shows, how many
// positions it takes, and whether it ends a word.
struct Piece {
    QByteArray shown;
    qsizetype length = 1;
    bool endsWord = false;
};

Piece pieceAt(const MessageText &text, qsizetype at, int step)
{
    const char c = text.at(at);
    if (step > 0 && c == ParagraphMark && text.at(at + 1) == '\r' && text.at(at + 2) == '\n')
        return {LineBreak, 3, true};
    if (c == '\r' || c == '\n') {
        // A line end is CR LF, whichever end the walk meets first.
        const char other = c == '\r' ? '\n' : '\r';
        const bool pair = (step > 0) == (c == '\r') && text.at(at + step) == other;
        const qsizetype length = pair ? 2 : 1;
        if (step < 0 && text.at(at - length) == ParagraphMark)
            return {LineBreak, length + 1, true};
        return {QByteArray(1, ' '), length, true};
    }
    return {QByteArray(1, c), 1, c == ' '};
}

// The words met walking from the variable at `position` one way (`step` -1 or 1).
QByteArray wordsAround(const MessageText &text, qsizetype position, int step)
{
    QByteArray words;
    int count = 0;
    for (qsizetype at = position + step; at >= 0 && at < text.end() && count < WordsEachSide; at += step) {
        if (!text.isCharacter(at))
            continue;
        const Piece piece = pieceAt(text, at, step);
        at += step * (piece.length - 1);
        if (step > 0)
            words.append(piece.shown);
        else
            words.prepend(piece.shown);
        if (piece.endsWord)
            ++count;
    }
    return words;
}

} // namespace

QByteArray fillInContext(const JobState &job, qsizetype position, const QByteArray &name)
{
    const MessageText text(job);
    return wordsAround(text, position, -1) + name + wordsAround(text, position, 1);
}

} // namespace venuebook::job
