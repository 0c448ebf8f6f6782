#include "venuebook/app/ToolbarIcons.h"

#include "platform/icons/BuiltInPictures.h"

namespace venuebook::app {

// Drawn when the site manager is built (art/ToolbarArt.cpp), one picture a command.
namespace toolbar_pictures {
extern const int count;
extern const int commandIds[];
extern const unsigned int pixels[][ToolbarIcons::Width * ToolbarIcons::Height];
} // namespace toolbar_pictures

namespace ToolbarIcons {

QIcon of(int commandId)
{
    const platform::icons::BuiltInPictures pictures{toolbar_pictures::count, toolbar_pictures::commandIds,
                                                    &toolbar_pictures::pixels[0][0], QSize(Width, Height)};
    return pictures.of(commandId);
}

} // namespace ToolbarIcons

} // namespace venuebook::app
