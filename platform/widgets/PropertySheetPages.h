#pragma once

#include <QTabWidget>

#include <functional>

namespace platform {

// The pages of a property sheet: another page comes to the front only when the page in front
// lets it go. While it is asked, the page being left is in front, so that what it refuses can
// take the focus; refused, it stays there.
class PropertySheetPages : public QTabWidget {
    Q_OBJECT
public:
    // Asked with the index of the page being left; true lets it go.
    using MayLeave = std::function<bool(int page)>;

    explicit PropertySheetPages(MayLeave mayLeave, QWidget *parent = nullptr);

    // Brings a page to the front without asking the one in front.
    void showSilently(int index);

signals:
    // A page came to the front through its tab, the one before having let it go.
    void entered(int index);

private:
    void pageChanged(int index);

    MayLeave m_mayLeave;
    int m_shownPage = -1;
    bool m_switching = false;
};

} // namespace platform
