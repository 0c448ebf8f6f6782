#pragma once

#include <QString>
#include <QWidget>

namespace platform {
class Prompter;
}

namespace venuebook::siteforms {

// One page of the site editor. The sheet tells it when it comes to the front, and asks it
// before it goes (and on OK while it is in front); a page that refuses has shown why.
class SitePage : public QWidget {
    Q_OBJECT
public:
    explicit SitePage(platform::Prompter &prompter, QWidget *parent = nullptr)
        : QWidget(parent), m_prompter(prompter)
    {
    }

    virtual void activate() {}
    virtual bool leave() { return true; }

protected:
    // A warning box; returns false, for a refusing leave().
    bool refuse(const QString &text);
    void inform(const QString &text);

    platform::Prompter &m_prompter;
};

} // namespace venuebook::siteforms
