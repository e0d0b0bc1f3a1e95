/*
 * Keeps the record of the tester's agreement: the accepted version and its time are stored in
 * Prefs, a refusal only in memory. The other queries read through acceptedVersion(), so a
 * malformed stored text counts as no agreement everywhere. A listener to changed() hears only of
 * real changes.
 */
#include "core/install/TestBuildDesk.h"

#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVTesterAgreement.h"

const QString nv::TestBuildDesk::kVersionKey = QStringLiteral("nv.test.agreement.version");
const QString nv::TestBuildDesk::kAtKey = QStringLiteral("nv.test.agreement.at");

namespace nv {

TestBuildDesk::TestBuildDesk(Prefs& prefs, QObject* parent) : QObject(parent), m_prefs(prefs) {}

namespace {
TestBuildDesk*& sharedDesk()
{
    static TestBuildDesk* desk = nullptr;
    return desk;
}
} // namespace

TestBuildDesk& TestBuildDesk::shared()
{
    // Built on first use unless setShared() has put a desk here. After setShared(nullptr) the next
    // call builds a new one.
    if (!sharedDesk())
        sharedDesk() = new TestBuildDesk(Prefs::shared());
    return *sharedDesk();
}

void TestBuildDesk::setShared(TestBuildDesk* desk)
{
    sharedDesk() = desk;
}

std::optional<QString> TestBuildDesk::acceptedVersion() const
{
    const auto stored = m_prefs.text(kVersionKey);
    if (!stored || !NVTesterAgreement::isVersion(*stored))
        return std::nullopt;
    return stored;
}

std::optional<QDateTime> TestBuildDesk::acceptedAt() const
{
    // A stored time without a valid version is not reported.
    return acceptedVersion() ? m_prefs.date(kAtKey) : std::nullopt;
}

bool TestBuildDesk::needsAgreement(bool testEdition) const
{
    if (!testEdition)
        return false;
    const auto accepted = acceptedVersion();
    // Versions are dates written yyyy-MM-dd, so text order is date order.
    return !accepted || *accepted < NVTesterAgreement::kCurrent;
}

bool TestBuildDesk::needsAgreement() const
{
    return needsAgreement(DemoTestBuild::testEdition());
}

bool TestBuildDesk::accept(const QString& version, const QDateTime& at)
{
    if (!NVTesterAgreement::isVersion(version))
        return false;
    const auto accepted = acceptedVersion();
    // The stored version never goes back: with 2025-03-01 accepted, 2025-01-15 is refused and both
    // keys stay as they are.
    if (accepted && version < *accepted)
        return false;
    if (accepted && version == *accepted)
        return true;
    m_prefs.setText(kVersionKey, version);
    m_prefs.setDate(kAtKey, at);
    // Recording a newer acceptance also takes back a refusal made earlier in this run.
    m_declined = false;
    Q_EMIT changed();
    return true;
}

void TestBuildDesk::setDeclined(bool declined)
{
    if (m_declined == declined)
        return;
    m_declined = declined;
    Q_EMIT changed();
}

} // namespace nv
