/*
 * Registers the product's and the mascot's font files with Qt and checks that each face can be
 * reached by its name, that bad files are logged and passed over, and that faces wait for the
 * first text that needs them. Registering makes a face usable; testing it comes later and fills
 * the status maps. The registered state is shared by the process, so the fixture resets it around
 * each test. Tests that need the real fonts skip themselves when the fonts have not been fetched.
 */
#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiFonts.h"
#include "gui/design/QuobiTextStyle.h"
#include "support/ProcessMappings.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"
#include "support/WithoutFileRights.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QVBoxLayout>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace nv;

namespace {

// Collects the font log lines while a test runs.
struct LogLines {
    // Qt takes a plain function as its message handler, which cannot carry an object, so the lines
    // have to be static. For that reason only one LogLines should be alive at a time.
    static inline QStringList lines;
    static void handler(QtMsgType, const QMessageLogContext& ctx, const QString& msg)
    {
        // Messages of other categories are dropped and not passed on, so they do not appear in the
        // output while a LogLines is alive.
        if (QByteArray(ctx.category) == "nv.fonts")
            lines.append(msg);
    }
    QtMessageHandler previous;
    LogLines()
    {
        // Cleared before the handler goes in, so lines collected by an earlier test do not count
        // for this one.
        lines.clear();
        previous = qInstallMessageHandler(handler);
    }
    // The earlier handler is put back even when an ASSERT leaves the test early.
    ~LogLines() { qInstallMessageHandler(previous); }
};

QString shippedResources()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

// The list stands for the whole set of fonts: when it is there, the tests expect the files it
// names to be there too.
bool fontsFetched()
{
    return QFile::exists(shippedResources() + QStringLiteral("/FontsV3/fonts.json"));
}

// Creates the folders on the way and replaces what the file held. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A font folder's list as scripts/fonts.py writes it at set-up: the shipped
// list's files and asked faces, with what the script reads of each file.
QJsonArray describedList(const QString& folder)
{
    // Each failure on the way, from a missing list to a script that ends with an error, gives an
    // empty array. The callers check the number of entries before they use it.
    const auto shipped = FontFolders::readList(folder);
    if (!shipped)
        return {};
    QStringList paths;
    // The script is given paths only and cannot know which face was asked of a file, so the faces
    // are kept by file name and put back into its output below.
    QHash<QString, QString> faceOf;
    for (const FontFile& f : FontFolders::listedFiles(*shipped)) {
        paths.append(folder + u'/' + f.name);
        faceOf.insert(f.name, f.face);
    }
    QProcess script;
    script.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{nv::TestFolders::source(QStringLiteral("scripts/fonts.py")), QStringLiteral("--describe")} + paths);
    // A run that does not finish in time counts as a failure; the exit code is looked at only once
    // the script has ended.
    if (!script.waitForFinished(nv::test::patient(60000)) || script.exitCode() != 0)
        return {};
    QJsonArray list;
    for (const QJsonValue& v : QJsonDocument::fromJson(script.readAllStandardOutput()).array()) {
        QJsonObject o = v.toObject();
        o.insert(QStringLiteral("face"), faceOf.value(o.value(QStringLiteral("file")).toString()));
        list.append(o);
    }
    return list;
}

// The same list with each face's record left out, as lists were before.
QJsonArray withoutRecords(const QJsonArray& list)
{
    // Only the file name and the asked face are kept, so whoever reads such a list must open the
    // files to learn the rest.
    QJsonArray bare;
    for (const QJsonValue& v : list)
        bare.append(QJsonObject{{"file", v.toObject().value("file")}, {"face", v.toObject().value("face")}});
    return bare;
}

void writeList(const QString& folder, const QJsonArray& fonts)
{
    write(folder + QStringLiteral("/fonts.json"), QJsonDocument(QJsonObject{{"fonts", fonts}}).toJson());
}

// Copies a shipped font folder's files (not its list) into `to`.
void copyFonts(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    // QFile::copy() does not replace a file that exists already, so the target is expected to be a
    // new folder.
    for (const QString& name : QDir(from).entryList({"*.ttf", "*.otf"}, QDir::Files))
        QFile::copy(from + u'/' + name, to + u'/' + name);
}

// The font a view was handed for `name` reaches that registered face.
::testing::AssertionResult reachesFace(const QFont& font, const QString& name)
{
    // Two steps, because a matching family name proves little: Qt may still settle on another face
    // of it. Name 6 of an OpenType font is its PostScript name, and it is read here from the font
    // that was actually loaded.
    const auto face = FontFaces::shared().face(name);
    if (!face)
        return ::testing::AssertionFailure() << name.toStdString() << " is not registered";
    if (font.family() != face->family)
        return ::testing::AssertionFailure() << "family " << font.family().toStdString() << ", not "
                                             << face->family.toStdString();
    const QString postscript = openTypeName(QRawFont::fromFont(font).fontTable("name"), 6);
    if (postscript != face->postscript)
        return ::testing::AssertionFailure() << "face " << postscript.toStdString() << ", not "
                                             << face->postscript.toStdString();
    return ::testing::AssertionSuccess();
}

// The families Qt registers as application fonts from this point on.
class RegisteredFamilies {
public:
    // The ids present now are remembered and since() reports only what was added later, so the
    // place where an object is created decides what it counts.
    RegisteredFamilies() : m_before(ids()) {}
    // The first word of each ("Hind" for "Hind SemiBold").
    QSet<QString> since() const
    {
        // "Hind" and "Hind SemiBold" both end as "Hind" in the set, so the number of styles
        // registered does not matter.
        QSet<QString> families;
        for (int id : ids() - m_before)
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                families.insert(family.section(u' ', 0, 0));
        return families;
    }

private:
    // Qt numbers the registered files from 0.
    static QSet<int> ids()
    {
        QSet<int> held;
        // Qt gives an empty list of families for an id it does not know, so gaps in the numbering
        // are simply passed over.
        for (int id = 0; id < 500; ++id)
            if (!QFontDatabase::applicationFontFamilies(id).isEmpty())
                held.insert(id);
        return held;
    }
    QSet<int> m_before;
};

// The mascot faces of the given families, as the test lists them.
QStringList facesOf(const QStringList& families)
{
    QStringList faces;
    for (const QString& face : QuobiFonts::faces())
        for (const QString& family : families)
            if (face.startsWith(family + u'-'))
                faces.append(face);
    // Sorted because the callers compare the result with status().keys(), order included.
    faces.sort();
    return faces;
}

// The faces (PostScript names) a label's text is drawn in.
QSet<QString> facesDrawn(const QLabel* label)
{
    // The text is laid out as a single line in the label's font. Qt starts a new glyph run where
    // the font changes, so a face that steps in for a missing letter appears in the set as well.
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(openTypeName(run.rawFont().fontTable("name"), 6));
    return faces;
}

class FontRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test run earlier in the process may have left a face's test queued for its next turn.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The resets come after the queue has been emptied. The other way round, a test still
        // waiting there would run on the fresh state and leave its results in it.
        NVFonts::resetForTests();
        QuobiFonts::resetForTests();
        FontFaces::shared().resetForTests();
    }
    void TearDown() override
    {
        // The folder is put back before the next test, since the one set here is often a temporary
        // folder that is gone by then.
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
    // Font tables are big-endian, so the high byte goes first: 0x409 is written as 04 09.
    auto u16 = [&t](int v) { t.append(char(v >> 8)).append(char(v & 0xFF)); };
    // The header: format 0, two records, and the strings starting at byte 30, which is 6 for the
    // header and 12 for each record.
    u16(0); u16(2); u16(6 + 2 * 12);
    // Platform, encoding, language, name id, length and offset. This record has 4 bytes at offset
    // 0, and the Mac one below has 3 bytes at offset 4.
    u16(3); u16(1); u16(0x409); u16(6); u16(4); u16(0);
    u16(1); u16(0); u16(0); u16(1); u16(3); u16(4);
    // The length is given because the text begins with a zero byte, where a plain C string would
    // end. The Windows name takes two bytes per letter and the Mac name one.
    t.append(QByteArray("\0A\0b", 4)).append("Fam");
    EXPECT_EQ(openTypeName(t, 6), "Ab");
    EXPECT_EQ(openTypeName(t, 1), "Fam");
    EXPECT_EQ(openTypeName(t, 4), "");
    // Records pointing past the end, a count larger than the table, no table.
    EXPECT_EQ(openTypeName(t.left(t.size() - 2), 1), "");
    // Twenty bytes hold the header, the first record up to byte 18 and two bytes of the second,
    // while the count still says two.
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
    // Faults are reported through the log, so a quiet log is part of the result and not merely
    // tidy.
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();

    ASSERT_EQ(product.keys().size(), 9);
    ASSERT_EQ(mascot.keys().size(), 12);
    QMap<QString, bool> all = product;
    // The two sets have no name in common, so the loop below goes through all 21 faces.
    all.insert(mascot);
    const QStringList families = QFontDatabase::families();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        EXPECT_TRUE(it.value()) << it.key().toStdString();
        const auto face = FontFaces::shared().face(it.key());
        ASSERT_TRUE(face) << it.key().toStdString();
        EXPECT_TRUE(families.contains(face->family)) << face->family.toStdString();
        // The font handed to views reaches the very same face.
        const QFont font = FontFaces::shared().font(it.key(), 400, 16);
        // Comparing the name inside the loaded font shows that Qt did not quietly choose a
        // neighbouring weight or a substitute.
        EXPECT_EQ(openTypeName(QRawFont::fromFont(font).fontTable("name"), 6), face->postscript)
            << it.key().toStdString();
    }
}

// Testing opens every face, most of them drawn nowhere yet; none of them
// stays open, its file mapped, once the test is over.
TEST_F(FontRegistration, TestingTheFacesLeavesNoneOfThemOpen)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    // Text an earlier test of the process drew keeps its faces open; only what testing opened counts.
    const std::optional<QByteArray> before = test::processMappings();
    ASSERT_TRUE(before);
    const QMap<QString, bool> product = NVFonts::registerFonts();
    ASSERT_FALSE(product.isEmpty());
    // Taken straight after registering. A font made for a view in between would map its file and
    // be blamed on the testing.
    const std::optional<QByteArray> mapped = test::processMappings();
    ASSERT_TRUE(mapped);
    for (auto it = product.cbegin(); it != product.cend(); ++it) {
        EXPECT_TRUE(it.value()) << it.key().toStdString();
        const auto face = FontFaces::shared().face(it.key());
        ASSERT_TRUE(face) << it.key().toStdString();
        // The mappings name the real file, so links on the way to it are resolved before the path
        // is searched for.
        const QByteArray file = QFileInfo(face->file).canonicalFilePath().toUtf8();
        EXPECT_FALSE(mapped->contains(file) && !before->contains(file)) << file.toStdString();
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
    // With the folder gone, a second real run would log missing files and return other values; the
    // same map and a quiet log show that the first result was reused.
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
    // Of the three entries only the first is kept: the second has no file name, and the third is a
    // path leading out of the folder instead of a plain name.
    EXPECT_EQ(QuobiFonts::listedFiles(), QStringList{"Nowhere-Regular.ttf"});
    EXPECT_TRUE(log.lines.contains(
        "Norvale fonts v3: Nowhere-Regular.ttf is missing from the app bundle (scripts/setup.sh fetches "
        "the fonts and the build copies them beside the program)"));
    // The map has an entry for each of the mascot's faces whether it was found or not, so a
    // missing face reads as false and not as absent.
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
    // The good file is listed after the broken one, so its face can be available only if
    // registering goes on past the failure.
    QFile::copy(shippedResources() + "/FontsV3/Hind-Bold.ttf", dir.filePath("FontsV3/Hind-Bold.ttf"));
    LogLines log;
    const auto status = QuobiFonts::registerFonts();
    EXPECT_TRUE(log.lines.contains("Norvale fonts v3: could not register Broken.ttf (not a font file)"))
        << log.lines.join('\n').toStdString();
    EXPECT_TRUE(status.value("Hind-Bold"));
    // A face that no listed file provides stays unavailable, even though another weight of the
    // same family was registered.
    EXPECT_FALSE(status.value("Hind-Regular"));
}

// A face file the list describes but that cannot be read, and a FIFO or a
// folder in a face file's place: the log names what stands in the way, not
// a file that is no font nor one that is missing.
TEST_F(FontRegistration, AFaceFileThatCannotBeReadIsLoggedWithItsReason)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    const QString folder = dir.filePath("FontsV3");
    ASSERT_TRUE(QDir().mkpath(folder + "/Folder.ttf"));
    ASSERT_TRUE(QFile::copy(shippedResources() + "/FontsV3/Hind-Bold.ttf", folder + "/Unreadable.ttf"));
    // Opening a FIFO to read waits until something writes to it. If the kind of file were not
    // looked at first, this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/Fifo.ttf").constData(), 0600), 0);
    // An empty set of permissions is mode 000, which an ordinary user cannot read.
    ASSERT_TRUE(QFile::setPermissions(folder + "/Unreadable.ttf", {}));
    // The true size goes into the record so that it agrees with the file. A record of another size
    // is passed over, as AnOutdatedOrMissingListFallsBackToTheFile shows.
    const qint64 size = QFileInfo(folder + "/Unreadable.ttf").size();
    const auto described = [&](const char* file, qint64 bytes) {
        return QJsonObject{{"file", file},   {"face", "Hind-Bold"}, {"postscript", "Hind-Bold"}, {"weight", 700},
                           {"width", 5},     {"italic", false},     {"bytes", double(bytes)}};
    };
    writeList(folder, {described("Unreadable.ttf", size), described("Fifo.ttf", 0), described("Folder.ttf", 4096),
                       QJsonObject{{"file", "Nowhere.ttf"}}});
    LogLines log;
    {
        // As an ordinary user reads, so a file of mode 000 cannot be.
        const test::WithoutFileRights rights;
        // Only the registering runs with fewer rights; the scope ends straight after it.
        QuobiFonts::registerFonts();
    }
    const QString said = log.lines.join('\n');
    for (const char* line : {"could not register Unreadable.ttf (permission denied)",
                             "could not register Fifo.ttf (it is not a regular file)",
                             "could not register Folder.ttf (it is not a regular file)",
                             "Nowhere.ttf is missing from the app bundle"})
        EXPECT_TRUE(said.contains(QLatin1String(line))) << line << "\n" << said.toStdString();
    // The wrong reasons are ruled out as well, since a file could be reported twice, once rightly
    // and once not.
    for (const char* wrong : {"Unreadable.ttf (not a font file)", "Fifo.ttf is missing", "Folder.ttf is missing"})
        EXPECT_FALSE(said.contains(QLatin1String(wrong))) << wrong;
}

TEST_F(FontRegistration, ManifestShapes)
{
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    // Two kinds of fault are told apart. An object without a usable file name is dropped by
    // itself, so A, a stray object and B give A and B. An entry that is no object, or a document
    // of another shape, empties the whole list.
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
    // The same file is written over in each pass, so listedFiles() has to read it anew at every
    // call.
    for (const Case& c : cases) {
        write(dir.filePath("FontsV3/fonts.json"), c.json);
        EXPECT_EQ(QuobiFonts::listedFiles(), c.files) << c.json;
    }
}

TEST_F(FontRegistration, MascotFolderPrefersItsOwnFolder)
{
    test::TempDir dir;
    FontFolders::setResourcesForTests(dir.path());
    // The three steps cover the order of choice: FontsV3 when neither folder exists, the nested
    // one when it is the only one there, and FontsV3 again as soon as both exist.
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
        {"family":"Inter","version":"Version 3.019; ttfautohint (v1.8.3) -l 8","licence":"OFL","licence_file":"Inter-LICENCE.txt",
         "copyright":"(c) Inter","source":"Debian"},
        {"version":"no family"},
        {"family":"Hind","licence":5},
        {"family":"Sneaky","licence_file":"../fonts.json"}]})");
    write(dir.filePath("Fonts/Inter-LICENCE.txt"), "Open Font License text");
    const QList<NVFonts::Notice> notices = NVFonts::notices();
    // Four entries give three notices: the one without a family is left out, while faulty members
    // only leave their own field empty.
    ASSERT_EQ(notices.size(), 3);
    // The version is cut down to its number: "Version 3.019; ttfautohint (v1.8.3) -l 8" becomes
    // "3.019".
    EXPECT_EQ(notices[0], (NVFonts::Notice{"Inter", "3.019", "OFL", "(c) Inter", "Debian", "Open Font License text"}));
    EXPECT_EQ(notices[1], (NVFonts::Notice{"Hind", "", "", "", "", ""}));
    EXPECT_EQ(notices[2].licenceText, "");

    // One entry that is no object discards the whole list, the good Inter entry with it, just as
    // in the font file lists.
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
        // A version number alone, not the font tools' notes that travel with it.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(n.version).hasMatch())
            << n.family.toStdString() << ": " << n.version.toStdString();
    }
    // The lists are compared as a whole, so the order of the families counts, and a family too
    // many fails as well as one missing.
    EXPECT_EQ(families, (QStringList{"Noto Serif Display", "Inter", "IBM Plex Mono", "Fredoka", "Baloo 2",
                                     "Nunito", "Hind"}));
}

TEST_F(FontRegistration, TheSetUpListGivesTheSameFacesAsReadingTheFiles)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    // The script is run on the shipped files here, so the records describe the files as they are
    // and not as some older list gave them.
    const QJsonArray product = describedList(shippedResources() + "/Fonts");
    const QJsonArray mascot = describedList(shippedResources() + "/FontsV3");
    ASSERT_EQ(product.size(), 9) << "scripts/fonts.py --describe failed (python3-fonttools)";
    ASSERT_EQ(mascot.size(), 12);
    test::TempDir dir;
    // Works on copies, because the lists are rewritten below and the shipped folders must stay as
    // they are.
    copyFonts(shippedResources() + "/Fonts", dir.filePath("Fonts"));
    copyFonts(shippedResources() + "/FontsV3", dir.filePath("FontsV3"));
    FontFolders::setResourcesForTests(dir.path());

    // Every face as each way registers it (the file it came from aside).
    const auto registerAll = [&](const QJsonArray& productList, const QJsonArray& mascotList) {
        NVFonts::resetForTests();
        QuobiFonts::resetForTests();
        FontFaces::shared().resetForTests();
        writeList(dir.filePath("Fonts"), productList);
        writeList(dir.filePath("FontsV3"), mascotList);
        QMap<QString, bool> status = NVFonts::registerFonts();
        status.insert(QuobiFonts::registerFonts());
        QMap<QString, RegisteredFace> faces;
        for (auto it = status.cbegin(); it != status.cend(); ++it) {
            EXPECT_TRUE(it.value()) << it.key().toStdString();
            RegisteredFace face = FontFaces::shared().face(it.key()).value_or(RegisteredFace{});
            // The path is cleared so that the comparison covers only what is known about the face
            // itself.
            face.file.clear();
            faces.insert(it.key(), face);
        }
        return faces;
    };
    LogLines log;
    // The first round has no records and must read each file, and the second may take the records
    // at their word. Equal results mean that the script and the program read the fonts alike.
    const auto read = registerAll(withoutRecords(product), withoutRecords(mascot));
    const auto listed = registerAll(product, mascot);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
    // Nine product faces and twelve mascot faces. This also rules out two empty maps being equal.
    EXPECT_EQ(listed.size(), 21);
    EXPECT_EQ(listed, read);

    // Fixed values for a few faces, since both ways could agree and still be wrong. The name asked
    // for need not be the PostScript name: IBMPlexMono-Medm is IBMPlexMono-Medium inside its file.
    // A stretch of 100 is the normal width, and 87 is Qt's semi-condensed.
    struct Expected {
        const char* face;
        const char* postscript;
        int weight;
        bool italic;
        int stretch;
    } table[] = {
        {"NotoSerifDisplay-SemiCondensedLightItalic", "NotoSerifDisplay-SemiCondensedLightItalic", 300, true, 87},
        {"Inter-SemiBold", "Inter-SemiBold", 600, false, 100},
        {"IBMPlexMono-Medm", "IBMPlexMono-Medium", 500, false, 100},
        {"Fredoka-Regular", "FredokaLight-Regular", 400, false, 100},
        {"Hind-Bold", "Hind-Bold", 700, false, 100},
    };
    for (const Expected& e : table) {
        const RegisteredFace face = listed.value(e.face);
        EXPECT_EQ(face.postscript, e.postscript) << e.face;
        EXPECT_EQ(face.weight, e.weight) << e.face;
        EXPECT_EQ(face.italic, e.italic) << e.face;
        EXPECT_EQ(face.stretch, e.stretch) << e.face;
        EXPECT_FALSE(face.family.isEmpty()) << e.face;
    }
}

TEST_F(FontRegistration, AnOutdatedOrMissingListFallsBackToTheFile)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    const QJsonArray product = describedList(shippedResources() + "/Fonts");
    ASSERT_EQ(product.size(), 9) << "scripts/fonts.py --describe failed (python3-fonttools)";
    test::TempDir dir;
    copyFonts(shippedResources() + "/Fonts", dir.filePath("Fonts"));
    FontFolders::setResourcesForTests(dir.path());

    // Inter SemiBold's record bent into another face's.
    const auto bent = [&](qint64 bytesDelta) {
        QJsonArray list = product;
        for (qsizetype i = 0; i < list.size(); ++i) {
            QJsonObject o = list[i].toObject();
            if (o.value("file") != "Inter-SemiBold.otf")
                continue;
            o.insert("postscript", "Inter-Thin");
            o.insert("weight", 100);
            o.insert("italic", true);
            o.insert("bytes", o.value("bytes").toInteger() + bytesDelta);
            // toObject() returned a copy, so the changed record has to be put back into the array.
            list[i] = o;
        }
        return list;
    };
    // The log speaks up in one case only. A record whose size is one byte off is passed over
    // quietly, but one of the right size with the wrong facts is contradicted by the file and
    // reported.
    struct Case {
        const char* what;
        std::optional<QJsonArray> list; // none: no list at all
        bool toldOutdated;
    } cases[] = {
        {"a list from before the records", withoutRecords(product), false},
        {"a record of another size", bent(1), false},
        {"a wrong record of the same size", bent(0), true},
        {"no list", std::nullopt, false},
    };
    for (const Case& c : cases) {
        NVFonts::resetForTests();
        FontFaces::shared().resetForTests();
        // Removed in each pass, or the case without a list would find the list of the case before
        // it.
        QFile::remove(dir.filePath("Fonts/fonts.json"));
        if (c.list)
            writeList(dir.filePath("Fonts"), *c.list);
        LogLines log;
        const auto status = NVFonts::registerFonts();
        EXPECT_TRUE(status.value("Inter-SemiBold")) << c.what;
        const auto face = FontFaces::shared().face("Inter-SemiBold");
        ASSERT_TRUE(face) << c.what;
        EXPECT_EQ(face->postscript, "Inter-SemiBold") << c.what;
        EXPECT_EQ(face->weight, 600) << c.what;
        EXPECT_FALSE(face->italic) << c.what;
        // Comparing with the expected flag checks both ways: the message must be there for the
        // wrong record and must be absent in the other three cases.
        EXPECT_EQ(log.lines.contains("Norvale fonts: the font list is out of date for Inter-SemiBold.otf; using what "
                                     "the file holds"),
                  c.toldOutdated)
            << c.what << "\n" << log.lines.join('\n').toStdString();
    }
}

TEST_F(FontRegistration, MascotFacesWaitForTheirFirstTextInTheirScript)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    // This only arranges for the faces to be brought in later. The product's faces are then
    // registered outright, to show that doing so does not set off the mascot's.
    QuobiFonts::registerOnFirstUse();
    NVFonts::registerFonts();
    EXPECT_FALSE(FontFaces::shared().face("FredokaLight-Bold")) << "the product's faces brought the mascot's";

    // The first Latin text registers the Latin faces before it is laid out, and only those.
    const RegisteredFamilies latin;
    // Asking for the font is what registers the files, so the face must be reachable as soon as
    // font() returns, without a turn of the event loop.
    ASSERT_TRUE(reachesFace(FontFaces::shared().font("Fredoka-Bold", 700, 16), "Fredoka-Bold"));
    EXPECT_EQ(latin.since(), (QSet<QString>{"Fredoka", "Nunito"}));

    // Its faces are tested on the turn after.
    EXPECT_FALSE(QuobiFonts::registered());
    // The loop ends as soon as the test has run and gives up after ten turns, so a test that never
    // comes fails the check below instead of hanging.
    for (int i = 0; i < 10 && !QuobiFonts::registered(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(QuobiFonts::registered());
    // The status lists only the faces that have been tested; the Devanagari ones are not in it
    // yet, not even as false.
    EXPECT_EQ(QuobiFonts::status().keys(), facesOf({"Fredoka", "Nunito"}));

    // A Devanagari text brings Baloo 2 and Hind, drawn at once and tested on the turn after.
    const RegisteredFamilies devanagari;
    ASSERT_TRUE(reachesFace(FontFaces::shared().font("Hind-SemiBold", 600, 16), "Hind-SemiBold"));
    EXPECT_EQ(devanagari.since(), (QSet<QString>{"Baloo", "Hind"}));
    // registered() is true already from the Latin faces, so the number of entries is watched
    // instead until it reaches twelve.
    for (int i = 0; i < 10 && QuobiFonts::status().size() < 12; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(QuobiFonts::status().keys().size(), 12);
    for (bool available : QuobiFonts::status())
        EXPECT_TRUE(available);
}

TEST_F(FontRegistration, ProductFacesWaitForTheirFirstTextOrFamily)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    // Both sets are made to wait, so whichever is asked for first can show that it leaves the
    // other alone.
    NVFonts::addOnFirstUse();
    QuobiFonts::registerOnFirstUse();
    (void)FontFaces::shared().font("Fredoka-Bold", 700, 16);
    EXPECT_FALSE(NVFonts::added()) << "the mascot's faces brought the product's";

    const QFont font = FontFaces::shared().font("Inter-SemiBold", 600, 14);
    EXPECT_TRUE(NVFonts::added());
    ASSERT_TRUE(reachesFace(font, "Inter-SemiBold"));
    EXPECT_FALSE(NVFonts::registered()) << "registering is not testing";

    // Text that names the family itself registers the files too.
    NVFonts::resetForTests();
    // Back to a state with nothing registered, so that the family name alone has to bring the
    // files in this time.
    FontFaces::shared().resetForTests();
    NVFonts::addOnFirstUse();
    EXPECT_EQ(NVFonts::family(NV::FontFamily::sans), QStringLiteral("Inter"));
    EXPECT_TRUE(NVFonts::added());
    ASSERT_TRUE(FontFaces::shared().face("Inter-SemiBold"));
}

TEST_F(FontRegistration, StartUpHoldsTheMascotFacesTestUntilTheRelease)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    // The hold is set before the faces can be asked for, so that a first text cannot queue their
    // test ahead of it.
    QuobiFonts::holdTests();
    QuobiFonts::registerOnFirstUse();
    const RegisteredFamilies registered;
    // The first text registers the faces and draws at once; the test, which opens them all, waits.
    (void)FontFaces::shared().font("Fredoka-Bold", 700, 16);
    ASSERT_TRUE(FontFaces::shared().face("Fredoka-Bold"));
    // Turns that would otherwise be enough for a queued test to run, as
    // MascotFacesWaitForTheirFirstTextInTheirScript relies on. Nothing may have been tested after
    // them.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(QuobiFonts::registered());
    QuobiFonts::releaseTests();
    // No event is processed between the release and this check, so the release itself must run the
    // test that was due.
    ASSERT_TRUE(QuobiFonts::registered());
    // Only the faces a text asked for: testing the Devanagari ones would read their files.
    EXPECT_EQ(QuobiFonts::status().keys(), facesOf({"Fredoka", "Nunito"}));
    EXPECT_FALSE(registered.since().contains("Hind")) << "a Latin start read the Devanagari faces";

    // Nothing due: the release tests nothing, and later tests run on the turn after again.
    QuobiFonts::resetForTests();
    FontFaces::shared().resetForTests();
    // Hold and release with no text between them: there is nothing to test, so registered() must
    // stay false.
    QuobiFonts::holdTests();
    QuobiFonts::releaseTests();
    EXPECT_FALSE(QuobiFonts::registered());
}

TEST_F(FontRegistration, AHindiFirstFrameIsDrawnInTheDevanagariFaces)
{
    if (!fontsFetched())
        GTEST_SKIP() << "fonts not fetched; run scripts/setup.sh";
    FontFolders::setResourcesForTests(shippedResources());
    // As start-up wires the faces: each set waits for its first text, its test for the first frame.
    NVFonts::addOnFirstUse();
    QuobiFonts::holdTests();
    QuobiFonts::registerOnFirstUse();

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* hindi = new QLabel(QString::fromUtf8("आज का दिन, फिर से"), &window);
    auto* latin = new QLabel(QStringLiteral("Today, again"), &window);
    // The script is named for each label, and that decides the family: the same style gives Hind
    // for Devanagari and Nunito for Latin.
    quobiText(hindi, QuobiTokens::Typography::row, QuobiScript::deva);
    quobiText(latin, QuobiTokens::Typography::row, QuobiScript::latn);
    layout->addWidget(hindi);
    layout->addWidget(latin);
    (void)window.grab();
    test::saveScreen(&window, QStringLiteral("fonts-hindi-first-frame"));

    // The set must hold exactly one face. A letter or a space taken from a substitute font would
    // add a second name and fail.
    EXPECT_EQ(facesDrawn(hindi), QSet<QString>{"Hind-Bold"});
    // This is the PostScript name inside the Nunito file, which differs from the Nunito name the
    // mascot's list uses.
    EXPECT_EQ(facesDrawn(latin), QSet<QString>{"NunitoExtraLight-Bold"});
    QuobiFonts::releaseTests();
    // One label in each script has asked for both groups of faces, so the release tests all twelve
    // and not only the Latin ones.
    EXPECT_EQ(QuobiFonts::status().keys().size(), 12);
}
