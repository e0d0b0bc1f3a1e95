/*
 * Checks the sealed channel to the engine: requests go out encrypted and bound to an action and a
 * host, and replies carry a proof made with a key from the same token. EngineChannel seals, and
 * the simulator's openSealed plays the other end, so round trips show that both sides agree on the
 * format. One fixed answer from another implementation guards against both sides changing
 * together. The form and base64url tests cover the spelling that the sealed query and the proof
 * header rely on.
 */
#include "core/crypto/Crypto.h"
#include "core/engine/EngineChannel.h"
#include "core/engine/EngineWire.h"
#include "tools/engine-sim/EngineSim.h"

#include <gtest/gtest.h>

using namespace nv;
using EngineChannel::Items;

namespace {

const QString kToken = QStringLiteral("tok-3f9a");
// Twelve bytes, the usual nonce length for AES-GCM. Passing a fixed nonce makes the output
// repeatable for a comparison; outside such tests a nonce must not be used twice with the same
// key, or GCM loses its protection.
const QByteArray kNonce = QByteArray::fromHex("000102030405060708090a0b");
const Items kItems = {{"fmt", "json"}, {"min", "30"}, {"op", "set"}, {"sector", "yt"}};

// Takes the key itself and not the token, so that a test can also sign with the wrong one of the
// two derived keys.
EngineChannel::Reply replyWithProof(const QString& nonce, qint64 status, const QByteArray& body, const QByteArray& key)
{
    EngineChannel::Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.insert("x-norvale-proof",
                         EngineChannel::b64uEncode(crypto::hmacSha256(key, EngineChannel::proofMessage(nonce, status, body))));
    return reply;
}

} // namespace

TEST(EngineChannelSealTest, FixedTextsHaveTheirShapes)
{
    // Both ends have to use the same bytes for these texts, so a lost character or newline would
    // stop them from understanding each other.
    EXPECT_EQ(EngineWire::channelTag.size(), 8);
    EXPECT_EQ(EngineWire::sealKeyLabel.size(), 13);
    EXPECT_EQ(EngineWire::proofKeyLabel.size(), 14);
    EXPECT_EQ(EngineWire::proofPrefix.size(), 15);
    EXPECT_TRUE(EngineWire::proofPrefix.endsWith('\n'));
}

TEST(EngineChannelSealTest, KnownAnswer)
{
    // Token, time, items and nonce are all fixed, so the whole query can be compared character by
    // character. A failure here means that the format has changed and the other end would no
    // longer open it.
    const auto sealed = EngineChannel::seal("limit", "www.youtube.com", kItems, kToken, 1767225600, kNonce);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->nonce, "AAECAwQFBgcICQoL");
    // Worked out apart from this code, with another AES-GCM and HMAC implementation.
    EXPECT_EQ(sealed->query, "sv=1&n=AAECAwQFBgcICQoL&c=_PgFLjnEAy7owsJR8XxLPlwh9ctOrX3RgN0hG2jkveXbG5AlyDxHqAFpCIkry2RPX3a2AnEBIUVng85WQ0c");

    // The stand-in opens it with the same token and binding.
    const auto opened = sim::EngineSim::openSealed(sealed->query, "limit", "www.youtube.com", kToken);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ts, 1767225600);
    EXPECT_EQ(opened->pairs, kItems);
    EXPECT_EQ(opened->nonce, sealed->nonce);
    // Another action, host or token does not open it.
    EXPECT_FALSE(sim::EngineSim::openSealed(sealed->query, "pass", "www.youtube.com", kToken));
    EXPECT_FALSE(sim::EngineSim::openSealed(sealed->query, "limit", "www.instagram.com", kToken));
    EXPECT_FALSE(sim::EngineSim::openSealed(sealed->query, "limit", "www.youtube.com", "other"));
}

TEST(EngineChannelSealTest, SealingIsFreshUnlessTheNonceIsGiven)
{
    // The same input without a nonce must give different queries, as the nonce is drawn anew for
    // each call. Its 12 bytes make 96 bits, or 16 base64url characters without padding.
    const auto a = EngineChannel::seal("ping", "h", kItems, kToken, 5);
    const auto b = EngineChannel::seal("ping", "h", kItems, kToken, 5);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->nonce, b->nonce);
    EXPECT_NE(a->query, b->query);
    EXPECT_EQ(a->nonce.size(), 16);
    EXPECT_EQ(EngineChannel::seal("ping", "h", kItems, kToken, 5, kNonce)->query,
              EngineChannel::seal("ping", "h", kItems, kToken, 5, kNonce)->query);
}

TEST(EngineChannelSealTest, RefusesBadNoncesAndEmptyTokens)
{
    // One byte too few, one too many, and an empty token: each gives no result instead of a weaker
    // seal.
    EXPECT_FALSE(EngineChannel::seal("ping", "h", kItems, kToken, 5, kNonce.left(11)));
    EXPECT_FALSE(EngineChannel::seal("ping", "h", kItems, kToken, 5, kNonce + 'x'));
    EXPECT_FALSE(EngineChannel::seal("ping", "h", kItems, "", 5, kNonce));
}

TEST(EngineChannelSealTest, TheTokenItemIsNeverSealed)
{
    // An item named t is taken out before sealing, and the other pairs keep their order. A caller
    // that still passes its token this way does not send it along.
    Items items = kItems;
    items.append(qMakePair(QString("t"), QString("secret")));
    const auto sealed = EngineChannel::seal("ping", "h", items, kToken, 5, kNonce);
    const auto opened = sim::EngineSim::openSealed(sealed->query, "ping", "h", kToken);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->pairs, kItems);
}

TEST(EngineChannelSealTest, AssociatedDataLowerCasesTheHostOnly)
{
    // The parts are the tag, the action and the host, one per line. The action keeps its case, so
    // Ping and ping are bound differently, while a host typed in capitals still matches.
    EXPECT_EQ(EngineChannel::associatedData("Ping", "WWW.YouTube.com"),
              EngineWire::channelTag + "\nPing\nwww.youtube.com");
    EXPECT_EQ(EngineChannel::associatedData("ping", "WWW.YOUTUBE.COM"), EngineChannel::associatedData("ping", "www.youtube.com"));
    // Beyond ASCII the host is lower-cased as QString lower-cases it, and both go as UTF-8.
    EXPECT_EQ(EngineChannel::associatedData("Pïng", "WWW.ÉXAMPLE.com"),
              EngineWire::channelTag + "\nP\xc3\xafng\nwww.\xc3\xa9xample.com");
}

TEST(EngineChannelSealTest, OpenedItemsComeBackAsTheyWereSealed)
{
    // These keys and values hold characters that mean something in a form, such as & and = and %,
    // as well as an empty value and letters beyond ASCII. Each must be escaped on the way in and
    // come back unchanged, in the same order.
    const Items items = {{"q", "a b&c=d"}, {"name", "é"}, {"e", ""}, {"%", "100%"}, {"k~", "A-z.0_9~"}, {"ü", "ß"}};
    const auto sealed = EngineChannel::seal("limit", "www.youtube.com", items, kToken, 7, kNonce);
    ASSERT_TRUE(sealed);
    const auto opened = sim::EngineSim::openSealed(sealed->query, "limit", "www.youtube.com", kToken);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ts, 7);
    EXPECT_EQ(opened->pairs, items);
}

TEST(EngineChannelSealTest, ProofCheck)
{
    // One token yields two separate keys of 32 bytes. Keeping them apart means that a proof made
    // with the sealing key is not accepted, as sealKeyProof shows below.
    const auto keys = EngineChannel::keys(kToken);
    EXPECT_EQ(keys.seal.size(), 32);
    EXPECT_EQ(keys.proof.size(), 32);
    EXPECT_NE(keys.seal, keys.proof);

    const QString nonce = "AAECAwQFBgcICQoL";
    const QByteArray body = "{\"ok\":true}";
    auto good = replyWithProof(nonce, 200, body, keys.proof);
    EXPECT_TRUE(EngineChannel::proofValid(good, nonce, kToken));
    EXPECT_EQ(EngineChannel::proof(keys, nonce, 200, body),
              crypto::hmacSha256(keys.proof, EngineChannel::proofMessage(nonce, 200, body)));

    // Blanks and tabs around a header value are no part of it and must not spoil the proof.
    auto padded = good;
    padded.headers["x-norvale-proof"] = " \t" + good.headers["x-norvale-proof"] + " ";
    EXPECT_TRUE(EngineChannel::proofValid(padded, nonce, kToken));

    // Each copy changes one thing: status and body are covered by the proof, so altering either
    // breaks it.
    auto otherStatus = good;
    otherStatus.status = 201;
    auto otherBody = good;
    otherBody.body += ' ';
    auto withEquals = good;
    withEquals.headers["x-norvale-proof"] += "=";
    auto missing = good;
    missing.headers.remove("x-norvale-proof");
    missing.headers.insert("content-type", "application/json");
    auto noHeaders = good;
    noHeaders.headers.clear();
    const auto sealKeyProof = replyWithProof(nonce, 200, body, keys.seal);
    auto shortProof = good;
    // These 31 bytes are correctly spelled base64url, so decoding succeeds and the refusal has to
    // come from the value being one byte short.
    shortProof.headers["x-norvale-proof"] = EngineChannel::b64uEncode(QByteArray(31, 'a'));
    auto standardAlphabet = good;
    standardAlphabet.headers["x-norvale-proof"].replace('-', '+').replace('_', '/');

    for (const auto& bad : {otherStatus, otherBody, withEquals, missing, noHeaders, sealKeyProof, shortProof}) {
        EXPECT_FALSE(EngineChannel::proofValid(bad, nonce, kToken));
    }
    // A proof that happens to hold neither - nor _ reads the same in both alphabets and is still
    // valid, so the refusal is expected only if the replacement changed something.
    if (standardAlphabet.headers["x-norvale-proof"] != good.headers["x-norvale-proof"]) {
        EXPECT_FALSE(EngineChannel::proofValid(standardAlphabet, nonce, kToken));
    }
    // The nonce ties a reply to its own request: a nonce that differs in its last character makes
    // the same reply invalid.
    EXPECT_FALSE(EngineChannel::proofValid(good, "AAECAwQFBgcICQoM", kToken));
    EXPECT_FALSE(EngineChannel::proofValid(good, nonce, "other"));
}

TEST(EngineChannelSealTest, FormEncoding)
{
    EXPECT_EQ(EngineChannel::form({}), "");
    // A space becomes %20 and not a plus sign, letters beyond ASCII are escaped as UTF-8 bytes,
    // and an empty value keeps its equals sign. The characters - . _ ~ stay as they are.
    EXPECT_EQ(EngineChannel::form({{"q", "a b&c"}, {"name", "é"}, {"e", ""}, {"k~", "A-z.0_9~"}}),
              "q=a%20b%26c&name=%C3%A9&e=&k~=A-z.0_9~");
    EXPECT_EQ(EngineChannel::form({{"x", "+/=?%"}}), "x=%2B%2F%3D%3F%25");
}

TEST(EngineChannelSealTest, Base64Url)
{
    // The bits of fb ff fall into the groups 62, 63 and 60, which are spelled - _ 8. The pair thus
    // covers both characters in which this alphabet differs from the standard one.
    EXPECT_EQ(EngineChannel::b64uEncode(QByteArray::fromHex("fbff")), "-_8");
    EXPECT_EQ(EngineChannel::b64uDecode("-_8"), QByteArray::fromHex("fbff"));
    EXPECT_EQ(EngineChannel::b64uDecode(""), QByteArray());
    EXPECT_EQ(EngineChannel::b64uDecode("AAECAwQFBgcICQoL"), kNonce);
    EXPECT_EQ(EngineChannel::b64uDecode("+/8"), std::nullopt);
    EXPECT_EQ(EngineChannel::b64uDecode("-_8="), std::nullopt);
    // One character left over after groups of four holds only 6 bits, too few for a byte, so it is
    // refused. The same goes for the 17 characters further down.
    EXPECT_EQ(EngineChannel::b64uDecode("A"), std::nullopt);
    EXPECT_EQ(EngineChannel::b64uDecode("AB C"), std::nullopt);
    // Bits after the last whole byte are dropped, as the standard decoder drops them.
    EXPECT_EQ(EngineChannel::b64uDecode("-_9"), QByteArray::fromHex("fbff"));
    EXPECT_EQ(EngineChannel::b64uDecode("AAECAwQFBgcICQoLA"), std::nullopt);
    // U+00C1 would turn into A if its top bit were dropped, and U+0141 if only its low byte were
    // kept. Both must be refused before any such narrowing, and so must an embedded NUL.
    EXPECT_EQ(EngineChannel::b64uDecode(QStringLiteral("AA\u00c1A")), std::nullopt);
    EXPECT_EQ(EngineChannel::b64uDecode(QStringLiteral("AA\u0141A")), std::nullopt);
    EXPECT_EQ(EngineChannel::b64uDecode(QString(QChar(u'A')) + QChar(u'\0') + "AA"), std::nullopt);

    // Every length's tail, against Qt's own URL-safe spelling.
    QByteArray bytes;
    // A byte is added after the checks, so n is also the length being tested. Lengths 0 to 40
    // cover the three possible remainders by 3, and the cast to char wraps 255 - 37n to give
    // varied bytes.
    for (int n = 0; n <= 40; ++n) {
        const QString text = EngineChannel::b64uEncode(bytes);
        EXPECT_EQ(text, QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
        EXPECT_EQ(EngineChannel::b64uDecode(text), bytes) << n;
        bytes.append(char(0xff - n * 37));
    }
}
