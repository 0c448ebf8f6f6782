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
    void changed();

private:
    QByteArray m_text;
    qsizetype m_caret = 0;
};

} // namespace diagnostics
