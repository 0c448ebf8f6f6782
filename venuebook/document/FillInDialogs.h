#pragma once

#include "suite/job/FillInQuestion.h"

#include <optional>

namespace venuebook::document {

// The "Fill-In Variable - " dialog, as the document asks it in the middle of a job: modal,
// offering the question's value; nothing for Abort.
class FillInDialogs {
public:
    virtual ~FillInDialogs() = default;
    virtual std::optional<suite::job::FillInAnswer> ask(const suite::job::FillInQuestion &question) = 0;
};

} // namespace venuebook::document
