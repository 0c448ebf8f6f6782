#include "mimicor/engine/DisplayEngine.h"

#include "mimicor/display/AutomodeList.h"
#include "mimicor/engine/BuildEnvironment.h"
#include "mimicor/engine/PageBuilder.h"
#include "mimicor/engine/PageState.h"
#include "mimicor/engine/WorkerThread.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/screen/FrameBuffer.h"
#include "mimicor/screen/SignScreen.h"

#include "platform/Clock.h"

#include <QMutex>
#include <QRandomGenerator>
#include <QWaitCondition>

namespace mimicor::engine {

class DisplayEngine::Private {
public:
    explicit Private(const EngineSetup &setup);

    void tick();
    void advance();
    int work(int quietPassed);
    int quietTicksAhead();
    void passQuietTicks(int ticks);
    void reset();
    bool parkIfAsked();
    SharedTokenArray firstTextFile() const;
    void stepEffect();
    void notifyChanged(int nextTickMs);

    EngineSetup setup;
    std::unique_ptr<platform::SystemClock> ownClock;
    platform::Clock *clock = nullptr;
    QRandomGenerator ownRandom;
    QRandomGenerator *random = nullptr;
    BuildEnvironment environment;
    screen::FrameBuffer buffer;
    screen::FontSet fonts;
    PageState page;
    // Without a text file the display shows an empty page.
    const SharedTokenArray emptyPage = std::make_shared<const QList<Token>>(
        QList<Token>{makeToken(TokenOp::Mode, 0), makeToken(TokenOp::EndOfTextFile, 0)});
    std::unique_ptr<WorkerThread> worker;

    // The reset handshake between the window thread and the engine's.
    QMutex lock;
    QWaitCondition handshake;
    bool resetRequested = false;
    bool parked = false;
    bool resumed = false;
    bool stopping = false;
    bool parkedWithoutThread = false;
    // The sign is lit up once: until then the screen is black, not a panel of unlit dots.
    bool panelShown = false;
    // The quiet ticks last announced, and whether the blink advances through them.
    int quietAhead = 0;
    bool quietBlinks = false;
};

DisplayEngine::Private::Private(const EngineSetup &engineSetup)
    : setup(engineSetup),
      ownClock(engineSetup.clock ? nullptr : std::make_unique<platform::SystemClock>()),
      clock(engineSetup.clock ? engineSetup.clock : ownClock.get()),
      random(engineSetup.random ? engineSetup.random : &ownRandom),
      environment(MakeBuildEnvironment(engineSetup.capabilities, engineSetup.columns)),
      buffer(environment.columns, environment.capabilities.rows),
      fonts(engineSetup.fonts, environment.capabilities.rows, environment.capabilities.optionMask,
            environment.capabilities.colorCount, random),
      page(environment.columns, environment.capabilities.rows)
{
    environment.stores = setup.stores;
    environment.automodes = setup.automodes;
    environment.random = random;
    environment.clock = clock;
    environment.clock24 = setup.clock24;
    environment.buffer = &buffer;
    environment.screen = setup.screen;
}

SharedTokenArray DisplayEngine::Private::firstTextFile() const
{
    if (setup.stores) {
        if (const SignStores::SharedTokens text = setup.stores->firstTextFile())
            return SharedTokenArray(text, &text->tokens);
    }
    return emptyPage;
}

void DisplayEngine::Private::reset()
{
    page.state = ReadingState();
    page.pageStart = ReadingState();
    page.previousStart = ReadingState();
    page.effect.reset();
    page.acceptCharacters = true;
    page.switchedToRotate = false;
    page.companion.deactivate();
    page.split.reset();
    quietAhead = 0;
    if (setup.automodes)
        setup.automodes->restart();
    buffer.clear();
    if (setup.screen) {
        setup.screen->restartBlink();
        setup.screen->draw(0, 0, buffer.width(), buffer.height(), buffer);
    }
    if (setup.screenChanged)
        setup.screenChanged(PeriodMs);
}

bool DisplayEngine::Private::parkIfAsked()
{
    QMutexLocker locker(&lock);
    if (parkedWithoutThread)
        return false;
    if (!resetRequested)
        return true;
    locker.unlock();
    reset();
    locker.relock();
    parked = true;
    handshake.wakeAll();
    while (!resumed && !stopping)
        handshake.wait(&lock);
    parked = false;
    resumed = false;
    return !stopping;
}

void DisplayEngine::Private::tick()
{
    if (!parkIfAsked() || !setup.screen)
        return;
    advance();
    notifyChanged(PeriodMs);
}

void DisplayEngine::Private::advance()
{
    if (!panelShown) {
        panelShown = true;
        setup.screen->draw(0, 0, buffer.width(), buffer.height(), buffer);
    }
    if (!page.effect) {
        if (!page.state.tokens)
            page.state = ReadingState::passStart(environment.capabilities, firstTextFile());
        PageBuilder(environment, fonts, page).BuildPage();
    }
    stepEffect();
}

int DisplayEngine::Private::work(int quietPassed)
{
    // A reset while parked drops the quiet ticks with the page they belonged to.
    if (!parkIfAsked() || !setup.screen)
        return 0;
    passQuietTicks(std::min(quietPassed, quietAhead));
    advance();
    quietAhead = quietTicksAhead();
    notifyChanged((1 + quietAhead) * PeriodMs);
    return quietAhead;
}

int DisplayEngine::Private::quietTicksAhead()
{
    if (!page.effect)
        return 0;
    const QuietTicks quiet = page.effect->quietTicks();
    if (quiet.count <= 0)
        return 0;
    quietBlinks = quiet.advancesBlink;
    if (!page.split.coversWholeDisplay(page.effect->area())) {
        // The other part of a split display has its own ticks to count.
        if (environment.capabilities.hasOption(display::OptionBit::CompanionPage) && page.companion.isActive())
            return 0;
        if (environment.capabilities.hasOption(display::OptionBit::SplitBlink))
            quietBlinks = true;
    }
    return quietBlinks ? std::min(quiet.count, setup.screen->quietBlinkTicks()) : quiet.count;
}

void DisplayEngine::Private::passQuietTicks(int ticks)
{
    if (ticks <= 0 || !page.effect)
        return;
    page.effect->passQuietTicks(ticks);
    if (quietBlinks)
        setup.screen->passBlinkTicks(ticks);
}

void DisplayEngine::Private::stepEffect()
{
    screen::SignScreen &screen = *setup.screen;
    EffectContext context{buffer, screen, environment.capabilities.colorCount,
                          environment.characterLineHeight != 0, *random};
    const PageArea area = page.effect->area();
    if (page.effect->step(context) == 0)
        page.effect.reset();
    if (page.split.coversWholeDisplay(area))
        return;
    if (environment.capabilities.hasOption(display::OptionBit::CompanionPage))
        page.companion.tick(environment, fonts, page.split, context);
    if (environment.capabilities.hasOption(display::OptionBit::SplitBlink) && !context.blinkAdvanced)
        screen.advanceBlink();
}

void DisplayEngine::Private::notifyChanged(int nextTickMs)
{
    // Most ticks of a held page change nothing: the window is woken only for pixels to show.
    if (setup.screenChanged && setup.screen->hasChanges())
        setup.screenChanged(nextTickMs);
}

DisplayEngine::DisplayEngine(const EngineSetup &setup) : d(std::make_unique<Private>(setup))
{
    const auto work = [this](int quietPassed) { return d->work(quietPassed); };
    d->worker = std::make_unique<WorkerThread>(*d->clock, PeriodMs, work, [this] {
        if (!d->setup.random)
            d->ownRandom.seed(quint32(d->clock->now().toMSecsSinceEpoch() ^ d->clock->elapsedMs()));
    });
}

DisplayEngine::~DisplayEngine()
{
    stop();
}

void DisplayEngine::start()
{
    {
        QMutexLocker locker(&d->lock);
        d->stopping = false;
    }
    d->worker->start();
}

void DisplayEngine::stop()
{
    {
        QMutexLocker locker(&d->lock);
        d->stopping = true;
        d->handshake.wakeAll();
    }
    d->worker->stop();
    QMutexLocker locker(&d->lock);
    d->stopping = false;
    d->resetRequested = false;
}

bool DisplayEngine::isRunning() const
{
    return d->worker->isRunning();
}

void DisplayEngine::requestReset()
{
    QMutexLocker locker(&d->lock);
    if (!d->worker->isRunning() || d->worker->isWorkerThread()) {
        // Nobody ticks: the reset is done here, and ticks wait for the resume.
        locker.unlock();
        d->reset();
        locker.relock();
        d->parkedWithoutThread = true;
        return;
    }
    d->resetRequested = true;
    d->resumed = false;
    d->worker->wake();
    // A thread that ends meanwhile never parks; look again now and then.
    while (!d->parked && !d->stopping && d->worker->isRunning())
        d->handshake.wait(&d->lock, 100);
}

void DisplayEngine::resumeEngine()
{
    QMutexLocker locker(&d->lock);
    d->parkedWithoutThread = false;
    d->resetRequested = false;
    d->resumed = true;
    d->handshake.wakeAll();
}

void DisplayEngine::tick()
{
    d->tick();
}

int DisplayEngine::work(int quietPassed)
{
    return d->work(quietPassed);
}

} // namespace mimicor::engine
