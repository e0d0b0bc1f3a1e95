// Where the study desk's three operations go: the engine, or the rule engine
// run in memory. Each call blocks until it has an answer: call off the GUI thread.
#pragma once

#include "core/study/NVStudyAnswer.h"

namespace nv {

class StudyBackend {
public:
    virtual ~StudyBackend() = default;
    virtual StudyResult get() = 0;
    virtual StudyResult set(const NVStudy::Plan& plan) = 0;
    // Drops the waiting looser plan and keeps the one in force.
    virtual StudyResult keep() = 0;
};

} // namespace nv
