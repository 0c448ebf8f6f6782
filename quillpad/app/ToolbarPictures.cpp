#include "quillpad/app/ToolbarPictures.h"

#include "platform/icons/BuiltInPictures.h"

namespace quillpad::app {

// Drawn when the editor is built (art/ToolbarArt.cpp), one picture a command.
namespace toolbar_pictures {
extern const int count;
extern const int commandIds[];
extern const unsigned int pixels[][ToolbarPictures::Width * ToolbarPictures::Height];
} // namespace toolbar_pictures

namespace ToolbarPictures {

QIcon of(int commandId)
{
    const platform::icons::BuiltInPictures pictures{toolbar_pictures::count, toolbar_pictures::commandIds,
                                                    &toolbar_pictures::pixels[0][0], QSize(Width, Height)};
    return pictures.of(commandId);
}

} // namespace ToolbarPictures

} // namespace quillpad::app
