/*
 * Decides what to offer from plain values, without touching the disk beyond asking for the home
 * path. offer() is a ladder of early returns, so the order of its rules is part of their meaning.
 */
#include "core/install/NVRelocate.h"

#include "core/base/WholeNumber.h"
#include "core/install/UpdateManifest.h"

#include <QDir>

namespace nv::NVRelocate {

namespace {
bool newer(const Version& a, const Version& b)
{
    return UpdateManifest::isNewer(a.version, a.build, b.version, b.build);
}
} // namespace

QString standard(const QString& path)
{
    QString p = path;
    // Just "~" and "~/..." are expanded; "~name" stays as it is.
    if (p == u'~' || p.startsWith(QStringLiteral("~/")))
        p = QDir::homePath() + p.mid(1);
    p = QDir::cleanPath(p);
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

qint64 build(const QString& text)
{
    return WholeNumber::parse(text).value_or(0);
}

Offer offer(const Facts& f)
{
    using K = Offer::Kind;
    const auto& inst = f.installed;
    if (f.place == Place::target) {
        if (f.translocated && inst && inst->ours && inst->writable)
            return Offer::plain(K::restartInPlace);
        return Offer::plain(K::none);
    }
    if (inst && !inst->ours)
        return Offer::plain(K::notOurs);
    if (inst && newer(inst->version, f.mine))
        return Offer::openNewer(inst->version.version, true);
    std::optional<Version> newest;
    for (const Version& v : f.running) {
        if (newer(v, f.mine) && (!newest || newer(v, *newest)))
            newest = v;
    }
    if (newest)
        return Offer::openNewer(newest->version, false);
    // A decline is looked at after the newer copies, so it does not hide an offer to open one.
    if (f.place == Place::elsewhere && f.declinedHere)
        return Offer::plain(K::none);
    if (!inst && f.running.isEmpty())
        return Offer::plain(K::move);
    if (!inst)
        return Offer::replace(std::nullopt, false);
    // With neither the copy nor the folder writable, the rule below offers a replacement instead.
    if (!inst->writable && f.folderWritable)
        return Offer::plain(K::byHand);
    // Equal versions count as the same: neither is newer, so the flag is true.
    return Offer::replace(inst->version.version, !newer(f.mine, inst->version));
}

} // namespace nv::NVRelocate
