#pragma once

#include <QString>
#include <QWidget>

namespace platform {
class Prompter;
}

namespace mimicor::window {

class HyperlinkControl;

// What the link bar shows; a height of 0 hides it.
struct LinkSettings {
    static constexpr int Height = 20;

    QString text;
    QString address; // empty: the text is not a link to anywhere
    int height = Height;
};

// The strip below the LED area with the link centred in it.
class LinkBar : public QWidget {
    Q_OBJECT
public:
    LinkBar(const LinkSettings &settings, platform::Prompter &prompter, QWidget *parent = nullptr);

    HyperlinkControl &link() { return *m_link; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HyperlinkControl *m_link;
};

} // namespace mimicor::window
