#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Collects the font log lines while a test runs.
struct LogLines {
    static inline QStringList lines;
    static void handler(QtMsgType, const QMessageLogContext& ctx, const QString& msg)
    {
        if (QByteArray(ctx.category) == "nv.fonts")
            lines.append(msg);
    }
    QtMessageHandler previous;
    LogLines()
    {
        lines.clear();
        previous = qInstallMessageHandler(handler);
    }
    ~LogLines() { qInstallMessageHandler(previous); }
};

QString shippedResources()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

bool fontsFetched()
{
    return QFile::exists(shippedResources() + QStringLiteral("/FontsV3/fonts.json"));
}

void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class FontRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        NVFonts::resetForTests();
        QuobiFonts::resetForTests();
        FontFaces::shared().resetForTests();
    }
    void TearDown() override
    {
        FontFolders::setResourcesForTests({});
        NVFonts::resetForTests();
        QuobiFonts::resetForTests();
    }
};

} // namespace

TEST(OpenTypeNameTest, ReadsRecordsAndSurvivesBrokenTables)
{
    // A table with one Windows record (id 6, "Ab") and one Mac record (id 1, "Fam").
    QByteArray t;
    auto u16 = [&t](int v) { t.append(char(v >> 8)).append(char(v & 0xFF)); };
    u16(0); u16(2); u16(6 + 2 * 12);
    u16(3); u16(1); u16(0x409); u16(6); u16(4); u16(0);
    u16(1); u16(0); u16(0); u16(1); u16(3); u16(4);
    t.append(QByteArray("\0A\0b", 4)).append("Fam");
    EXPECT_EQ(openTypeName(t, 6), "Ab");
    EXPECT_EQ(openTypeName(t, 1), "Fam");
    EXPECT_EQ(openTypeName(t, 4), "");
    // Records pointing past the end, a count larger than the table, no table.
    EXPECT_EQ(openTypeName(t.left(t.size() - 2), 1), "");
    EXPECT_EQ(openTypeName(t.left(20), 6), "");
    EXPECT_EQ(openTypeName({}, 6), "");
}

TEST_F(FontRegistration, EveryShippedFaceIsFoundByItsFamily)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    LogLines log;
    const QMap<QString, bool> product = NVFonts::registerFonts();
    const QMap<QString, bool> mascot = QuobiFonts::registerFonts();
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();

    ASSERT_EQ(product.keys().size(), 9);
    ASSERT_EQ(mascot.keys().size(), 12);
    QMap<QString, bool> all = product;
    all.insert(mascot);
    const QStringList families = QFontDatabase::families();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        EXPECT_TRUE(it.value()) << it.key().toStdString();
        const auto face = FontFaces::shared().face(it.key());
        ASSERT_TRUE(face) << it.key().toStdString();
        EXPECT_TRUE(families.contains(face->family)) << face->family.toStdString();
        // The font handed to views reaches the very same face.
        const QFont font = FontFaces::shared().font(it.key(), 400, 16);
        EXPECT_EQ(openTypeName(QRawFont::fromFont(font).fontTable("name"), 6), face->postscript)
            << it.key().toStdString();
    }
}

TEST_F(FontRegistration, RegistersOncePerProcess)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    const auto first = QuobiFonts::registerFonts();
    // A second call must not even look at the folder again.
    FontFolders::setResourcesForTests(QStringLiteral("/nonexistent"));
    LogLines log;
    EXPECT_EQ(QuobiFonts::registerFonts(), first);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_TRUE(QuobiFonts::registered());
}

TEST_F(FontRegistration, MissingFilesAndFacesAreLoggedAndNeverFatal)
{
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    write(dir.filePath("FontsV3/fonts.json"),
          R"({"fonts":[{"file":"Nowhere-Regular.ttf"},{"name":"no file member"},{"file":"../../etc/passwd"}]})");
    write(dir.filePath("FontsV3/Broken.ttf"), "not a font");
    LogLines log;
    const auto status = QuobiFonts::registerFonts();
    EXPECT_EQ(QuobiFonts::listedFiles(), QStringList{"Nowhere-Regular.ttf"});
    EXPECT_TRUE(log.lines.contains(
        "Norvale fonts v3: Nowhere-Regular.ttf is missing from the app bundle (scripts/setup.sh fetches "
        "the fonts and the build copies them beside the program)"));
    EXPECT_EQ(status.size(), 12);
    // A face of a missing file is not faked by a substitute the system picks.
    EXPECT_FALSE(status.value("Fredoka-Bold"));
    EXPECT_TRUE(log.lines.contains(
        "Norvale fonts v3: face Fredoka-Bold is not available; text falls back to the system font"));
}

TEST_F(FontRegistration, AFileThatIsNoFontIsReportedAndTheOthersStillRegister)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    write(dir.filePath("FontsV3/fonts.json"),
          R"({"fonts":[{"file":"Broken.ttf"},{"file":"Hind-Bold.ttf","face":"Hind-Bold"}]})");
    write(dir.filePath("FontsV3/Broken.ttf"), "not a font");
    QFile::copy(shippedResources() + "/FontsV3/Hind-Bold.ttf", dir.filePath("FontsV3/Hind-Bold.ttf"));
    LogLines log;
    const auto status = QuobiFonts::registerFonts();
    EXPECT_TRUE(log.lines.contains("Norvale fonts v3: could not register Broken.ttf (not a font file)"))
        << log.lines.join('\n').toStdString();
    EXPECT_TRUE(status.value("Hind-Bold"));
    EXPECT_FALSE(status.value("Hind-Regular"));
}

TEST_F(FontRegistration, ManifestShapes)
{
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    struct Case {
        const char* json;
        QStringList files;
    } cases[] = {
        {R"({"fonts":[{"file":"A.ttf"},{"other":1},{"file":"B.ttf","extra":true}]})", {"A.ttf", "B.ttf"}},
        {R"({"fonts":[{"file":"A.ttf"},"B.ttf"]})", {}},
        {R"({"fonts":{"file":"A.ttf"}})", {}},
        {R"([{"file":"A.ttf"}])", {}},
        {R"({"fonts":[{"file":5},{"file":"C.ttf"}]})", {"C.ttf"}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        write(dir.filePath("FontsV3/fonts.json"), c.json);
        EXPECT_EQ(QuobiFonts::listedFiles(), c.files) << c.json;
    }
}

TEST_F(FontRegistration, MascotFolderPrefersItsOwnFolder)
{
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    EXPECT_EQ(QuobiFonts::directory(), dir.filePath("FontsV3"));
    QDir().mkpath(dir.filePath("Fonts/FontsV3"));
    EXPECT_EQ(QuobiFonts::directory(), dir.filePath("Fonts/FontsV3"));
    QDir().mkpath(dir.filePath("FontsV3"));
    EXPECT_EQ(QuobiFonts::directory(), dir.filePath("FontsV3"));
}

TEST_F(FontRegistration, NoticesReadEachFamily)
{
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    write(dir.filePath("Fonts/fonts.json"), R"({"families":[
        {"family":"Inter","version":"3.019","licence":"OFL","licence_file":"Inter-LICENCE.txt",
         "copyright":"(c) Inter","source":"Debian"},
        {"version":"no family"},
        {"family":"Hind","licence":5},
        {"family":"Sneaky","licence_file":"../fonts.json"}]})");
    write(dir.filePath("Fonts/Inter-LICENCE.txt"), "Open Font License text");
    const QList<NVFonts::Notice> notices = NVFonts::notices();
    ASSERT_EQ(notices.size(), 3);
    EXPECT_EQ(notices[0], (NVFonts::Notice{"Inter", "3.019", "OFL", "(c) Inter", "Debian", "Open Font License text"}));
    EXPECT_EQ(notices[1], (NVFonts::Notice{"Hind", "", "", "", "", ""}));
    EXPECT_EQ(notices[2].licenceText, "");

    write(dir.filePath("Fonts/fonts.json"), R"({"families":[{"family":"Inter"}, 3]})");
    EXPECT_TRUE(NVFonts::notices().isEmpty());
}

TEST_F(FontRegistration, ShippedNoticesCoverEveryFamilyWithItsLicence)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    QStringList families;
    for (const NVFonts::Notice& n : NVFonts::notices()) {
        families.append(n.family);
        EXPECT_TRUE(n.licenceText.contains("Open Font License")) << n.family.toStdString();
        EXPECT_FALSE(n.copyright.isEmpty()) << n.family.toStdString();
    }
    EXPECT_EQ(families, (QStringList{"Noto Serif Display", "Inter", "IBM Plex Mono", "Fredoka", "Baloo 2",
                                     "Nunito", "Hind"}));
}
