// A text catalog, the extra table or the language registry may be damaged by
// anything; reading and rendering from them must never crash.
#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiStrings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace QS = nv::QuobiStrings;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)nv::QuobiLanguages::parse(bytes);
    (void)nv::NVExtraStrings::parse(bytes);

    const auto catalog = QS::parseCatalog(bytes);
    if (!catalog)
        return 0;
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
        (void)catalog->entry(key);
        for (const QString& language : languages) {
            (void)catalog->localization(key, language);
            for (const QS::Args& args : argLists)
                (void)QS::render(&*catalog, &*catalog, key, language, args);
        }
    }
    return 0;
}
