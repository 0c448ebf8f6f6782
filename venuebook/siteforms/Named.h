#pragma once

#include <QString>

namespace venuebook::siteforms {

// A control with the name by which tests find it.
template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace venuebook::siteforms
