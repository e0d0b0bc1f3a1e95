// A paused sign-in's identity and equality: the challenge and the step make
// its id; the legal facts and devices take no part in equality.
#include "core/account/SignInResume.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(SignInResumeTest, IdAndEquality)
{
    SignInResume a;
    a.who = QStringLiteral("a@b.co");
    a.challenge.id = QStringLiteral("ch_1");
    a.code = QStringLiteral("123456");
    a.step = SignInResume::Step::deviceLimit;
    // The id joins the challenge's id and the step's name with a dash.
    EXPECT_EQ(a.id(), u"ch_1-deviceLimit");

    struct Case {
        const char* what;
        std::function<void(SignInResume&)> change;
        bool equal;
    };
    // Address and code count for equality although the id leaves them out, so two values can share
    // the id "ch_1-deviceLimit" and still differ. Code that compares ids alone would miss such a
    // change.
    const Case cases[] = {
        {"other devices", [](SignInResume& r) { r.devices = {DeviceInfo{}}; }, true},
        {"other legal facts", [](SignInResume& r) { r.legal = LegalInfo::fromJson(std::nullopt); }, true},
        {"other step", [](SignInResume& r) { r.step = SignInResume::Step::signup; }, false},
        {"other challenge", [](SignInResume& r) { r.challenge.id = QStringLiteral("ch_2"); }, false},
        {"other address", [](SignInResume& r) { r.who = QStringLiteral("c@d.co"); }, false},
        {"other code", [](SignInResume& r) { r.code = QStringLiteral("654321"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row changes a fresh copy, so that a difference can come from that row's change
        // alone.
        SignInResume b = a;
        c.change(b);
        EXPECT_EQ(a == b, c.equal);
    }
    // Moving the step must change the id's second part while "ch_1" stays.
    SignInResume s = a;
    s.step = SignInResume::Step::signup;
    EXPECT_EQ(s.id(), u"ch_1-signup");
    s.step = SignInResume::Step::under18;
    EXPECT_EQ(s.id(), u"ch_1-under18");
}
