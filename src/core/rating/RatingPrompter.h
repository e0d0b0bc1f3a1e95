// Asks the store for a rating at a good moment: reads the moment's facts,
// remembers payments, lets the rating gate decide, and when it says ask,
// remembers the ask and has the system prompt shown.
#pragma once

#include "core/rating/RatingFacts.h"
#include "core/rating/RatingMemory.h"

#include <functional>
#include <memory>
#include <optional>

namespace nv {

class RatingPrompter {
public:
    RatingPrompter(std::unique_ptr<RatingMemory> memory, std::function<std::optional<RatingFacts>()> facts,
                   std::function<void()> showSystemPrompt, std::function<double()> clock);

    // Whether the gate said to ask.
    bool maybeAskForRating(RatingMoment moment);

private:
    std::unique_ptr<RatingMemory> m_memory;
    std::function<std::optional<RatingFacts>()> m_facts;
    std::function<void()> m_show;
    std::function<double()> m_clock;
};

} // namespace nv
