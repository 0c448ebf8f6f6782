#pragma once

#include <QIcon>

namespace venuebook::dialogs {

// The picture beside every group of the group list: a group of people, drawn lighter on the
// highlight of a selected group.
QIcon groupPicture();

} // namespace venuebook::dialogs
