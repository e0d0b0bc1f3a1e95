// The study operations as the engine's account operations "study",
// "study-set" and "study-keep"; the engine keeps the state and runs the rules.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"
#include "core/study/StudyBackend.h"

#include <functional>

namespace nv {

class LiveStudyBackend : public StudyBackend {
public:
    // Sends one account operation; the account gate when none is given.
    using Send = std::function<ControlReply(const QString& op, const Engine::Items& items)>;

    explicit LiveStudyBackend(Send send = {});

    StudyResult get() override;
    StudyResult set(const NVStudy::Plan& plan) override;
    StudyResult keep() override;

    // A reply as an answer or an issue, in the user's language.
    static StudyResult answer(const ControlReply& reply);

private:
    Send m_send;
};

} // namespace nv
