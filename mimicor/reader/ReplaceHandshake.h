#pragma once

namespace mimicor {

// How a replace keeps clear of the display engine: the engine is parked (its display cleared,
// the automode list back at its start) before the stores change, and resumed after.
class ReplaceHandshake {
public:
    virtual ~ReplaceHandshake() = default;
    virtual void requestReset() = 0;
    virtual void resumeEngine() = 0;
};

} // namespace mimicor
