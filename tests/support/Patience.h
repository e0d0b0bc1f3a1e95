// How long a test waits for something a program does. A sanitizer build runs
// several times slower than a plain one, and a shared machine may be loaded,
// so every wait for a program (its window, its answers, a line of its log)
// takes its length from here; the wait still ends as soon as what it waits
// for happens, so a fast run stays fast.
#pragma once

#include <QTest>

#include <utility>

namespace nv::test {

// The build's factor (NV_TEST_PATIENCE), raised by the environment variable
// of the same name on a machine slower still.
int patienceFactor();

// `ms` as long as this build needs.
inline int patient(int ms)
{
    return ms * patienceFactor();
}

// QTest::qWaitFor with the build's patience.
template <typename Predicate>
bool waitUntil(Predicate&& done, int ms = 5000)
{
    return QTest::qWaitFor(std::forward<Predicate>(done), patient(ms));
}

} // namespace nv::test
