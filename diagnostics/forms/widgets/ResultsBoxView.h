#pragma once

#include <QPlainTextEdit>

namespace diagnostics {
class ResultsBox;
}

namespace diagnostics::forms {

// Shows a results box: its bytes as Windows-1252 plain text, control characters other than
// CR, LF and TAB as visible pictures, with the caret at the end after every change and
// scrolled to the last line when the events next run. What the box appends is added at the
// end, so a long box costs no more per line than a short one. The box's bytes, not this
// widget's text, are what the log receives.
class ResultsBoxView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultsBoxView(ResultsBox &box, QWidget *parent = nullptr);
    ResultsBox &box() const { return m_box; }

private:
    void showAll();
    void showAppended(const QByteArray &bytes);
    void showEnd();
    ResultsBox &m_box;
    bool m_endsInCr = false; // a LF that follows is the second half of a line break
    bool m_scrollPending = false;
};

} // namespace diagnostics::forms
