#include "core/settingsdesks/ProtectionRows.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"

namespace nv {

bool ProtectionRows::checksPass(const Health& h)
{
    return h.proxyUp && h.proxySettings && h.pfEnabled && h.certTrusted && h.pfRules && (!h.familyDNS || h.dnsOK);
}

bool ProtectionRows::fresh(const Health& health, const QDateTime& now)
{
    return double(health.checked.msecsTo(now)) / 1000.0 < kFreshSeconds;
}

bool ProtectionRows::protectedNow(const Inputs& in)
{
    return in.engineRunning && in.certOK && in.health && fresh(*in.health, in.now) && checksPass(*in.health)
           && !in.selfTestFailed;
}

QString ProtectionRows::checkLine(const std::optional<Health>& health)
{
    if (!health)
        return trEn(QStringLiteral("mac.set.noCheck"), QStringLiteral("no system check yet"));
    const QString at = NVFormat::hhmm(health->checked);
    if (checksPass(*health))
        return trEn(QStringLiteral("mac.set.checkPassed"), QStringLiteral("system check passed at %1$@"), at);
    return trEn(QStringLiteral("mac.set.checkProblem"), QStringLiteral("system check found a problem at %1$@"), at);
}

QList<ProtectionRows::Problem> ProtectionRows::problems(const Inputs& in)
{
    QList<Problem> out;
    if (!in.engineRunning)
        out << Problem{trEn(QStringLiteral("mac.set.notAnswering"), QStringLiteral("Protection is not answering")),
                       trEn(QStringLiteral("mac.set.notAnsweringSub"), QStringLiteral("The watchdog restarts it within 30 seconds.")),
                       std::nullopt, Fix::none};
    // Without a certificate file the press answers why in the engine's words.
    if (!in.certOK)
        out << Problem{trEn(QStringLiteral("mac.set.certNotTrusted"), QStringLiteral("The certificate is not trusted")),
                       trEn(QStringLiteral("mac.set.certSub"),
                            QStringLiteral("Browsers say \"not private\" on YouTube and Instagram until it is.")),
                       trEn(QStringLiteral("mac.set.trustCert"), QStringLiteral("Trust certificate")), Fix::trustCert};
    if (in.loginItem != platform::LoginItem::Status::enabled) {
        const QString title = trEn(QStringLiteral("mac.set.loginTitle"), QStringLiteral("Norvale doesn't open at login"));
        if (in.loginItem == platform::LoginItem::Status::requiresApproval)
            out << Problem{title,
                           trEn(QStringLiteral("mac.set.loginApprove"),
                                QStringLiteral("Allow it in your desktop's startup applications.")),
                           trEn(QStringLiteral("mac.set.openLoginItems"), QStringLiteral("Open startup applications")),
                           Fix::openLoginItems};
        else
            out << Problem{title,
                           trEn(QStringLiteral("mac.set.loginNeeded"), QStringLiteral("The timers and notices need it running.")),
                           trEn(QStringLiteral("mac.set.turnOn"), QStringLiteral("Turn on")), Fix::turnOnLogin};
    }
    const QString update = trEn(QStringLiteral("mac.set.update"), QStringLiteral("Update…"));
    if (in.engineOutdated)
        out << Problem{trEn(QStringLiteral("mac.set.engineUpdate"), QStringLiteral("An engine update is ready")),
                       trEn(QStringLiteral("mac.set.engineUpdateSub"),
                            QStringLiteral("This app carries engine v%1$@. It asks for your password once."),
                            QString::number(in.bundledVersion)),
                       update, Fix::update};
    else if (in.needsOsKey)
        out << Problem{nv::tr(QStringLiteral("mac.set.osKeyUpdate")), nv::tr(QStringLiteral("mac.set.osKeyUpdateSub")), update,
                       Fix::update};
    if (in.health && fresh(*in.health, in.now)) {
        for (const QString& line : in.health->problems()) {
            // The certificate and the answering engine have their own rows above.
            if (line.contains(QLatin1String("certificate"), Qt::CaseInsensitive)
                || line.contains(QLatin1String("not answering"), Qt::CaseInsensitive))
                continue;
            out << Problem{line, std::nullopt, std::nullopt, Fix::none};
        }
    }
    if (!in.note.isEmpty())
        out << Problem{in.note, std::nullopt, std::nullopt, Fix::none};
    return out;
}

} // namespace nv
