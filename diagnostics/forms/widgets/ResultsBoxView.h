#pragma once

#include <QPlainTextEdit>
#include <QTimer>

namespace diagnostics {
class ResultsBox;
}

namespace diagnostics::forms {

// Shows a results box: its bytes as Windows-1252 plain text, control characters other than
// CR, LF and TAB as visible pictures, with the caret at the end and scrolled to the last line.
// What the box holds is shown once per display frame, however often it changed in it: a run
// that appends many times a frame repaints the box once a frame. Appends are added at the
// end, so a long box costs no more per line than a short one, and only the lines they add
// (and the line they go on) are painted anew, while the lines shown scroll up as they are.
// The box's bytes, not this widget's text, are what the log receives.
class ResultsBoxView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultsBoxView(ResultsBox &box, QWidget *parent = nullptr);
    ResultsBox &box() const { return m_box; }

private:
    void showAll();
    void takeNewText();
    void takeAppended(const QByteArray &bytes);
    void showAtNextFrame();
    void showPending();
    void addAtEnd(const QString &text);
    ResultsBox &m_box;
    bool m_newText = false;  // the box has a new text, not shown yet
    QByteArray m_pending;    // appended and not shown yet
    bool m_endsInCr = false; // a LF that follows is the second half of a line break
    QTimer m_frame;
};

} // namespace diagnostics::forms
