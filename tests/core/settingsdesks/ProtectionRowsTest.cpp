/*
 * Checks the protection section's two outputs, the line about the last system check and the list
 * of problems with their fixes. Both are computed from plain values: each test starts with a
 * healthy report of a chosen age, breaks single facts and compares the text. The problem list also
 * weighs the age of the report, the engine, the certificate and the login item, and it merges
 * entries that would lead to the same fix.
 */
#include "core/settingsdesks/ProtectionRows.h"

#include <gtest/gtest.h>

using namespace nv;
using Fix = ProtectionRows::Fix;
using Status = platform::LoginItem::Status;

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1767268800, Qt::UTC);

// A report with these checks passing, made the given number of seconds before kNow. The age is
// turned into milliseconds, so fractions of a second survive. The DNS fields aren't set here; the
// cases that need them do so themselves.
Health healthy(double ageSeconds)
{
    Health h;
    h.checked = kNow.addMSecs(qint64(-ageSeconds * 1000));
    h.proxyUp = h.proxyLoaded = h.proxySettings = h.pfEnabled = h.pfRules = h.certTrusted = h.hostsTiktok = true;
    return h;
}

// The bundled version is the number that the update entry prints as "engine v54".
ProtectionRows::Inputs inputs(std::optional<Health> health)
{
    ProtectionRows::Inputs in;
    in.now = kNow;
    in.bundledVersion = 54;
    in.health = std::move(health);
    return in;
}

QStringList texts(const QList<ProtectionRows::Problem>& list)
{
    QStringList out;
    for (const auto& p : list)
        out << p.text;
    return out;
}

} // namespace

TEST(ProtectionRowsTest, TheCheckLineFollowsTheReport)
{
    struct Case {
        const char* name;
        std::function<void(ProtectionRows::Inputs&)> change;
        const char* checkLine; // "passed", "problem" or "none"
    };
    const QList<Case> cases{
        {"149 s old", [](auto&) {}, "passed"},
        {"150 s old", [](auto& in) { in.health->checked = kNow.addSecs(-150); }, "passed"},
        {"DNS failing with family DNS on", [](auto& in) { in.health->familyDNS = true; }, "problem"},
        {"DNS failing with family DNS off", [](auto& in) { in.health->dnsOK = false; }, "passed"},
        {"firewall off", [](auto& in) { in.health->pfEnabled = false; }, "problem"},
        {"proxy settings off", [](auto& in) { in.health->proxySettings = false; }, "problem"},
        {"no report", [](auto& in) { in.health.reset(); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because change edits it in place and one case even removes the
        // report.
        auto in = inputs(healthy(149));
        c.change(in);
        const QString line = ProtectionRows::checkLine(in.health);
        if (QString(c.checkLine) == "none")
            EXPECT_EQ(line, "no system check yet");
        else
            EXPECT_TRUE(line.startsWith(QString("system check ") + (QString(c.checkLine) == "passed" ? "passed" : "found a problem")
                                        + " at "))
                << line.toStdString();
    }
}

TEST(ProtectionRowsTest, ProblemsListEachFixOnceInOrder)
{
    auto in = inputs(healthy(10));
    EXPECT_TRUE(ProtectionRows::problems(in).isEmpty());

    // Engine, certificate and login item; the report's own certificate and
    // not-answering lines are dropped, the rest follow, then the note.
    in.engineRunning = false;
    in.certOK = false;
    in.loginItem = Status::notRegistered;
    in.health->proxyUp = false;
    in.health->certTrusted = false;
    in.health->vpnActive = true;
    in.note = "The password dialog was cancelled.";
    const auto list = ProtectionRows::problems(in);
    EXPECT_EQ(texts(list), (QStringList{"Protection is not answering", "The certificate is not trusted",
                                        "Norvale doesn't open at login", "A VPN is routing traffic right now",
                                        "The password dialog was cancelled."}));
    EXPECT_EQ(list[1].fix, Fix::trustCert);
    EXPECT_EQ(list[2].fix, Fix::turnOnLogin);
    EXPECT_EQ(list[2].button, "Turn on");

    // A stale report lists none of its lines.
    in.health->checked = kNow.addSecs(-150);
    EXPECT_FALSE(texts(ProtectionRows::problems(in)).contains("A VPN is routing traffic right now"));
}

TEST(ProtectionRowsTest, AnOutdatedEngineIsTheOneUpdateEntry)
{
    auto in = inputs(healthy(10));
    // Both flags call for the same update, so they must share one entry, and the outdated engine
    // supplies its text. Once that flag is cleared, the remaining one keeps the update fix but has
    // wording of its own.
    in.engineOutdated = true;
    in.needsOsKey = true;
    auto list = ProtectionRows::problems(in);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].text, "An engine update is ready");
    EXPECT_EQ(list[0].sub, "This app carries engine v54. It asks for your password once.");
    EXPECT_EQ(list[0].fix, Fix::update);

    in.engineOutdated = false;
    list = ProtectionRows::problems(in);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].fix, Fix::update);
    EXPECT_NE(list[0].text, "An engine update is ready");
}
