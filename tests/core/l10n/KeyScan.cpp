#include "KeyScan.h"

#include "core/l10n/QuobiStrings.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace nv::test {

namespace {

// A lookup's name, then its first argument as a literal key (plain, u"", or
// QStringLiteral), then the end of that argument. A key built at run time
// ("spend.reason." + code) is not a literal and is not checked.
const QRegularExpression& lookupPattern()
{
    static const QRegularExpression re(QStringLiteral(
        R"re((?<![\w:])(?:nv::)?(tr|trEn|QuobiLocale::text|QuobiLocale::trEn|QuobiLocale::has|NVText::text|QuobiWords(?:\s+\w+)?\s*[{(]))re"
        R"re(\s*\(?\s*(?:QStringLiteral\(\s*|u)?"([A-Za-z0-9_]+(?:\.[A-Za-z0-9_]+)+)"(?:_s)?\s*\)?\s*[,)}])re"));
    return re;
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
            const int line = int(text.left(m.capturedStart()).count(u'\n')) + 1;
            uses.append({m.captured(2), lookup, path, line});
        }
    }
    return uses;
}

QList<KeyUse> missingEnglish(const QList<KeyUse>& uses, const L10nTables& tables)
{
    const QString en = QStringLiteral("en");
    QList<KeyUse> missing;
    for (const KeyUse& use : uses) {
        if (QuobiStrings::render(tables.mainCatalog(), tables.betaCatalog(), use.key, en, {}))
            continue;
        // The screens' own lookups read the in-code table, not the extra file.
        const bool readsExtraFile = !use.lookup.startsWith(u"QuobiLocale::");
        if (readsExtraFile && tables.extra.value(use.key).contains(en))
            continue;
        missing.append(use);
    }
    return missing;
}

} // namespace nv::test
