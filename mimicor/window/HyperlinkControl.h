#pragma once

#include <QColor>
#include <QLabel>

namespace platform {
class Prompter;
}

namespace mimicor::window {

// The link bar's text as a link: blue, purple once visited, red and underlined under the
// mouse. A click opens its web address; without one it does nothing.
class HyperlinkControl : public QLabel {
    Q_OBJECT
public:
    static constexpr QColor Unvisited{0, 0, 238};
    static constexpr QColor Visited{85, 26, 139};
    static constexpr QColor Hover{255, 0, 0};
    static constexpr char FailureMessage[] = "Unable to open hyperlink:\n\n";
    // What the shell's Open says when nothing can open an address.
    static constexpr char NoApplication[] = "There is no application associated\nwith the given filename extension.";

    HyperlinkControl(const QString &text, const QString &address, platform::Prompter &prompter,
                     QWidget *parent = nullptr);

    const QString &address() const { return m_address; }
    bool visited() const { return m_visited; }
    bool hovered() const { return m_hovered; }
    QColor textColor() const;

    // What a click does.
    void open();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHovered(bool hovered);
    void showState();

    QString m_address;
    platform::Prompter &m_prompter;
    bool m_hovered = false;
    bool m_visited = false;
};

} // namespace mimicor::window
