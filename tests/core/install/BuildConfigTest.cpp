/*
 * Checks what a build says about itself: how many usable update keys it has, why its updates are
 * off, where its server's paths lie and how its version is shown. Nearly all the functions take
 * their values as arguments, so the cases are plain text and need no network or files. The key
 * count matters beyond its own test, because a key set with no usable key also means no updates
 * and no server.
 */
#include "core/install/BuildConfig.h"
#include "core/engine/NVNamespace.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
// The coordinates are only short text, yet the key counts as one: counting looks at which members
// are there, not at whether they form a point on the curve.
const QString kKey = QStringLiteral(R"({"kty":"EC","crv":"P-256","x":"AAAA","y":"BBBB","kid":"k1","alg":"ES256","use":"sig"})");
// Wraps a comma-separated list of keys in a key set; an empty list gives an empty set.
QString set(const QString& keys) { return QStringLiteral(R"({"keys":[)") + keys + QStringLiteral("]}"); }
} // namespace

TEST(BuildConfigTest, CountsOnlyPublicP256Keys)
{
    struct Case { QString jwks; int count; };
    // The same key twice counts as two. A member d is the private half, so such a key is refused.
    // An empty kid is still text and passes, while a number does not. Entries that are not objects
    // are skipped without spoiling the good key beside them.
    const Case cases[] = {
        {set(kKey), 1},
        {QStringLiteral("\n\n  ") + set(kKey + u',' + kKey) + QStringLiteral("\n"), 2},
        {set(QStringLiteral(R"({"kty":"EC","crv":"P-256","x":"A","y":"B","kid":"k","d":"secret"})")), 0},
        {set(QStringLiteral(R"({"kty":"EC","crv":"P-384","x":"A","y":"B","kid":"k"})")), 0},
        {set(QStringLiteral(R"({"kty":"EC","crv":"P-256","x":"A","y":"B","kid":""})")), 1},
        {set(QStringLiteral(R"({"kty":"EC","crv":"P-256","x":"A","kid":"k"})")), 0},
        {set(QStringLiteral(R"({"kty":"EC","crv":"P-256","x":"A","y":"B","kid":7})")), 0},
        {set(QStringLiteral(R"("text", 3, null, )") + kKey), 1},
        {QStringLiteral("not json"), 0},
        {QStringLiteral("[]"), 0},
        {QStringLiteral(R"({"keys":{}})"), 0},
        {QStringLiteral("   "), 0},
    };
    // Text that is no key set at all gives 0, not an error.
    for (const Case& c : cases)
        EXPECT_EQ(BuildConfig::publicKeyCount(c.jwks), c.count) << c.jwks.toStdString();
}

TEST(BuildConfigTest, SaysWhyUpdatesAreOff)
{
    const QString feed = QStringLiteral("https://example.test/norvale/v1/releases/linux/real/latest.json");
    EXPECT_EQ(BuildConfig::updatesOffReason(feed, "1.2", set(kKey)), std::nullopt);
    EXPECT_EQ(BuildConfig::updatesOffReason(feed, "dev", set(kKey)), "Update checks are off in development builds.");
    EXPECT_EQ(BuildConfig::updatesOffReason("", "1.2", set(kKey)), "Updates are not available in this build.");
    // Both reasons apply here, and the missing keys are named before the development version.
    EXPECT_EQ(BuildConfig::updatesOffReason(feed, "dev", "not json"), "Updates are not available in this build.");
}

// The release feed is no setting of its own: it lies on the maker's server,
// on this platform's path for the build's channel.
TEST(BuildConfigTest, TheReleaseFeedLiesOnTheServer)
{
    // The channel comes from the build, so the test holds for whichever one is set.
    const QString feed = QStringLiteral("/norvale/v1/releases/linux/") + NVNamespace::channel + QStringLiteral("/latest.json");
    EXPECT_EQ(BuildConfig::releaseFeedURL("https://example.test/norvale/v1"), "https://example.test" + feed);
    EXPECT_EQ(BuildConfig::releaseFeedURL("http://127.0.0.1:8443/norvale/v1"), "http://127.0.0.1:8443" + feed);
    // Without a server the feed is empty, not a bare path, and the next check shows that this
    // turns updates off.
    EXPECT_EQ(BuildConfig::releaseFeedURL(""), "");
    EXPECT_EQ(BuildConfig::updatesOffReason(BuildConfig::releaseFeedURL(""), "1.2", set(kKey)),
              "Updates are not available in this build.");
    // The last part of the server's path, v1, is dropped before the new path is added.
    EXPECT_EQ(BuildConfig::serverURL("https://example.test/norvale/v1", "/feedback"), "https://example.test/norvale/feedback");
}

TEST(BuildConfigTest, NamesTheVersionAndTheServer)
{
    // A development build shows the name alone.
    EXPECT_EQ(BuildConfig::nameAndVersion("Norvale", "dev"), "Norvale");
    EXPECT_EQ(BuildConfig::nameAndVersion("Norvale", "2.4.1"), "Norvale 2.4.1");
    EXPECT_TRUE(BuildConfig::hasServer("https://example.test/norvale/v1", set(kKey)));
    EXPECT_FALSE(BuildConfig::hasServer("", set(kKey)));
    // An address is not enough: without a usable key the build counts as having no server.
    EXPECT_FALSE(BuildConfig::hasServer("https://example.test/norvale/v1", set("")));
    // The build's own values always read as something.
    EXPECT_FALSE(BuildConfig::appVersion().isEmpty());
    EXPECT_FALSE(BuildConfig::buildNumber().isEmpty());
}
