#pragma once

#include <QPlainTextEdit>

namespace diagnostics {
class ResultsBox;
}

namespace diagnostics::forms {

// Shows a results box: its bytes as Windows-1252 plain text, control characters other than
// CR, LF and TAB as visible pictures, scrolled to the last line after every change. The box's
// bytes, not this widget's text, are what the log receives.
class ResultsBoxView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultsBoxView(ResultsBox &box, QWidget *parent = nullptr);
    ResultsBox &box() const { return m_box; }

private:
    void refresh();
    ResultsBox &m_box;
};

} // namespace diagnostics::forms
