// A process runner that records what it was asked to run and answers from a script.
#pragma once

#include "platform/ProcessRunner.h"

#include <QList>
#include <QMutex>

#include <functional>

namespace nv::test {

class FakeProcessRunner final : public platform::ProcessRunner {
public:
    using Answer = std::function<platform::ProcessResult(const platform::ProcessRequest&)>;

    // Every run answers with `answer`; by default a clean exit with no output.
    explicit FakeProcessRunner(Answer answer = {}) : m_answer(std::move(answer)) {}

    platform::ProcessResult run(const platform::ProcessRequest& request) override
    {
        QMutexLocker locker(&m_lock);
        m_requests.append(request);
        if (m_answer)
            return m_answer(request);
        platform::ProcessResult ok;
        ok.started = true;
        ok.exitCode = 0;
        return ok;
    }

    QList<platform::ProcessRequest> requests() const
    {
        QMutexLocker locker(&m_lock);
        return m_requests;
    }

private:
    Answer m_answer;
    mutable QMutex m_lock;
    QList<platform::ProcessRequest> m_requests;
};

} // namespace nv::test
