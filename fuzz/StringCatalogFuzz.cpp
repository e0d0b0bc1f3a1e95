// A text catalog, its packed copy, the extra table or the language registry
// may be damaged by anything; reading and rendering from them must never
// crash, and a catalog read from JSON reads back the same from its packed form.
#include "core/l10n/L10nTables.h"
#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiStrings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace QS = nv::QuobiStrings;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)nv::QuobiLanguages::parse(bytes);
    (void)nv::NVExtraStrings::parse(bytes);

    if (const auto packed = QS::Catalog::fromPacked(bytes)) {
        for (const QString& key : QStringList{"", "a", "k", "missing.key"})
            (void)packed->localization(key, QStringLiteral("en"));
    }
    (void)nv::L10nTables::unpackCatalog(bytes, bytes);

    const auto catalog = QS::parseCatalog(bytes);
    if (!catalog)
        return 0;
    const auto back = nv::L10nTables::unpackCatalog(nv::L10nTables::packCatalog(bytes), bytes);
    if (!back || back->size() != catalog->size() || back->sourceLanguage != catalog->sourceLanguage
        || back->languages != catalog->languages)
        std::abort();
    const QS::Args argLists[] = {
        {},
        {QS::Arg::number(0)},
        {QS::Arg::text(QStringLiteral("%1$@ %%")), QS::Arg::number(-1)},
        {QS::Arg::number(std::numeric_limits<qint64>::min()), QS::Arg::number(103)},
    };
    const QString languages[] = {QStringLiteral("en"), QStringLiteral("ar-EG"), QStringLiteral("fil"),
                                 QStringLiteral("-")};
    // The catalog keeps no list of its keys; the file's own names them, and
    // a few that it lacks are looked up too.
    QStringList keys = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("strings")).toObject().keys();
    keys << QString() << QStringLiteral("missing.key");
    int rendered = 0;
    for (const QString& key : keys) {
        if (++rendered > 64)
            break;
        const auto* entry = catalog->entry(key);
        const auto* packedEntry = back->entry(key);
        if ((entry == nullptr) != (packedEntry == nullptr) || (entry && !(*entry == *packedEntry)))
            std::abort();
        for (const QString& language : languages) {
            (void)catalog->localization(key, language);
            for (const QS::Args& args : argLists)
                (void)QS::render(&*catalog, &*catalog, key, language, args);
        }
    }
    return 0;
}
