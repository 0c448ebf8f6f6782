#pragma once

#include "venuebook/job/FillInQuestion.h"

#include <optional>

namespace venuebook::document {

// The "Fill-In Variable - " dialog, as the document asks it in the middle of a job: modal,
// offering the question's value; nothing for Abort.
class FillInDialogs {
public:
    virtual ~FillInDialogs() = default;
    virtual std::optional<venuebook::job::FillInAnswer> ask(const venuebook::job::FillInQuestion &question) = 0;
};

} // namespace venuebook::document
