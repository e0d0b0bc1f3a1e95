// The one way from the screens to the rating prompter: a screen describes
// its moment and the hook lends those facts to the prompter for the length
// of one ask. The prompter is made on first use over the preference store;
// the system prompt is shown after the asking step has returned. GUI thread.
#pragma once

#include "core/rating/RatingFacts.h"
#include "core/rating/RatingPrompter.h"

#include <memory>
#include <optional>

namespace nv {

class NVRatingHook {
public:
    static NVRatingHook& shared();

    void maybeAsk(RatingMoment moment, const RatingFacts& facts);

    // The facts of the moment being asked about; none outside an ask.
    const std::optional<RatingFacts>& pending() const { return m_pending; }
    bool hasPrompter() const { return m_prompter != nullptr; }
    // Tests hand in their own prompter (given the hook's facts).
    void setPrompterForTests(std::unique_ptr<RatingPrompter> prompter) { m_prompter = std::move(prompter); }

    // The facts a screen gives when its build may ask: the test edition never does.
    static bool mayAsk();

private:
    RatingPrompter& prompter();

    std::optional<RatingFacts> m_pending;
    std::unique_ptr<RatingPrompter> m_prompter;
};

} // namespace nv
