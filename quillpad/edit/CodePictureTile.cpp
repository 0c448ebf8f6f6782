#include "quillpad/edit/CodePictureTile.h"

#include "quillpad/icons/IconLibrary.h"
#include "suite/message/ControlCodes.h"

namespace quillpad::edit {

bool hasCodePictureTile(const icons::IconLibrary *icons, QByteArrayView dataString)
{
    return icons == nullptr || icons->hasTile(suite::message::bitmapId(suite::message::codeNumber(dataString)));
}

} // namespace quillpad::edit
