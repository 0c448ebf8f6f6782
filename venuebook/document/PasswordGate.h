#pragma once

namespace venuebook::document {

// The site manager's password, asked once per run: the document asks before the Transmit
// command and the two editor transmissions (the simulator transmission needs none).
class PasswordGate {
public:
    virtual ~PasswordGate() = default;
    // True once the password was given in this run, or when none is set; otherwise asks for
    // it, and false when the operator cancelled (the command is then abandoned, and the next
    // one asks again).
    virtual bool pass() = 0;
};

} // namespace venuebook::document
