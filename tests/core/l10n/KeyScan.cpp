#include "KeyScan.h"

#include "core/l10n/QuobiStrings.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace nv::test {

namespace {

// The lookups, by the names the sources call them.
const QString kLookups =
    QStringLiteral(R"re(tr|trEn|QuobiLocale::text|QuobiLocale::trEn|QuobiLocale::has|NVText::text)re");

// A literal key: plain, u"", or QStringLiteral.
const QString kKey = QStringLiteral(R"re((?:QStringLiteral\(\s*|u)?"([A-Za-z0-9_]+(?:\.[A-Za-z0-9_]+)+)"(?:_s)?\s*\)?)re");

// A lookup's name, then its first argument as a literal key, then the end of
// that argument. A key built at run time ("spend.reason." + code) is not a
// literal and is not checked.
const QRegularExpression& lookupPattern()
{
    static const QRegularExpression re(QStringLiteral(R"re((?<![\w:])(?:nv::)?(%1|QuobiWords(?:\s+\w+)?\s*[{(]))re").arg(kLookups)
                                       + QStringLiteral(R"re(\s*\(?\s*)re") + kKey + QStringLiteral(R"re(\s*[,)}])re"));
    return re;
}

// A file's own helper that hands its `key` parameter to a lookup, as
// `QString en(const char* key, …) { return trEn(QString::fromLatin1(key), …); }`
// or a lambda of that shape: its calls with a literal are lookups too.
const QRegularExpression& helperPattern()
{
    static const QRegularExpression re(QStringLiteral(
        R"re((?:(?:QString|QuobiWords)\s+(\w+)\s*\(|auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\()\s*)re"
        R"re((?:const\s+char\s*\*|const\s+QString\s*&|QStringView|QLatin1String)\s*key\b)re"));
    return re;
}

// What a helper's body hands `key` to, if anything.
QString lookupOfKey(const QString& body)
{
    static const QRegularExpression re(
        QStringLiteral(R"re((?:(?<![\w:])(?:nv::)?(%1)\s*\(|(QuobiWords)\s*[{(]))re"
                       R"re(\s*(?:QString::fromLatin1\(|QString::fromUtf8\(|QLatin1String\(|QString\()?\s*key\b)re")
            .arg(kLookups));
    const QRegularExpressionMatch m = re.match(body);
    if (!m.hasMatch())
        return {};
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}

int lineAt(const QString& text, qsizetype at) { return int(text.left(at).count(u'\n')) + 1; }

void scanHelpers(const QString& text, const QString& path, QList<KeyUse>& uses)
{
    auto helpers = helperPattern().globalMatch(text);
    while (helpers.hasNext()) {
        const auto h = helpers.next();
        const QString name = h.captured(1).isEmpty() ? h.captured(2) : h.captured(1);
        // The body: up to the end of the function or lambda that follows.
        QString body = text.mid(h.capturedEnd(), 600);
        for (const QString& close : {QStringLiteral("\n}"), QStringLiteral("};")}) {
            const qsizetype at = body.indexOf(close);
            if (at >= 0)
                body.truncate(at);
        }
        const QString lookup = lookupOfKey(body);
        if (lookup.isEmpty())
            continue;
        // Its calls with a literal key, or with a choice of two ("a ? "x" : "y"").
        const QRegularExpression call(QStringLiteral(R"re((?<![\w:.>])%1\s*\(\s*(?:[^;"(){}]*\?\s*%2\s*:\s*|)%2)re")
                                          .arg(QRegularExpression::escape(name), kKey));
        auto calls = call.globalMatch(text);
        while (calls.hasNext()) {
            const auto c = calls.next();
            for (const int group : {1, 2})
                if (!c.captured(group).isEmpty())
                    uses.append({c.captured(group), lookup + QStringLiteral(" through ") + name,
                                 path, lineAt(text, c.capturedStart())});
        }
    }
}

} // namespace

QList<KeyUse> scanKeys(const QString& folder)
{
    QList<KeyUse> uses;
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = lookupPattern().globalMatch(text);
        while (matches.hasNext()) {
            const auto m = matches.next();
            QString lookup = m.captured(1);
            if (lookup.startsWith(u"QuobiWords")) // a record, named or not
                lookup = QStringLiteral("QuobiWords");
            uses.append({m.captured(2), lookup, path, lineAt(text, m.capturedStart())});
        }
        scanHelpers(text, path, uses);
    }
    return uses;
}

QList<KeyUse> missingEnglish(const QList<KeyUse>& uses, const L10nTables& tables)
{
    const QString en = QStringLiteral("en");
    QList<KeyUse> missing;
    for (const KeyUse& use : uses) {
        // The main catalog is the one list of the program's texts: a text
        // only in the extra table, or only in code, is not enough.
        if (!QuobiStrings::render(tables.mainCatalog(), nullptr, use.key, en, {}))
            missing.append(use);
    }
    return missing;
}

} // namespace nv::test
