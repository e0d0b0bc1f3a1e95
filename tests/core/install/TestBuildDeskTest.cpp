// The tester agreement on this computer: what counts as a version, what an
// acceptance may change, when the window must ask, and the demonstration's
// cases.
#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVTesterAgreement.h"
#include "core/install/TestBuildDesk.h"
#include "support/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;

// The date must exist in the calendar: 29 February passes in the leap year 2028 and fails in 2027.
// A line end or space on either side fails too, as do full-width digits, which a loose digit test
// would let through.
TEST(TestBuildDeskTest, AVersionIsExactlyTenCharactersOfARealDate)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"2026-11-06", true},   {"2028-02-29", true},   {"2026-02-30", false}, {"2027-02-29", false},
        {"2026-11-06\n", false}, {"2026-11-06 ", false}, {"\n2026-11-06", false}, {"2026-1-06", false},
        {"2026/11/06", false},  {"", false},            {"20261106", false},   {"２０２６-11-06", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVTesterAgreement::isVersion(QString::fromUtf8(c.text)), c.ok) << c.text;
    // The current version has to pass the same test, otherwise accepting it would be refused and
    // the agreement would be asked for without end.
    EXPECT_TRUE(NVTesterAgreement::isVersion(NVTesterAgreement::kCurrent));
}

TEST(TestBuildDeskTest, AcceptingRefusesOlderOrInvalidVersionsAndAnEqualOneChangesNothing)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    TestBuildDesk desk(prefs);
    QSignalSpy changed(&desk, &TestBuildDesk::changed);
    const QDateTime first(QDate(2026, 11, 7), QTime(9, 0), Qt::UTC);
    // The steps build on one another, and `signals_` is the running total. Accepting the version
    // already held returns true but leaves the total at 1. The older 2026-09-30 is refused, and
    // what was kept stays.
    const struct {
        const char* version;
        bool accepted;
        const char* kept;
        int signals_;
    } steps[] = {
        {"2026-13-01", false, nullptr, 0},
        {"2026-10-01", true, "2026-10-01", 1},
        {"2026-09-30", false, "2026-10-01", 1},
        {"2026-10-01", true, "2026-10-01", 1},
        {"2026-11-06", true, "2026-11-06", 2},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(desk.accept(s.version, first), s.accepted) << s.version;
        EXPECT_EQ(desk.acceptedVersion(), s.kept ? std::optional<QString>(s.kept) : std::nullopt) << s.version;
        EXPECT_EQ(changed.count(), s.signals_) << s.version;
    }
    EXPECT_EQ(desk.acceptedAt(), first);
    // What was written reads back in a new desk.
    TestBuildDesk again(prefs);
    EXPECT_EQ(again.acceptedVersion(), "2026-11-06");
    // A stored text that is no version counts as none.
    prefs.setText(TestBuildDesk::kVersionKey, "2026-11-06\n");
    EXPECT_EQ(again.acceptedVersion(), std::nullopt);
}

TEST(TestBuildDeskTest, TheAgreementIsNeededInTheTestEditionUntilTheCurrentOneIsAccepted)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    TestBuildDesk desk(prefs);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_FALSE(desk.needsAgreement(false));
    EXPECT_TRUE(desk.needsAgreement(true));
    // An acceptance of an earlier version is stored but does not settle the question. It must be
    // older than `kCurrent`, or the second acceptance below would be refused.
    desk.accept("2026-01-15", now);
    EXPECT_TRUE(desk.needsAgreement(true));
    EXPECT_FALSE(desk.needsAgreement(false));
    desk.accept(NVTesterAgreement::kCurrent, now);
    EXPECT_FALSE(desk.needsAgreement(true));
    // Declining is kept apart from the accepted version and can be set after an acceptance.
    desk.setDeclined(true);
    EXPECT_TRUE(desk.declined());
}

TEST(TestBuildDeskTest, EveryDemonstrationCaseIsTheTestEdition)
{
    EXPECT_FALSE(DemoTestBuild::testEdition("real"));
    EXPECT_TRUE(DemoTestBuild::testEdition("test"));
    EXPECT_EQ(DemoTestBuild::caseNames().size(), 5);
    for (const QString& name : DemoTestBuild::caseNames()) {
        // The name and the case must convert both ways. The assertion guards the dereference of
        // `*c` that follows.
        const auto c = DemoTestBuild::caseFrom(name);
        ASSERT_TRUE(c) << name.toStdString();
        EXPECT_EQ(DemoTestBuild::name(*c), name);
        // The state is shared by the whole process: while a case is set, even `real` is answered
        // as the test edition, which was false before the loop.
        DemoTestBuild::setState(c);
        EXPECT_TRUE(DemoTestBuild::testEdition("real"));
        EXPECT_EQ(DemoTestBuild::shownName(), "Norvale Test");
    }
    // Clears the shared state so that tests running later in this process do not see the last
    // case.
    DemoTestBuild::setState(std::nullopt);
    EXPECT_EQ(DemoTestBuild::caseFrom("nonsense"), std::nullopt);
}
