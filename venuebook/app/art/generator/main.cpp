// Draws the toolbar's pictures into a source file, as premultiplied 32-bit pixels, so that the
// site manager shows them without drawing them as it starts:
// venuebook_toolbar_picture_generator <file.cpp>.
#include "venuebook/app/MenuTable.h"
#include "venuebook/app/ToolbarIcons.h"
#include "venuebook/app/art/ToolbarArt.h"

#include "platform/icons/BuiltInPictures.h"

#include <QGuiApplication>

using namespace venuebook::app;

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    return platform::icons::writeBuiltInPictures(argc, argv, "venuebook_toolbar_picture_generator",
                                                 "venuebook::app::toolbar_pictures",
                                                 QSize(ToolbarIcons::Width, ToolbarIcons::Height),
                                                 MenuTable::toolbar(), art::drawToolbarPicture);
}
