// The offer rules over a table of situations, and path standardising.
#include "core/install/NVRelocate.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::NVRelocate;
using K = Offer::Kind;

namespace {

// The build defaults to 0, below the build 10 that at() gives this copy, so equal version texts
// alone do not make two copies the same.
Version v(const char* version, qint64 build = 0)
{
    return {QString::fromUtf8(version), build};
}

// By default the installed copy is ours and writable; a case names only what differs.
Installed inst(Version version, bool ours = true, bool writable = true)
{
    return {std::move(version), ours, writable};
}

// Facts for a copy of version 2.0 build 10 at the given place. What a case leaves alone keeps the
// defaults of Facts.
Facts at(Place place, Version mine = v("2.0", 10))
{
    Facts f;
    f.place = place;
    f.mine = std::move(mine);
    return f;
}

} // namespace

// Several cases make more than one rule fit, so the expected offer also fixes which rule comes
// first. Moving a rule in offer() can change these results even when the rule itself stays the
// same.
TEST(NVRelocateTest, TheFirstRuleThatAppliesDecides)
{
    struct Case {
        const char* name;
        Facts facts;
        Offer offer;
    };
    // Takes the facts by value, so each change stays within its own case.
    const auto with = [](Facts f, auto change) {
        change(f);
        return f;
    };
    const Case cases[] = {
        {"at the target, anything running", with(at(Place::target), [](Facts& f) { f.running = {v("9.0")}; }),
         Offer::plain(K::none)},
        {"installed copy started translocated", with(at(Place::target), [](Facts& f) {
             // The target holds this very version, so starting that copy again is enough; nothing
             // has to be copied.
             f.translocated = true;
             f.installed = inst(v("2.0", 10));
         }),
         Offer::plain(K::restartInPlace)},
        {"translocated but not writable", with(at(Place::target), [](Facts& f) {
             // The same situation with a copy that cannot be written gives no offer.
             f.translocated = true;
             f.installed = inst(v("2.0", 10), true, false);
         }),
         Offer::plain(K::none)},
        {"something else at the target", with(at(Place::elsewhere), [](Facts& f) { f.installed = inst(v("0"), false); }),
         Offer::plain(K::notOurs)},
        {"newer installed wins over an even newer running one", with(at(Place::elsewhere), [](Facts& f) {
             // The installed 2.1 is offered though 3.0 is running: the installed copy is looked at
             // before the running ones.
             f.installed = inst(v("2.1"));
             f.running = {v("3.0")};
         }),
         Offer::openNewer("2.1", true)},
        {"newest running copy; first of equals", with(at(Place::elsewhere), [](Facts& f) {
             // 2.5 and 2.5.0 with build 1 are equal, so the first one found stays and its own
             // spelling, 2.5, appears in the offer.
             f.running = {v("1.0"), v("2.5", 1), v("2.5.0", 1), v("2.2")};
         }),
         Offer::openNewer("2.5", false)},
        {"declined here", with(at(Place::elsewhere), [](Facts& f) { f.declinedHere = true; }), Offer::plain(K::none)},
        {"declined but on a disk image", with(at(Place::diskImage), [](Facts& f) { f.declinedHere = true; }),
         Offer::plain(K::move)},
        {"nothing anywhere", at(Place::elsewhere), Offer::plain(K::move)},
        {"an older copy runs, nothing installed", with(at(Place::elsewhere), [](Facts& f) { f.running = {v("1.0")}; }),
         Offer::replace(std::nullopt, false)},
        {"installed copy not writable, folder writable",
         with(at(Place::elsewhere), [](Facts& f) { f.installed = inst(v("1.0"), true, false); }), Offer::plain(K::byHand)},
        {"neither writable: administrator replace", with(at(Place::elsewhere), [](Facts& f) {
             // With the folder closed as well, the offer changes from byHand to a replace.
             f.installed = inst(v("1.0"), true, false);
             f.folderWritable = false;
         }),
         Offer::replace(QStringLiteral("1.0"), false)},
        {"same version and build", with(at(Place::elsewhere), [](Facts& f) { f.installed = inst(v("2.0.0", 10)); }),
         Offer::replace(QStringLiteral("2.0.0"), true)},
        {"a build that is no number counts 0", with(at(Place::elsewhere, v("2.0", 0)), [](Facts& f) {
             // 12a reads as build 0, which equals this copy's build 0, so the second argument of
             // the offer is true: the same version and build.
             f.installed = inst(v("2.0", build(QStringLiteral("12a"))));
         }),
         Offer::replace(QStringLiteral("2.0"), true)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offer(c.facts), c.offer) << c.name;
}

// Two spellings of one folder have to give the same text, or a comparison of paths would take them
// for different places.
TEST(NVRelocateTest, PathsAndBuildNumbersAreReadOneWay)
{
    EXPECT_EQ(standard("/opt/norvale/"), "/opt/norvale");
    EXPECT_EQ(standard("/opt//norvale"), "/opt/norvale");
    EXPECT_EQ(standard("/opt/x/../norvale/."), "/opt/norvale");
    EXPECT_EQ(standard("/"), "/");
    EXPECT_EQ(standard("~/apps"), QDir::homePath() + "/apps");
    EXPECT_EQ(build("+42"), 42);
    EXPECT_EQ(build("-3"), -3);
    // Text that is not wholly a number gives 0, even with just a leading space. So does a number
    // too large for 64 bits, instead of being cut to the largest value.
    for (const char* bad : {"", "4.2", " 4", "99999999999999999999", "x"})
        EXPECT_EQ(build(bad), 0) << bad;
}
