/*
 * Runs one ask from facts to prompt, updating the memory before the gate reads it.
 */
#include "core/rating/RatingPrompter.h"

#include "core/rating/RatingGate.h"

namespace nv {

RatingPrompter::RatingPrompter(std::unique_ptr<RatingMemory> memory, std::function<std::optional<RatingFacts>()> facts,
                               std::function<void()> showSystemPrompt, std::function<double()> clock)
    : m_memory(std::move(memory)), m_facts(std::move(facts)), m_show(std::move(showSystemPrompt)), m_clock(std::move(clock))
{
}

bool RatingPrompter::maybeAskForRating(RatingMoment moment)
{
    const double now = m_clock();
    const std::optional<RatingFacts> facts = m_facts();
    if (!facts || !facts->mayAsk)
        return false;
    // The first permitted call starts the install clock, so the gate then sees 0 seconds since the
    // install and refuses.
    if (!m_memory->installedAt())
        m_memory->setInstalledAt(now);
    // A payment moment is refused by the gate, yet it still restarts the one-day wait.
    if (moment == RatingMoment::payment || facts->paymentOpen)
        m_memory->setLastPaymentAt(now);
    const RatingGate::Context context{moment, *facts, now, m_memory->installedAt(), m_memory->lastPaymentAt(),
                                      m_memory->askedAt()};
    if (!RatingGate::shouldAsk(context))
        return false;
    // Stored before the prompt is shown, so the half-year wait does not depend on what the prompt
    // does.
    m_memory->setAskedAt(now);
    m_show();
    return true;
}

} // namespace nv
