// Draws the toolbar's pictures into a source file, as premultiplied 32-bit pixels, so that the
// editor shows them without drawing them as it starts: quillpad_toolbar_picture_generator <file.cpp>.
#include "quillpad/app/MenuTable.h"
#include "quillpad/app/ToolbarPictures.h"
#include "quillpad/app/art/ToolbarArt.h"

#include "platform/icons/BuiltInPictures.h"

#include <QGuiApplication>

using namespace quillpad::app;

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    return platform::icons::writeBuiltInPictures(argc, argv, "quillpad_toolbar_picture_generator",
                                                 "quillpad::app::toolbar_pictures",
                                                 QSize(ToolbarPictures::Width, ToolbarPictures::Height),
                                                 MenuTable::toolbar(), art::drawToolbarPicture);
}
