#include "venuebook/app/PlaceholderPane.h"

namespace venuebook::app {

PlaceholderPane::PlaceholderPane(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

} // namespace venuebook::app
