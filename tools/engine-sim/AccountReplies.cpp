/*
 * Answers the "account" operations from one Account in memory, which the handlers share through a
 * shared pointer and use one at a time under its lock. Sending a sign-in code by e-mail stores the
 * masked address as pending; a right code at "otp-verify" makes it the account's address and links
 * the device, and the hooks hear of both steps. The contact change walks the same state over
 * several calls: prove the current contact, name the new address, then confirm it. Diagnostic
 * events need no account state and are simply acknowledged.
 */
#include "tools/engine-sim/AccountReplies.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMutex>

#include <algorithm>

#include <memory>

namespace nv::sim {

namespace {

constexpr qint64 kPhoneOffSeconds = 2 * 3600 + 20 * 60;

// Handlers reach it only with `lock` held, and the hooks run under that same lock, so a hook must
// not wait for another account answer.
struct Account {
    QMutex lock;
    bool linked = false;
    QString email;
    // The address a code went to last, which its code then signs in or adds.
    QString pendingEmail;
    AccountStart hooks;
    QString phone;
    int challenges = 0;
    int triesLeft = 3;
    bool proved = false;
    QString language;
    QList<QJsonObject> devices = {
        {{"id", "mac-1"}, {"name", "Home desktop"}, {"platform", "mac"}, {"protection", "on"}, {"this_device", true}},
        // Its protection went off a little while before the stand-in started.
        {{"id", "phone-1"}, {"name", "Phone"}, {"platform", "ios"}, {"protection", "off"},
         {"off_since", QDateTime::currentSecsSinceEpoch() - kPhoneOffSeconds}},
    };

    // Calls the hook even when the link state stays the same; the contact change uses that to
    // announce a new address. Set `email` before calling, because the hook receives it as it
    // stands.
    void setLinked(bool to)
    {
        linked = to;
        if (hooks.linkChanged)
            hooks.linkChanged(linked, email);
    }

    QJsonArray deviceArray() const
    {
        QJsonArray out;
        for (const QJsonObject& d : devices)
            out.append(d);
        return out;
    }
};

// As the server shows an address: its first letter, then the domain.
QString maskedEmail(const QString& address)
{
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0)
        return QStringLiteral("***");
    return address.left(1) + QStringLiteral("***") + address.mid(at);
}

// Counts up before use, so the first id is "ch_1". The sign-in, deletion and contact steps draw on
// the same counter, so no two of them hand out the same id.
QString nextChallenge(Account& a)
{
    return QStringLiteral("ch_") + QString::number(++a.challenges);
}

} // namespace

QJsonObject accountUser(const QString& email)
{
    if (email.isEmpty())
        return {{"phone_masked", "+91 •••• 42"}};
    // The address goes out as given, so callers pass one that is already masked.
    return {{"email_masked", email}};
}

void installAccountReplies(EngineSim& sim, const AccountStart& start)
{
    // Each handler keeps a copy of this pointer, so the account outlives this function and lasts
    // as long as a handler that uses it.
    auto account = std::make_shared<Account>();
    account->linked = start.linked;
    account->email = start.email;
    account->hooks = start;
    // Registers an operation so that its whole answer runs under the account's lock. `sim` is used
    // by reference only during this call; what the stored handler needs is copied into it.
    const auto on = [&sim, account](const char* op, std::function<Answer(Account&, const Request&)> answer) {
        sim.setHandler(QStringLiteral("account"), QString::fromLatin1(op), [account, answer](const Request& r) {
            QMutexLocker locker(&account->lock);
            return answer(*account, r);
        });
    };
    // Serves both "otp-send" and "delete-otp". The rate-limited address is tested first, so it is
    // refused whatever its channel, and a refusal changes nothing in the account.
    const auto sendCode = [](Account& a, const Request& r) {
        const QString to = r.items.value(QStringLiteral("to"));
        if (to == u"slow@example.com")
            return Answer::refused(QStringLiteral("rate_limited"), {}, {{"retry_after", 20}});
        if (r.items.value(QStringLiteral("channel")) != u"email" && r.items.value(QStringLiteral("channel")) != u"sms")
            return Answer::refused(QStringLiteral("bad_channel"));
        // A new code brings a full set of tries, whatever was used up on the last one.
        a.triesLeft = 3;
        // The operation is tested too, so that asking for a deletion code never changes the
        // address a later sign-in takes over.
        if (r.op == u"otp-send" && r.items.value(QStringLiteral("channel")) == u"email")
            a.pendingEmail = maskedEmail(to.trimmed().toLower());
        if (a.hooks.codeSent)
            a.hooks.codeSent(to, QStringLiteral("123456"));
        return Answer::ok({{"challenge", QJsonObject{{"challenge_id", nextChallenge(a)}, {"resend_after", 30},
                                                      {"expires_in", 600}, {"to", QString(to.left(1) + QStringLiteral("•••"))}}}});
    };
    on("otp-send", sendCode);
    on("delete-otp", sendCode);
    on("otp-verify", [](Account& a, const Request& r) {
        const QString code = r.items.value(QStringLiteral("code"));
        // The same code passes here once "birth_year" is present, so the application repeats its
        // request with the sign-up details. "999999" below works alike, with "replace" as the item
        // that lets it through.
        if (code == u"000000" && !r.items.contains(QStringLiteral("birth_year")))
            return Answer::refused(QStringLiteral("signup_required"), {},
                                   {{"legal", QJsonObject{{"terms_version", "t2"}, {"privacy_version", "p3"},
                                                         {"terms_url", "https://example.com/terms"},
                                                         {"tester_agreement_version", "2026-11-06"},
                                                         {"tester_agreement_url", "https://example.com/tester"}}}});
        if (code == u"999999" && !r.items.contains(QStringLiteral("replace")))
            return Answer::refused(QStringLiteral("device_limit"), {}, {{"devices", a.deviceArray()}});
        if (code != u"123456" && code != u"000000" && code != u"999999") {
            // Three wrong codes after a send answer 2, 1 and 0 tries left; further ones stay at 0.
            a.triesLeft = std::max(a.triesLeft - 1, 0);
            return Answer::refused(QStringLiteral("bad_code"), {}, {{"tries_left", a.triesLeft}});
        }
        // A plain sign-in sends no birth year, which reads as 0 and passes. 2010 passes and 2011
        // is refused, before anything in the account changes.
        if (r.items.value(QStringLiteral("birth_year")).toInt() > 2010)
            return Answer::refused(QStringLiteral("under_18"));
        // With no address pending, the account keeps the one it started with. This comes before
        // setLinked(), which passes the address to the hook.
        if (!a.pendingEmail.isEmpty())
            a.email = a.pendingEmail;
        a.setLinked(true);
        return Answer::ok({{"user", accountUser(a.email)}});
    });
    on("status", [](Account& a, const Request&) {
        // Answers while signed out too: "linked" carries the state, and the user and devices are
        // still listed.
        return Answer::ok({{"account", QJsonObject{{"linked", a.linked}, {"available", true},
                                                   {"user", accountUser(a.email)},
                                                   {"devices", a.deviceArray()}}}});
    });
    // Power notices: the engine passes them on only for a linked device.
    const auto power = [](Account& a, const Request&) { return Answer::ok({{"sent", a.linked}}); };
    on("sleep", power);
    on("wake", power);
    on("devices", [](Account& a, const Request&) {
        if (!a.linked)
            return Answer::refused(QStringLiteral("not_linked"));
        return Answer::ok({{"devices", a.deviceArray()}});
    });
    on("device-rename", [](Account& a, const Request& r) {
        // Iterates by reference, since a copy would take the new name and lose it. An unknown id
        // ends in "device_not_found".
        for (QJsonObject& d : a.devices) {
            if (d.value(QStringLiteral("id")).toString() == r.items.value(QStringLiteral("id"))) {
                d.insert(QStringLiteral("name"), r.items.value(QStringLiteral("name")));
                return Answer::ok();
            }
        }
        return Answer::refused(QStringLiteral("device_not_found"));
    });
    on("device-remove", [](Account& a, const Request& r) {
        const QString id = r.items.value(QStringLiteral("id"));
        // Unlike a rename, removing an id that is not in the list still succeeds, so repeating a
        // removal does no harm.
        a.devices.removeIf([&id](const QJsonObject& d) { return d.value(QStringLiteral("id")).toString() == id; });
        return Answer::ok();
    });
    // Who sells to the account, as the maker's server tells the engine.
    on("seller", [](Account& a, const Request&) {
        if (!a.linked)
            return Answer::refused(QStringLiteral("not_linked"));
        return Answer::ok({{"seller", QJsonObject{{"name", "Orvanta Digital Pvt Ltd"},
                                                  {"address", "14 Lake Road, Pune 411001, India"},
                                                  {"support_email", NV_SUPPORT_EMAIL},
                                                  {"grievance_officer", "R. Mehta"},
                                                  {"grievance_email", "grievance@orvanta.example"}}}});
    });
    on("logout", [](Account& a, const Request&) {
        // Only the link goes; the address and the devices stay, and a later "status" still shows
        // them.
        a.setLinked(false);
        return Answer::ok();
    });
    on("delete", [](Account& a, const Request& r) {
        if (r.items.value(QStringLiteral("code")) != u"123456")
            return Answer::refused(QStringLiteral("bad_code"), {}, {{"tries_left", 2}});
        a.setLinked(false);
        return Answer::ok({{"deletion_scheduled_at", 1893456000}});
    });
    on("language", [](Account& a, const Request& r) {
        if (!a.linked)
            return Answer::refused(QStringLiteral("not_signed_in"));
        a.language = r.items.value(QStringLiteral("lang"));
        return Answer::ok();
    });
    on("contact", [](Account& a, const Request& r) {
        // The tests run in the order of the change: "verify" asks for a code to the current
        // contact, a right code proves it, "type" with "email" names the new address, and a second
        // right code completes it.
        if (r.items.contains(QStringLiteral("verify"))) {
            return Answer::ok({{"step", "current_code_sent"}, {"challenge_id", nextChallenge(a)},
                               {"sent_to", "+91 •••• 42"}, {"resend_after", 30}, {"expires_in", 600}});
        }
        if (r.items.value(QStringLiteral("type")) == u"email") {
            if (!a.proved) {
                QJsonObject demand{{"code", "other_contact_code_required"}, {"verify", "phone"}, {"masked", "+91 •••• 42"},
                                   {"needs", QJsonArray{"phone", "email"}}};
                // Built by hand because the message stands beside "error" here, while
                // Answer::refused() would put it inside the error object.
                return Answer{200, QJsonObject{{"ok", false}, {"error", demand},
                                               {"message", "Confirm your phone number first."}}, std::nullopt};
            }
            a.pendingEmail = maskedEmail(r.items.value(QStringLiteral("value")).trimmed().toLower());
            return Answer::ok({{"step", "code_sent"}, {"challenge_id", nextChallenge(a)}, {"sent_to", a.pendingEmail},
                               {"replaces", true}});
        }
        if (r.items.value(QStringLiteral("code")) != u"123456")
            return Answer::refused(QStringLiteral("bad_code"), {}, {{"tries_left", 2}});
        // The same code means two things: the first time it proves the current contact, and after
        // that it confirms the pending address.
        if (!a.proved) {
            a.proved = true;
            return Answer::ok({{"step", "current_verified"}, {"valid_for", 600}});
        }
        a.email = a.pendingEmail;
        // Leaves the link as it was; the call is there to tell the hook the new address.
        a.setLinked(a.linked);
        return Answer::ok({{"step", "done"}, {"change", "changed"}, {"user", accountUser(a.email)}});
    });
    sim.setHandler(QStringLiteral("diag"), QStringLiteral("app"), [](const Request&) {
        return Answer::ok({{"recorded", true}});
    });
}

} // namespace nv::sim
