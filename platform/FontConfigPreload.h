#pragma once

namespace platform {

// The system's font configuration, loaded on a second core while the program sets itself up.
// Loading it reads every configuration file and font cache, which takes several milliseconds,
// and the first text a window measures would wait for all of it; the application object and
// the parts of a window that measure no text need none of it. Where Qt uses no fontconfig,
// nothing is done.
//
// One per program, made first thing in main, before the application object. Qt's first font
// lookup waits for the loading, through the program's own FcInit that comes before the library's,
// and so does the application object when it goes, before Qt gives the configuration back, and
// the preload when it goes, so that no program ends with it half done.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload &) = delete;
    FontConfigPreload &operator=(const FontConfigPreload &) = delete;

    // Waits till the program's loading is done; at once when it is done or none was started.
    // Any thread may wait; the loading thread's own calls return at once.
    static void wait();
    // Whether a loading was started and nobody has waited for it yet.
    static bool loading();
};

} // namespace platform
