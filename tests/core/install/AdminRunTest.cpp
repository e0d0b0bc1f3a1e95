// The root script's text: names, quoting, what is left out, and both dialects.
#include "core/install/AdminRun.h"

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::AdminRun;

namespace {
// Sixty-four hex characters, the length of a SHA-256 digest written out.
const QString kDigest(64, u'a');

// The script inside the one-line root shell text, unquoted again.
QString inner(const QString& rootShellText)
{
    // The first single quote opens the argument of sh -c. Taking two characters off the remaining
    // length drops that quote and the closing one: for x 'ab' the size is 6 and the start 2, so
    // mid(3, 2) gives ab.
    const qsizetype start = rootShellText.indexOf(u'\'');
    QString text = rootShellText.mid(start + 1, rootShellText.size() - start - 2);
    // Quoting wrote each inner quote as four characters; this turns them back into one. It has to
    // come after the outer pair is gone.
    return text.replace(R"('\'')", "'");
}

// Varies only the environment, the inputs and the dialect. The script is compared as text and not
// run, so the folders named here need not exist.
QString scriptOf(const QMap<QString, QString>& env, const QList<Input>& inputs,
                 const RootScriptDialect& dialect = RootScriptDialect::forLinux())
{
    return inner(plan("true", env, std::nullopt, inputs, "id", "/logs", "/tmp", true, dialect).script);
}
} // namespace

TEST(AdminRunTest, NamesTheLogAfterTheSafePartOfTheId)
{
    // Slashes and dots fall out, so the id cannot lead the log out of its folder: A1-b2/../x
    // becomes A1-b2x.
    EXPECT_EQ(plan("true", {}, std::nullopt, {}, "A1-b2/../x", "/l", "/tmp", true).log, "/l/run-A1-b2x.log");
    // An id with no usable character still gives a file name inside the folder.
    EXPECT_EQ(plan("true", {}, std::nullopt, {}, "../ ;'", "/l", "/tmp", true).log, "/l/run-.log");
    EXPECT_EQ(logDir(RootScriptDialect::forLinux()), "/var/log/norvale-runs");
    // On macOS /var is a link to /private/var, so this is the path with the link already followed.
    EXPECT_EQ(logDir(RootScriptDialect::forMacos()), "/private/var/log/norvale-runs");
}

TEST(AdminRunTest, QuotesEveryValueAsOneWord)
{
    // A quote cannot be escaped inside single quotes, so the word is closed, an escaped quote is
    // added and the word is opened again.
    EXPECT_EQ(quoted("it's"), R"('it'\''s')");
    // An empty value must still be a word, or the arguments after it would move up one place.
    EXPECT_EQ(quoted(""), "''");
    // The folder's quote is quoted twice, once for the assignment to L and once with the whole
    // script for sh -c. inner() takes off only the second layer.
    const QString script = inner(plan("true", {}, std::nullopt, {}, "id", "/logs/it's", "/tmp", true).script);
    EXPECT_TRUE(script.contains(R"(L='/logs/it'\''s'; G='/logs/it'\''s/run-id.log')")) << script.toStdString();
}

TEST(AdminRunTest, ExportsOnlyPlainUnreservedNamesInOrder)
{
    // A and B alone may pass. lower and 9X are not plain upper-case names, and FONTS_DIR gives way
    // to the input that sets it. Names such as PATH, IFS, BASH_ENV and LD_PRELOAD would change how
    // the root shell or the programs it starts behave. B stands before A here, but QMap sorts by
    // key, which fixes the order of the exports.
    const QMap<QString, QString> env = {
        {"B", "2"}, {"A", "1"}, {"lower", "x"}, {"NV_RUN_FILE", "x"}, {"FONTS_DIR", "x"},
        {"PATH", "/evil"}, {"IFS", "x"}, {"BASH_ENV", "x"}, {"ENV", "x"}, {"SHELLOPTS", "xtrace"},
        {"BASHOPTS", "x"}, {"LD_PRELOAD", "/evil.so"}, {"LD_LIBRARY_PATH", "/evil"}, {"9X", "x"},
    };
    const QString script = scriptOf(env, {FilesInput{"FONTS_DIR", "/src", "fonts", {}}});
    // Keeps the lines that contain this text, so each remaining entry is one whole export line.
    const QStringList exported = script.split('\n').filter("; export ");
    // The input's own export comes last; the caller's entries are A then B only.
    ASSERT_EQ(exported.size(), 3) << script.toStdString();
    EXPECT_EQ(exported[0], "A='1'; export A");
    EXPECT_EQ(exported[1], "B='2'; export B");
    // Double quotes here, unlike the values above, because $D must expand when the script runs.
    EXPECT_EQ(exported[2], R"(FONTS_DIR="$D/fonts"; export FONTS_DIR)");
}

TEST(AdminRunTest, LeavesOutInputsWithUnusableNames)
{
    // One good name and one that climbs out of the folder: the bad file has to drop out alone,
    // without taking a.ttf with it.
    const QMap<QString, QString> files = {{"a.ttf", kDigest}, {"../x.ttf", kDigest}};
    // Each input has one unusable name: a target starting with a dot, a variable with a space, a
    // reserved variable. The source and the files stay the same, so only that name can be the
    // cause.
    for (const Input& bad : {Input{FilesInput{"FONTS_DIR", "/src", ".hidden", files}},
                             Input{FilesInput{"fonts dir", "/src", "fonts", files}},
                             Input{FilesInput{"LD_PRELOAD", "/src", "fonts", files}}}) {
        const QString script = scriptOf({}, {bad});
        EXPECT_FALSE(script.contains("nv_take '/src")) << script.toStdString();
        // Not even an empty folder is made for an input that was left out.
        EXPECT_FALSE(script.contains("mkdir -m 755"));
    }
    const QString script = scriptOf({}, {FilesInput{"FONTS_DIR", "/src", "fonts", files}});
    EXPECT_TRUE(script.contains(R"(/bin/mkdir -m 755 "$D/fonts" || nv_end 94)"));
    // The arguments are the source, the place under $D, the expected digest and the words that
    // name the file to the reader.
    EXPECT_TRUE(script.contains(R"(nv_take '/src/a.ttf' "$D/fonts/a.ttf" ')" + kDigest + "' 'A file (a.ttf)'"));
    EXPECT_FALSE(script.contains("x.ttf"));
}

TEST(AdminRunTest, DefinesTheTreeFunctionOnlyForTreeInputs)
{
    EXPECT_FALSE(scriptOf({}, {}).contains("nv_tree()"));
    // The space in the target name keeps this input from being staged, yet the function is there:
    // it depends on a tree being in the list, not on one being used.
    const QString skipped = scriptOf({}, {TreeInput{"MITM_BUNDLE", "/a/m.app", "bad name", kDigest}});
    EXPECT_TRUE(skipped.contains("nv_tree()"));
    EXPECT_FALSE(skipped.contains("MITM_BUNDLE="));
    // Even with nothing staged the script keeps its frame: log, folder, helpers, command, marker.
    const QString bare = scriptOf({}, {});
    // The command runs in a subshell, so an exit inside it does not end the script before nv_end
    // receives its status through $?.
    for (const char* part : {"exit 91", "exit 92", "nv_end()", "nv_bad()", "nv_take()", R"(( true ) >> "$G" 2>&1)",
                             "nv_end $?"})
        EXPECT_TRUE(bare.contains(QString::fromUtf8(part))) << part;
}

TEST(AdminRunTest, WritesEachDialectsOwnWords)
{
    const Input tree = TreeInput{"MITM_BUNDLE", "/a/m.app", "m.app", kDigest};
    // Returns the whole shell text, since inner() would cut off the exec line that is compared
    // first.
    const auto full = [&](const RootScriptDialect& d) {
        return plan("true", {}, std::nullopt, {tree}, "id", "/logs", "/tmp", true, d).script;
    };
    // env -i starts from an empty environment, so the script sees only these three variables and
    // whatever it exports itself.
    EXPECT_TRUE(full(RootScriptDialect::forLinux())
                    .startsWith("exec /usr/bin/env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 /bin/sh -c '"));
    EXPECT_TRUE(full(RootScriptDialect::forMacos())
                    .startsWith("exec /usr/bin/env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME=/var/root LANG=en_US.UTF-8 /bin/sh -c '"));
    // The two systems keep chown and mktemp in different places, and stat takes its format with -c
    // on Linux and -f on macOS. The macOS copy also leaves out extended attributes (cp -X) and
    // clears access lists (chmod -N).
    const QString onLinux = scriptOf({}, {tree}, RootScriptDialect::forLinux());
    const QString onMac = scriptOf({}, {tree}, RootScriptDialect::forMacos());
    EXPECT_TRUE(onLinux.contains(R"(/bin/chown root:root "$L")"));
    EXPECT_TRUE(onLinux.contains(R"(/usr/bin/sha256sum "$2")"));
    EXPECT_TRUE(onLinux.contains("/bin/mktemp -d '/tmp/norvale-run.XXXXXXXX'"));
    EXPECT_TRUE(onLinux.contains("/usr/bin/stat -c 'F %n %a' {} +"));
    EXPECT_TRUE(onMac.contains(R"(/usr/sbin/chown root:wheel "$L")"));
    EXPECT_TRUE(onMac.contains(R"(/usr/sbin/chown -R root:wheel "$D/m.app")"));
    EXPECT_TRUE(onMac.contains(R"(/bin/cp -R -P -X "$1" "$2")"));
    EXPECT_TRUE(onMac.contains(R"(/usr/bin/shasum -a 256 "$2")"));
    EXPECT_TRUE(onMac.contains(R"(/bin/chmod -R -N "$D/m.app" 2>/dev/null)"));
    EXPECT_TRUE(onMac.contains("/usr/bin/stat -f 'D %N %Mp%Lp' {} +"));
    EXPECT_TRUE(onMac.contains("/usr/bin/mktemp -d '/tmp/norvale-run.XXXXXXXX'"));

    // Compared in full because the order matters: the folder and then the program must each be no
    // link, owned by root and of mode 755 before bash gets the path. If one test fails, the chain
    // stops and the script ends with 90. The raw strings use the delimiter s where the text itself
    // holds a bracket followed by a quote.
    EXPECT_EQ(rootScript("/usr/local/bin/norvale-uninstall", {"status"}, "root", RootScriptDialect::forMacos()),
              R"(P='/usr/local/bin/norvale-uninstall'; F='/usr/local/bin'; if [ -d "$F" ] && [ ! -L "$F" ] && )"
              R"s([ "$(/usr/bin/stat -f '%Su %Lp' "$F")" = 'root 755' ] && [ -f "$P" ] && [ ! -L "$P" ] && )s"
              R"s([ "$(/usr/bin/stat -f '%Su %Lp' "$P")" = 'root 755' ]; then /bin/bash "$P" 'status'; else echo )s"
              R"s('The uninstaller is not the one Norvale installed (a root file in its folder), )s"
              R"s(so it was not run. Nothing was changed.'; exit 90; fi)s");
    EXPECT_TRUE(rootScript("/x/u", {}, "root", RootScriptDialect::forLinux()).contains(R"s(/usr/bin/stat -c '%U %a' "$F")s"));
}

TEST(AdminRunTest, HandsTheScriptToOsascriptAsAnArgument)
{
    const Plan p{"exec something 'quoted'", "/l/run-x.log"};
    // The script travels as item 1 of argv and is not pasted into the AppleScript source, so its
    // quotes need no second kind of escaping.
    EXPECT_EQ(osascriptArguments(p),
              (QStringList{"-e", "on run argv", "-e", "do shell script (item 1 of argv) with administrator privileges",
                           "-e", "end run", "exec something 'quoted'"}));
}

TEST(AdminRunTest, KnowsAFontByItsName)
{
    for (const char* yes : {"Inter-Regular.ttf", "a.woff2", "OFL-Inter.txt", "OFL.txt"})
        EXPECT_TRUE(isFont(QString::fromUtf8(yes))) << yes;
    // A .txt passes only as an OFL text, and an OFL name only with .txt. Hidden names, paths,
    // spaces and the empty name are refused whatever their ending.
    for (const char* no : {"README.txt", ".hidden.ttf", "../x.ttf", "a b.ttf", "font.otf", "OFL-x.md", ""})
        EXPECT_FALSE(isFont(QString::fromUtf8(no))) << no;
    // The widely known SHA-256 test value for abc, so the expected digest does not come from the
    // code under test.
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
