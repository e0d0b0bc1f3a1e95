// The study operations as the engine's account operations "study",
// "study-set" and "study-keep"; the engine keeps the state and runs the rules.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/study/StudyBackend.h"

namespace nv {

class LiveStudyBackend : public StudyBackend {
public:
    StudyResult get() override;
    StudyResult set(const NVStudy::Plan& plan) override;
    StudyResult keep() override;

    // A reply as an answer or an issue, in the user's language.
    static StudyResult answer(const ControlReply& reply);
};

} // namespace nv
