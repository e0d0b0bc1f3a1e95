// Reading the engine's certificate authority file and checking who may change it.
#include "core/install/CertificateFile.h"

#include "platform/ProcessRunner.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace nv;

namespace {

// A fresh self-signed authority made with the openssl tool.
QByteArray makeCa(const test::TempDir& dir)
{
    // -nodes leaves the key unencrypted, so openssl does not stop to ask for a passphrase. The key
    // is written beside the certificate, where a test can read it too.
    platform::ProcessRequest request;
    request.program = "openssl";
    request.arguments = {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                         "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("ca.pem"), "-days", "2",
                         "-subj", "/CN=Norvale test CA"};
    EXPECT_TRUE(platform::QProcessRunner().run(request).succeeded());
    return dir.read("ca.pem");
}

// chmod sets exactly the mode given, whatever the umask was when the file was made.
void mode(const QString& path, mode_t m) { ::chmod(QFile::encodeName(path).constData(), m); }

} // namespace

TEST(CertificateFileTest, ReadsOneCertificateOutOfPem)
{
    test::TempDir dir;
    const QByteArray pem = makeCa(dir);
    const auto der = CertificateFile::certificateDer(pem);
    ASSERT_TRUE(der.has_value());
    // The way back from DER must give the same bytes openssl wrote, line breaks included.
    EXPECT_EQ(CertificateFile::pemOf(*der), pem);
    // A key stored beside it never travels on.
    EXPECT_FALSE(CertificateFile::pemOf(*CertificateFile::certificateDer(pem + dir.read("key.pem"))).contains("KEY"));

    EXPECT_EQ(CertificateFile::certificateDer("-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n"), std::nullopt);
    EXPECT_EQ(CertificateFile::certificateDer("-----BEGIN CERTIFICATE-----\nnot base64!\n-----END CERTIFICATE-----\n"),
              std::nullopt);
    // Well-formed base64 is not enough; the bytes must also parse as a certificate.
    EXPECT_EQ(CertificateFile::certificateDer("-----BEGIN CERTIFICATE-----\naGVsbG8=\n-----END CERTIFICATE-----\n"),
              std::nullopt);
}

TEST(CertificateFileTest, RefusesAFileOthersCouldChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root-owned files need root";
    test::TempDir dir;
    // The check covers the file, the folders above it and this top folder itself. Each step below
    // spoils one thing and sets it right again, so a refusal has one cause.
    const QString top = dir.filePath("norvale");
    const QString ca = dir.write("norvale/mitmproxy/mitmproxy-ca-cert.pem", "pem");
    mode(top, 0755);
    mode(top + "/mitmproxy", 0755);
    mode(ca, 0644);
    // The sound state first; without it the refusals below could all come from something else.
    EXPECT_EQ(CertificateFile::ownershipProblem(ca, top), std::nullopt);

    // Writable by the group, and in the next step by everyone else.
    mode(ca, 0664);
    EXPECT_TRUE(CertificateFile::ownershipProblem(ca, top).has_value());
    mode(ca, 0646);
    EXPECT_TRUE(CertificateFile::ownershipProblem(ca, top).has_value());
    mode(ca, 0644);
    // Whoever can write to the folder can put another file in place of this one, even if the file
    // itself is closed to them.
    mode(top + "/mitmproxy", 0775);
    EXPECT_TRUE(CertificateFile::ownershipProblem(ca, top).has_value());
    mode(top + "/mitmproxy", 0755);
    mode(top, 0757);
    EXPECT_TRUE(CertificateFile::ownershipProblem(ca, top).has_value());
    mode(top, 0755);

    // The mode is back at 0644, so the owner alone is the reason. The assertion makes sure the
    // owner really changed.
    ASSERT_EQ(::chown(QFile::encodeName(ca).constData(), 1000, 0), 0);
    EXPECT_TRUE(CertificateFile::ownershipProblem(ca, top).has_value());
    ASSERT_EQ(::chown(QFile::encodeName(ca).constData(), 0, 0), 0);

    // The link leads to the sound file, so it is refused for being a link.
    const QString linked = top + "/mitmproxy/linked.pem";
    QFile::link(ca, linked);
    EXPECT_TRUE(CertificateFile::ownershipProblem(linked, top).has_value());
    // A linked folder on the way counts as much as a linked file.
    QFile::link(top + "/mitmproxy", top + "/via");
    EXPECT_TRUE(CertificateFile::ownershipProblem(top + "/via/mitmproxy-ca-cert.pem", top).has_value());
    // A path outside the top folder is a problem in itself, whether the file or the top folder is
    // the wrong one.
    EXPECT_TRUE(CertificateFile::ownershipProblem(dir.filePath("elsewhere.pem"), top).has_value());
    EXPECT_TRUE(CertificateFile::ownershipProblem(ca, dir.filePath("other")).has_value());
}
