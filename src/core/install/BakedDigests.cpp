#include "core/install/BakedDigests.h"

namespace nv::BakedDigests {

namespace {
QMap<QString, QString> table(const data::Entry* entries)
{
    QMap<QString, QString> map;
    for (const data::Entry* e = entries; e->key; ++e)
        map.insert(QString::fromUtf8(e->key), QString::fromUtf8(e->value));
    return map;
}
} // namespace

const QMap<QString, QString>& fonts()
{
    static const QMap<QString, QString> map = table(data::kFonts);
    return map;
}

const QMap<QString, QString>& mitmproxy()
{
    static const QMap<QString, QString> map = table(data::kMitmproxy);
    return map;
}

QString installer()
{
    return QString::fromUtf8(data::kInstaller);
}

} // namespace nv::BakedDigests
