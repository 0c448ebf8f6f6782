#include "platform/FontConfigPreload.h"

#include <dlfcn.h>
#include <locale.h>
#include <pthread.h>
#include <sched.h>

#include <QCoreApplication>

#include <mutex>

namespace platform {

namespace {

using Initialise = int (*)();

// The loading thread of the program's one preload. Its maker starts it; whichever thread first
// needs the fonts joins it.
struct Loading {
    std::mutex joining;
    pthread_t thread{};
    bool running = false;
};

Loading &loadingState()
{
    static Loading theLoading;
    return theLoading;
}

thread_local bool onLoadingThread = false;

// The library's loading function, when Qt has the library loaded: a program whose Qt draws its
// text without fontconfig loads nothing here.
Initialise fontConfigInit()
{
    void *library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    auto initialise = reinterpret_cast<Initialise>(::dlsym(library, "FcInit"));
    // Qt's own hold keeps the library loaded.
    ::dlclose(library);
    return initialise;
}

void *load(void *initialise)
{
    onLoadingThread = true;
    // The application object takes the user's locale meanwhile. The configuration's numbers are
    // read in the same way in every locale, and here in the thread's own, which that change
    // leaves alone.
    const locale_t own = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (own)
        ::uselocale(own);
    reinterpret_cast<Initialise>(initialise)();
    if (own) {
        ::uselocale(LC_GLOBAL_LOCALE);
        ::freelocale(own);
    }
    return nullptr;
}

} // namespace

FontConfigPreload::FontConfigPreload()
{
    Loading &state = loadingState();
    const Initialise initialise = fontConfigInit();
    const std::lock_guard lock(state.joining);
    if (state.running || !initialise)
        return;
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return;
    // A new thread starts on its maker's core, where it would wait till the main thread pauses:
    // it goes to another one at once.
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 1) {
        const int current = ::sched_getcpu();
        if (current >= 0 && current < CPU_SETSIZE)
            CPU_CLR(current, &cores);
        ::pthread_attr_setaffinity_np(&attributes, sizeof cores, &cores);
    }
    state.running = ::pthread_create(&state.thread, &attributes, load, reinterpret_cast<void *>(initialise)) == 0;
    ::pthread_attr_destroy(&attributes);
    // Qt's font database gives the configuration back when the application object goes, and
    // looks it up to do so: a loading still under way then would race a second one.
    if (state.running)
        qAddPostRoutine(wait);
}

FontConfigPreload::~FontConfigPreload()
{
    wait();
}

void FontConfigPreload::wait()
{
    if (onLoadingThread)
        return;
    Loading &state = loadingState();
    const std::lock_guard lock(state.joining);
    if (!state.running)
        return;
    ::pthread_join(state.thread, nullptr);
    state.running = false;
}

bool FontConfigPreload::loading()
{
    Loading &state = loadingState();
    const std::lock_guard lock(state.joining);
    return state.running;
}

} // namespace platform

// Qt's font database loads the configuration with the library's FcInit when it first looks up
// a font. A program's own symbols come before its libraries', so that call comes here first:
// wherever in the start the first text is measured, it waits for the preload, and the library
// then finds its configuration loaded instead of loading a second one beside it.
extern "C" int FcInit()
{
    platform::FontConfigPreload::wait();
    static const auto library = reinterpret_cast<int (*)()>(::dlsym(RTLD_NEXT, "FcInit"));
    return library ? library() : 0;
}
