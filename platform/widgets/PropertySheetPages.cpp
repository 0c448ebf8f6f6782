#include "platform/widgets/PropertySheetPages.h"

namespace platform {

PropertySheetPages::PropertySheetPages(MayLeave mayLeave, QWidget *parent)
    : QTabWidget(parent), m_mayLeave(std::move(mayLeave))
{
    connect(this, &QTabWidget::currentChanged, this, &PropertySheetPages::pageChanged);
}

void PropertySheetPages::showSilently(int index)
{
    m_switching = true;
    setCurrentIndex(index);
    m_switching = false;
    m_shownPage = currentIndex();
}

void PropertySheetPages::pageChanged(int index)
{
    if (m_switching)
        return;
    // The first page added, or the one in front again: nothing to ask.
    if (m_shownPage < 0 || index < 0 || index == m_shownPage) {
        m_shownPage = index;
        return;
    }
    showSilently(m_shownPage);
    if (m_mayLeave && !m_mayLeave(m_shownPage))
        return;
    showSilently(index);
    emit entered(index);
}

} // namespace platform
