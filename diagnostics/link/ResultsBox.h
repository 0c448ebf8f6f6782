#pragma once

#include <QByteArray>
#include <QObject>

namespace diagnostics {

// The text behind a window's results box: bytes, only ever appended to, with the caret
// kept at the end so that the box shows its last line. The widget that shows it decodes
// the bytes as Windows-1252; the daily log receives the bytes themselves.
class ResultsBox : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QByteArray &text() const { return m_text; }
    qsizetype caret() const { return m_caret; }

    void append(QByteArrayView bytes);
    void setText(const QByteArray &text);
    void clear();
    void moveCaretToEnd();

signals:
    // `bytes` were added at the end of the text.
    void appended(const QByteArray &bytes);
    // The whole text was set anew (set or cleared).
    void replaced();
    // After every change of the text or of the caret, following appended() or replaced().
    void changed();

private:
    QByteArray m_text;
    qsizetype m_caret = 0;
};

} // namespace diagnostics
