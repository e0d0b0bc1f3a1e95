// Every English text that ships names this computer and the Linux desktop's
// own places: no Mac, macOS or places and facilities only a Mac has.
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Text {
    QString key;
    QString english;
};

// The English of a string catalogue: each entry's text and its plural or
// device variations, however deep they nest.
void englishOf(const QString& key, const QJsonObject& localization, QList<Text>& out)
{
    const QString value = localization.value(QStringLiteral("stringUnit")).toObject().value(QStringLiteral("value")).toString();
    if (!value.isEmpty())
        out << Text{key, value};
    const QJsonObject variations = localization.value(QStringLiteral("variations")).toObject();
    for (const QJsonValue& kind : variations)
        for (const QJsonValue& variant : kind.toObject())
            englishOf(key, variant.toObject(), out);
}

QList<Text> shippedEnglish()
{
    QList<Text> out;
    const QDir resources(nv::TestFolders::source(QStringLiteral("resources")));
    for (const QString& name : resources.entryList({QStringLiteral("*.xcstrings")}, QDir::Files)) {
        QFile file(resources.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject strings = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("strings")).toObject();
        for (auto it = strings.begin(); it != strings.end(); ++it) {
            const QJsonObject en = it.value().toObject().value(QStringLiteral("localizations")).toObject().value(QStringLiteral("en")).toObject();
            englishOf(it.key(), en, out);
        }
    }
    QFile extra(resources.filePath(QStringLiteral("Localizable_extra.json")));
    if (extra.open(QIODevice::ReadOnly)) {
        const QJsonObject table = QJsonDocument::fromJson(extra.readAll()).object();
        for (auto it = table.begin(); it != table.end(); ++it)
            out << Text{it.key(), it.value().toObject().value(QStringLiteral("en")).toString()};
    }
    return out;
}

// The Mac's own names; "Applications" with a capital is its folder's name.
const QRegularExpression kMacWords(QStringLiteral(
    R"(\b(?:Mac|Macs|macOS|OS X|Touch ID|Face ID|Login Items|System Settings|System Preferences|Finder|Dock|Launchpad|)"
    R"(Spotlight|Keychain|Xcode|App Store|Applications|iCloud)\b|(?i:\bmenu[ -]bar\b|\bdisk image\b))"));

} // namespace

TEST(LinuxWordsTest, NoShippedEnglishTextNamesTheMacOrItsPlaces)
{
    const QList<Text> texts = shippedEnglish();
    ASSERT_GT(texts.size(), 1000);
    for (const Text& t : texts) {
        const QRegularExpressionMatch m = kMacWords.match(t.english);
        if (m.hasMatch())
            ADD_FAILURE() << t.key.toStdString() << " says \"" << m.captured().toStdString()
                          << "\": " << t.english.toStdString();
    }
}

TEST(LinuxWordsTest, TheCheckCatchesTheMacsWordsAndLeavesOrdinaryOnes)
{
    for (const char* text : {"Protection on this Mac", "macOS will ask for your password.", "Open Login Items",
                             "Ask for Touch ID", "Move Norvale to Applications?", "Eject the disk image",
                             "Shown in the menu bar", "Approve it in System Settings"})
        EXPECT_TRUE(kMacWords.match(QString::fromUtf8(text)).hasMatch()) << text;
    for (const char* text : {"Protection on this computer", "Open the applications folder", "Machine", "Macro",
                             "Shown in the tray", "Your desktop's startup applications", "Immaculate"})
        EXPECT_FALSE(kMacWords.match(QString::fromUtf8(text)).hasMatch()) << text;
}
