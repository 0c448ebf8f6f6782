#include "rasterix/Rasterix.h"

#include "rasterix/PictureConverter.h"

#include <QFile>

#include <new>

namespace {

int convert(const char *picturePath, rasterix::FrameMode mode)
{
    if (!picturePath)
        return rasterix::UnableToOpenFile;
    try {
        return rasterix::convertPicture(QFile::decodeName(picturePath), mode);
    } catch (const std::bad_alloc &) {
        // Nothing may escape into a C caller.
        return rasterix::MemoryAllocationFailed;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int gif_proc_32(const char *, const char *picturePath)
{
    return convert(picturePath, rasterix::FrameMode::ColorCodes);
}

extern "C" __attribute__((visibility("default"))) int gif_proc_rgb_32(const char *, const char *picturePath)
{
    return convert(picturePath, rasterix::FrameMode::Rgb);
}
