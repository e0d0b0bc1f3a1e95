/*
 * Checks the functions of nv::crypto: known answers for the hash, the MAC and the cipher, refusal
 * of altered or wrongly sized input, keys that are set up once and reused, random bytes, and
 * base64. The tests at the end depend on how OpenSSL starts and ends, so they come in pairs: an
 * outer test launches this same program with NV_CRYPTO_LEAN_CHILD set and a filter for one child
 * test, then judges its exit code and output. The variable makes the child tests run and the outer
 * ones skip, so a child does not launch another.
 */
#include "core/crypto/Crypto.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QProcess>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace c = nv::crypto;

namespace {
// QByteArray::fromHex skips characters that are no hex digits, so a mistyped constant gives other
// bytes and no error.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
}

TEST(CryptoTest, Sha256KnownAnswers)
{
    struct Case { QByteArray input; const char* digest; };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c::sha256(c.input).toHex(), QByteArray(c.digest)) << c.input.constData();
}

TEST(CryptoTest, HmacSha256Rfc4231)
{
    struct Case { QByteArray key; QByteArray data; const char* mac; };
    // SHA-256 works on blocks of 64 bytes. The 131-byte key is longer, so HMAC hashes it first,
    // while the two shorter keys are padded.
    const Case cases[] = {
        {QByteArray(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c::hmacSha256(c.key, c.data).toHex(), QByteArray(c.mac));
}

// The GCM specification's test case 16: 256-bit key, 60-byte text, 20 bytes of associated data.
TEST(CryptoTest, AesGcmKnownAnswerWithAssociatedData)
{
    const QByteArray key = hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    const QByteArray nonce = hex("cafebabefacedbaddecaf888");
    // Sixty bytes is no multiple of the 16-byte AES block: the last 12 use part of a key stream
    // block, and the ciphertext is 60 bytes long as well.
    const QByteArray plain = hex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                                 "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39");
    const QByteArray aad = hex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    const QByteArray cipher = hex("522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
                                  "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662");
    const QByteArray tag = hex("76fc6ece0f4e1768cddf8853bb2d551b");

    const auto sealed = c::aesGcmSeal(key, nonce, plain, aad);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->ciphertext.toHex(), cipher.toHex());
    EXPECT_EQ(sealed->tag.toHex(), tag.toHex());
    // Opens the known ciphertext and tag, not the sealed result, so a mistake shared by seal and
    // open would still show.
    EXPECT_EQ(c::aesGcmOpen(key, nonce, cipher, tag, aad), plain);
}

TEST(CryptoTest, AesGcmRefusesAnythingTampered)
{
    const QByteArray key(32, '\x01');
    const QByteArray nonce(12, '\x02');
    const auto sealed = c::aesGcmSeal(key, nonce, "limit=30", "limit|www.example.test");
    ASSERT_TRUE(sealed);

    QByteArray badTag = sealed->tag;
    badTag[0] = char(badTag[0] ^ 1);
    QByteArray badText = sealed->ciphertext;
    badText[3] = char(badText[3] ^ 0x80);
    // Each of the four refusals changes one input: the tag, the text, the associated data, then
    // the key. The unchanged set opens afterwards, which shows that the change caused the refusal.
    EXPECT_FALSE(c::aesGcmOpen(key, nonce, sealed->ciphertext, badTag, "limit|www.example.test"));
    EXPECT_FALSE(c::aesGcmOpen(key, nonce, badText, sealed->tag, "limit|www.example.test"));
    EXPECT_FALSE(c::aesGcmOpen(key, nonce, sealed->ciphertext, sealed->tag, "limit|other"));
    EXPECT_FALSE(c::aesGcmOpen(QByteArray(32, '\x03'), nonce, sealed->ciphertext, sealed->tag, "limit|www.example.test"));
    EXPECT_EQ(c::aesGcmOpen(key, nonce, sealed->ciphertext, sealed->tag, "limit|www.example.test"), QByteArray("limit=30"));
    // Wrong key or nonce sizes are refused rather than padded.
    EXPECT_FALSE(c::aesGcmSeal(QByteArray(16, 'k'), nonce, "x", {}));
    // GCM as such allows nonces of other lengths than 12 bytes, but this one must be refused.
    EXPECT_FALSE(c::aesGcmSeal(key, QByteArray(16, 'n'), "x", {}));
}

TEST(CryptoTest, RandomBytesAndConstantTimeEquality)
{
    const QByteArray a = c::randomBytes(32);
    EXPECT_EQ(a.size(), 32);
    // Two honest draws of 32 bytes are equal with a chance of 1 in 2^256, so this does not fail by
    // luck.
    EXPECT_NE(a, c::randomBytes(32));
    EXPECT_TRUE(c::constantTimeEqual(a, a));
    EXPECT_FALSE(c::constantTimeEqual(a, a.left(31)));
    QByteArray b = a;
    // The difference sits in the last byte, so a comparison that stopped early would miss it.
    b[31] = char(b[31] ^ 1);
    EXPECT_FALSE(c::constantTimeEqual(a, b));
}

// A key set up once and used again and again must give what a context built
// for each call gives, whatever came before: empty parts, long texts, and a
// refused open in between.
TEST(CryptoTest, SetUpKeysGiveWhatFreshContextsGive)
{
    const QByteArray key = hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    const c::GcmKey gcm(key);
    const c::HmacKey hmac(key);
    ASSERT_TRUE(gcm.isValid());
    ASSERT_TRUE(hmac.isValid());

    struct Case { QByteArray nonce; QByteArray plain; QByteArray aad; };
    // The last row repeats the first, nonce included, so anything the uses in between left behind
    // in the key would show. Sealing twice with one nonce serves the comparison only; in real use
    // GCM needs a new nonce for each message under a key.
    const Case cases[] = {
        {QByteArray(12, '\x01'), "ts=1700000000&fmt=json", "nvctl-v1\nping\nwww.youtube.com"},
        {QByteArray(12, '\x02'), "", "only associated data"},
        {QByteArray(12, '\x03'), "no associated data", ""},
        {QByteArray(12, '\x04'), "", ""},
        {QByteArray(12, '\x05'), QByteArray(1000, 'x'), QByteArray(300, 'a')},
        {QByteArray(12, '\x01'), "ts=1700000000&fmt=json", "nvctl-v1\nping\nwww.youtube.com"},
    };
    for (const Case& t : cases) {
        const auto fresh = c::aesGcmSeal(key, t.nonce, t.plain, t.aad);
        const auto reused = gcm.seal(t.nonce, t.plain, t.aad);
        ASSERT_TRUE(fresh && reused);
        EXPECT_EQ(reused->ciphertext, fresh->ciphertext) << t.plain.left(20).constData();
        EXPECT_EQ(reused->tag, fresh->tag) << t.plain.left(20).constData();

        QByteArray badTag = fresh->tag;
        badTag[0] = char(badTag[0] ^ 1);
        // The refused open comes before the good one on the same key, so state left by the failure
        // would spoil the next line or the next round.
        EXPECT_FALSE(gcm.open(t.nonce, fresh->ciphertext, badTag, t.aad));
        EXPECT_EQ(gcm.open(t.nonce, fresh->ciphertext, fresh->tag, t.aad), t.plain);

        QByteArray data = t.plain;
        data += t.aad;
        EXPECT_EQ(hmac.mac(data), c::hmacSha256(key, data));
        // Given in parts, empty ones among them, it is the MAC of the parts joined.
        EXPECT_EQ(hmac.mac({t.plain, {}, t.aad}), c::hmacSha256(key, data));
    }
    // The known answer through a set-up key, after it has been used.
    EXPECT_EQ(c::HmacKey("Jefe").mac("what do ya want for nothing?").toHex(),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_FALSE(c::GcmKey(QByteArray(16, 'k')).isValid());
    EXPECT_FALSE(gcm.seal(QByteArray(16, 'n'), "x", {}));
    // A key object made without a key must answer with nothing: no box from seal, and an empty MAC
    // below.
    EXPECT_FALSE(c::GcmKey().seal(QByteArray(12, 'n'), "x", {}));
    EXPECT_TRUE(c::HmacKey().mac("x").isEmpty());
}

TEST(CryptoTest, SetUpKeysServeSeveralThreadsAtOnce)
{
    const QByteArray key(32, '\x07');
    // Both objects are shared by the threads with no lock around them. The expected values are
    // made before the threads start and are only read after that.
    const c::GcmKey gcm(key);
    const c::HmacKey hmac(key);
    const QByteArray nonce(12, '\x09');
    const auto expectedBox = c::aesGcmSeal(key, nonce, "limit=30", "ad");
    const QByteArray expectedMac = c::hmacSha256(key, "limit=30");
    ASSERT_TRUE(expectedBox);

    // The threads count their mismatches here, and one check after the join reports them.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                const auto box = gcm.seal(nonce, "limit=30", "ad");
                // The test for an empty box comes first, since the later parts of the condition
                // read through it.
                if (!box || box->tag != expectedBox->tag || hmac.mac("limit=30") != expectedMac
                    || gcm.open(nonce, box->ciphertext, box->tag, "ad") != QByteArray("limit=30"))
                    ++wrong;
            }
        });
    }
    // The threads use this function's locals by reference, so they must end before it returns, and
    // before the count is read.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST(CryptoTest, FreshBytesAreNeverHandedOutTwice)
{
    EXPECT_TRUE(c::freshBytes(0).isEmpty());
    EXPECT_EQ(c::freshBytes(4096).size(), 4096); // larger than a block: straight from the generator

    std::set<QByteArray> seen;
    for (int i = 0; i < 200; ++i) { // several refills
        const QByteArray nonce = c::freshBytes(12);
        ASSERT_EQ(nonce.size(), 12);
        // insert reports false in second when the set already held the nonce, which would mean
        // that bytes were handed out again.
        EXPECT_TRUE(seen.insert(nonce).second);
    }

    // A forked child must not hand out the bytes its parent hands out next.
    ASSERT_EQ(c::freshBytes(12).size(), 12); // the buffer holds more bytes now
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The child starts with a copy of the parent's memory, the partly used buffer included. Unless
    // the fork is noticed, both would hand out the same 12 bytes next.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QByteArray bytes = c::freshBytes(12);
        // The child sends its bytes through the pipe and leaves by _exit, so it runs neither the
        // exit handlers nor the rest of the tests.
        const bool written = ::write(pipeFds[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    const QByteArray parent = c::freshBytes(12);
    char childBytes[12] = {};
    // The parent has closed its own write end, so if the child ends without writing, this returns
    // 0 instead of waiting for ever.
    const ssize_t got = ::read(pipeFds[0], childBytes, sizeof childBytes);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, 12);
    EXPECT_NE(QByteArray(childBytes, 12), parent);
}

TEST(CryptoTest, Base64Rfc4648AndUrlSafe)
{
    EXPECT_EQ(c::base64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(c::base64("fo"), "Zm8=");
    // The bits of fb ff split into 62, 63 and 60. The URL-safe alphabet writes these as "-", "_"
    // and "8", without the padding; the standard one would give "+/8=".
    EXPECT_EQ(c::base64Url(hex("fbff")), "-_8");
    EXPECT_EQ(c::fromBase64Url("-_8"), hex("fbff"));
    EXPECT_EQ(c::fromBase64("Zm8="), QByteArray("fo"));
    EXPECT_FALSE(c::fromBase64("Zm8*"));
    // The same values in the standard alphabet are refused, so the two forms are not mixed.
    EXPECT_FALSE(c::fromBase64Url("+/8"));
}

namespace {

// Runs one of the child tests below as a fresh process: OpenSSL starts only once per process.
void expectChildPasses(const char* test)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NV_CRYPTO_LEAN_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Error output joins the normal output, so a failure message below shows both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
    ASSERT_TRUE(child.waitForFinished(nv::test::patient(60000)));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough, as gtest also ends with 0 when the test was skipped. The
    // code is needed too, because the exit handler below fails only after gtest has printed its
    // result.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The last exit handler: a worker thread of Qt's pools may still be ending
// (its OpenSSL state goes with it) after the pool has let it go.
void exitIfOpenSslWasTornDown()
{
    // After its clean-up OpenSSL cannot be started again and this call returns 0, so the answer
    // tells whether the clean-up has run.
    if (OPENSSL_init_crypto(0, nullptr) != 1) {
        std::fputs("OpenSSL was torn down while the program was still exiting\n", stdout);
        // _exit does not flush stdio, so without this the message could be lost.
        std::fflush(stdout);
        ::_exit(3);
    }
}

} // namespace

TEST(CryptoTest, LeanStartChild)
{
    if (!qEnvironmentVariableIsSet("NV_CRYPTO_LEAN_CHILD"))
        GTEST_SKIP() << "run by StartingWithoutReasonTextsKeepsSealing";
    // Has to come before any other use of OpenSSL in the process, because the first use starts it
    // with its default settings.
    c::startWithoutReasonTexts();
    const QByteArray key(32, '\x07');
    const QByteArray nonce(12, '\x01');
    const auto sealed = c::aesGcmSeal(key, nonce, "hello", "ad");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(c::aesGcmOpen(key, nonce, sealed->ciphertext, sealed->tag, "ad"), QByteArray("hello"));
    EXPECT_EQ(c::hmacSha256("key", "The quick brown fox jumps over the lazy dog").toHex(),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    // Looked up after sealing and hashing, so it also shows that those calls did not load the
    // texts. A null pointer means that OpenSSL has no text for the error.
    EXPECT_EQ(ERR_reason_error_string(ERR_PACK(ERR_LIB_X509, 0, X509_R_CERT_ALREADY_IN_HASH_TABLE)), nullptr)
        << "the reason texts loaded";
}

TEST(CryptoTest, StartingWithoutReasonTextsKeepsSealing)
{
    if (qEnvironmentVariableIsSet("NV_CRYPTO_LEAN_CHILD"))
        GTEST_SKIP();
    expectChildPasses("CryptoTest.LeanStartChild");
}

TEST(CryptoTest, LeanExitChild)
{
    if (!qEnvironmentVariableIsSet("NV_CRYPTO_LEAN_CHILD"))
        GTEST_SKIP() << "run by OpenSslOutlivesTheProgramsExit";
    // Registered first, so it runs after any handler the start registers.
    ASSERT_EQ(std::atexit(exitIfOpenSslWasTornDown), 0);
    c::startWithoutReasonTexts();
    // Passing here settles only half of the test: the handler runs once the program exits, and a
    // torn-down OpenSSL turns the exit code into 3, which the outer test sees.
    EXPECT_EQ(c::randomBytes(16).size(), 16);
}

// OpenSSL's own clean-up at exit freed every thread's state while a pool
// thread was still ending and freeing its own: a double free that aborted
// one launch in about a thousand as it handed its address over and quit.
TEST(CryptoTest, OpenSslOutlivesTheProgramsExit)
{
    if (qEnvironmentVariableIsSet("NV_CRYPTO_LEAN_CHILD"))
        GTEST_SKIP();
    expectChildPasses("CryptoTest.LeanExitChild");
}
