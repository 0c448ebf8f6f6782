#pragma once

namespace rasterix {

// What a conversion returns: 0, or the number of its first failure, which the site manager
// turns into its message.
enum ConverterError : int {
    Converted = 0,
    MemoryAllocationFailed = 1,
    MemoryAccessFailed = 2,
    UnableToOpenFile = 16,
    ReadFileFailed = 17,
    CreateOutputFileFailed = 18,
    WriteOutputFileFailed = 19,
    CreatePictureMemoryFailed = 32,
    LoadPictureFailed = 33,
    GifEmpty = 34,
    CreateGifMemoryFailed = 35,
    LoadGifFailed = 36,
    LoadAnimatedGifFailed = 37,
    OutputMemoryFailed = 48,
    OutputContainerFailed = 49,
    ExtractFramePixelsFailed = 64,
    ExtractAnimatedFramePixelsFailed = 65,
};

} // namespace rasterix
