#pragma once

namespace platform {

// The heap a window program starts on. Its first window's allocations, the widgets and above
// all the window's picture (a few megabytes, made and painted whole at the first paint), would
// each take their memory from the system a page at a time, one fault per page. Where the system
// gives huge pages to memory that asks for them, a stretch of the heap asks first, so that the
// first window faults in a few huge pages instead. Blocks up to a window's picture then come
// from the heap rather than a mapping of their own, and the heap keeps its free top up to twice
// that: the sizes the C library moves to by itself once a large block is freed.
//
// Called at the top of main, before the application object. Where the C library or the system
// offers none of this, nothing is done.
struct StartUpHeap {
    // Whether a stretch asks for huge pages now; false where nothing can be done, and on every
    // later call.
    static bool reserve();
};

} // namespace platform
