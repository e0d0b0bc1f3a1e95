// Trusting the engine's authority: the real root script through the fake
// runner, a stand-in system store, and the real openssl and certutil tools.
#include "core/install/EngineCertificate.h"

#include "ScriptPlaces.h"
#include "core/install/AdminRun.h"
#include "platform/ProcessRunner.h"
#include "support/FakeAdminRunner.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace nv;

namespace {

// Has Engine::trustCertificate install a freshly made authority and checks the outcome with
// certificateTrusted, file modes and real tools. The fixture builds an engine folder, a
// certificate and a setup whose update command copies the anchor file into the bundle that the
// check's environment names. Tests then alter the setup, the certificate file or the runner, and
// compare the message, the pauses and the number of administrator requests. All of it needs root
// and is skipped otherwise.
void setMode(const QString& path, mode_t m) { ::chmod(QFile::encodeName(path).constData(), m); }

class EngineCertificateTest : public ::testing::Test {
protected:
    test::ScriptPlaces places;
    test::FakeAdminRunner runner;
    Engine::TrustSetup setup;
    int sleeps = 0;

    void SetUp() override
    {
        if (!test::ScriptPlaces::asRoot())
            GTEST_SKIP() << "the authority file must be root's";
        AdminRun::setPlaces(AdminRun::Places{places.logDir(), places.privateBase(), true});
        const QString engine = places.dir().filePath("engine");
        QDir().mkpath(engine + "/mitmproxy");
        // The key is written outside the engine folder and the certificate inside it, so the
        // engine folder holds only the public half. The pair is made anew for each test and is
        // valid for two days.
        platform::ProcessRequest make;
        make.program = "openssl";
        make.arguments = {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                          "-keyout", places.dir().filePath("key.pem"), "-out", engine + "/mitmproxy/mitmproxy-ca-cert.pem",
                          "-days", "2", "-subj", "/CN=Engine test CA"};
        ASSERT_TRUE(platform::QProcessRunner().run(make).succeeded());
        // Modes are set outright because the umask affects what mkpath and openssl leave behind. A
        // group-writable certificate is refused further down, so the good case must not start as
        // one.
        setMode(engine, 0755);
        setMode(engine + "/mitmproxy", 0755);
        setMode(engine + "/mitmproxy/mitmproxy-ca-cert.pem", 0644);

        // The system store stands in as one bundle file that openssl is pointed at.
        const QString bundle = places.dir().write("store/bundle.pem", "");
        // An empty folder for SSL_CERT_DIR keeps openssl away from the computer's own certificate
        // directory, which it would still search if only the bundle file were replaced.
        QDir().mkpath(places.dir().filePath("store/none"));
        setup.certificate = engine + "/mitmproxy/mitmproxy-ca-cert.pem";
        setup.engineDir = engine;
        setup.anchorFile = places.dir().filePath("anchors/norvale-engine.crt");
        // The paths are quoted because this string runs as shell text. The copy leaves the bundle
        // holding exactly the anchor file, so trust can show up only after the update ran.
        setup.updateCommand = "/bin/cp " + AdminRun::quoted(setup.anchorFile) + " " + AdminRun::quoted(bundle);
        setup.verifyEnvironment.insert("SSL_CERT_FILE", bundle);
        setup.verifyEnvironment.insert("SSL_CERT_DIR", places.dir().filePath("store/none"));
        setup.sleep = [this](int) { ++sleeps; };
    }
    void TearDown() override { AdminRun::setPlaces(std::nullopt); }
};

} // namespace

TEST_F(EngineCertificateTest, TrustsTheAuthorityInTheSystemStore)
{
    // The bundle is still empty here, which proves that the later positive answer comes from the
    // installation.
    EXPECT_FALSE(Engine::certificateTrusted(setup));
    const EngineResult r = Engine::trustCertificate(setup);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.output, "Certificate trusted ✔\nBrowsers with their own certificate store were not updated "
                        "(certutil is not installed).");
    // The first check after the update already succeeds, so there is nothing to wait for.
    EXPECT_EQ(sleeps, 0);
    EXPECT_TRUE(Engine::certificateTrusted(setup));
    // Root installed the certificate alone, readable by everyone.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(setup.anchorFile).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_FALSE(places.dir().read("anchors/norvale-engine.crt").contains("KEY"));
}

TEST_F(EngineCertificateTest, AddsItToTheUsersNssDatabaseWhenCertutilIsThere)
{
    setup.certutil = QStandardPaths::findExecutable("certutil");
    if (setup.certutil.isEmpty())
        GTEST_SKIP() << "certutil (libnss3-tools) is not installed";
    // Nothing in the test creates this folder, so the call has to set up the database as well as
    // add the certificate. The listing below then finds it by nickname.
    setup.nssDatabase = places.dir().filePath("home/.pki/nssdb");
    const EngineResult r = Engine::trustCertificate(setup);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.output, "Certificate trusted ✔");
    platform::ProcessRequest list;
    list.program = setup.certutil;
    list.arguments = {"-L", "-d", "sql:" + setup.nssDatabase, "-n", "Norvale engine CA"};
    EXPECT_TRUE(platform::QProcessRunner().run(list).succeeded());
}

TEST_F(EngineCertificateTest, SaysTheCheckIsPendingWhenTheStoreHasNotCaughtUp)
{
    setup.updateCommand = "true"; // the system took the file but nothing sees it yet
    const EngineResult r = Engine::trustCertificate(setup);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.output.startsWith("Certificate trusted ✔ (verification may take a moment)"));
    // With the bundle still empty each check fails, and the call gives up after 8 counted pauses.
    // It still reports success, because the root step itself worked.
    EXPECT_EQ(sleeps, 8);
}

TEST_F(EngineCertificateTest, ReportsEachFailure)
{
    // The command's error output becomes the reason given after the colon.
    setup.updateCommand = "echo 'store is read-only' >&2; exit 4";
    EngineResult r = Engine::trustCertificate(setup);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "Could not set trust: store is read-only");

    runner.setMode(test::FakeAdminRunner::Mode::Cancel);
    r = Engine::trustCertificate(setup);
    EXPECT_EQ(r.output, "Trust was not granted (dialog cancelled).");
    runner.setMode(test::FakeAdminRunner::Mode::Run);

    // Taken before the bad files below and compared again at the end: each of them must be turned
    // down without another administrator request.
    const int runs = runner.texts().size();
    setMode(setup.certificate, 0664);
    r = Engine::trustCertificate(setup);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.output.startsWith("The certificate file is not the engine's own (")) << r.output.toStdString();
    EXPECT_EQ(runner.texts().size(), runs);
    setMode(setup.certificate, 0644);

    QFile::remove(setup.certificate);
    // The old file is removed first because a link cannot be made over an existing name. A
    // symbolic link gets the same refusal as the group-writable file.
    QFile::link(places.dir().filePath("key.pem"), setup.certificate);
    EXPECT_TRUE(Engine::trustCertificate(setup).output.startsWith("The certificate file is not the engine's own ("));
    QFile::remove(setup.certificate);

    EXPECT_EQ(Engine::trustCertificate(setup).output, "Certificate file not found — run Install first.");
    EXPECT_FALSE(Engine::certificateTrusted(setup));
    // The PEM frame is present but empty, and the mode is a good one, so the file passes the
    // ownership check and fails only when it is read.
    places.dir().write("engine/mitmproxy/mitmproxy-ca-cert.pem", "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n");
    setMode(setup.certificate, 0644);
    EXPECT_EQ(Engine::trustCertificate(setup).output, "Could not read the certificate file.");
    EXPECT_EQ(runner.texts().size(), runs);
}
