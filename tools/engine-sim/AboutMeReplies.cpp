/*
 * Answers two simulated account operations: about-me, which changes and returns the stored facts,
 * and other-apps, which sets a switch. Both handlers share one Facts object, so a birth year
 * stored by the first decides whether the second is refused. Each checks the simulated version
 * first and takes the lock before it touches the facts.
 */
#include "tools/engine-sim/AboutMeReplies.h"

#include <QDate>
#include <QMutex>
#include <QRegularExpression>

#include <memory>

namespace nv::sim {

namespace {

struct Facts {
    QMutex lock;
    QJsonObject stored; // birth_year, city, contact_phone
    bool otherApps = false;

    // Goes by the year alone: in 2030 the limit is 2012, so 2013 is under 18 and 2012 is not. An
    // unknown year counts as not under 18. The caller must hold the lock, as for answer().
    bool under18() const
    {
        const QJsonValue y = stored.value(QStringLiteral("birth_year"));
        return y.isDouble() && y.toInt() > QDate::currentDate().year() - 18;
    }
    Answer answer() const
    {
        QJsonObject out = stored;
        out.insert(QStringLiteral("known"), true);
        out.insert(QStringLiteral("has_profile"), !stored.isEmpty());
        out.insert(QStringLiteral("other_apps"), otherApps);
        return Answer::ok(out);
    }
};

} // namespace

void installAboutMeReplies(EngineSim& sim)
{
    auto facts = std::make_shared<Facts>();
    const qint64 version = sim.version();
    sim.setHandler(QStringLiteral("account"), QStringLiteral("about-me"), [facts, version](const Request& r) {
        if (version < 60)
            return Answer::error(QStringLiteral("unknown_operation"));
        QMutexLocker locker(&facts->lock);
        // "-" marks an item that was not sent, as opposed to an empty one, which clears the fact.
        const QString year = r.items.value(QStringLiteral("birth_year"), QStringLiteral("-"));
        if (year != u"-" && !year.isEmpty() && year.toInt() > QDate::currentDate().year() - 18)
            return Answer::refused(QStringLiteral("adults_only"));
        const QString phone = r.items.value(QStringLiteral("contact_phone"));
        static const QRegularExpression e164(QStringLiteral("^\\+[1-9][0-9]{6,14}$"));
        if (!phone.isEmpty() && !e164.match(phone).hasMatch())
            return Answer::refused(QStringLiteral("bad_phone"));
        // Reached only after both checks, so a refused request changes nothing. Keys not sent keep
        // their value.
        for (const char* key : {"birth_year", "city", "contact_phone"}) {
            const QString k = QString::fromLatin1(key);
            if (!r.items.contains(k))
                continue;
            const QString v = r.items.value(k);
            if (v.isEmpty())
                facts->stored.remove(k);
            else if (k == u"birth_year")
                facts->stored.insert(k, v.toInt());
            else
                facts->stored.insert(k, v);
        }
        return facts->answer();
    });
    sim.setHandler(QStringLiteral("account"), QStringLiteral("other-apps"), [facts, version](const Request& r) {
        if (version < 59)
            return Answer::error(QStringLiteral("unknown_operation"));
        QMutexLocker locker(&facts->lock);
        if (facts->under18())
            return Answer::refused(QStringLiteral("adults_only"));
        facts->otherApps = r.items.value(QStringLiteral("on")) == u"1";
        return Answer::ok({{QStringLiteral("other_apps"), facts->otherApps}});
    });
}

} // namespace nv::sim
