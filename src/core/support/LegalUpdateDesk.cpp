/*
 * Decides when a required legal record is shown and saves the agreement to it. took() stores what
 * is required, ask() refreshes it and starts a timer, and show() copies it to m_presented once
 * nothing stands in the way. The two are separate because a record can be required without being
 * on screen. agree() sends the presented versions in the background, and its reply either closes
 * the sheet or leaves it open with an error.
 */
#include "core/support/LegalUpdateDesk.h"

#include "core/account/EngineAccount.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/base/Async.h"
#include "core/l10n/NVText.h"

#include <QPointer>

namespace nv {

namespace {

std::optional<NVLegalRequired> requiredIn(const std::optional<QJsonValue>& v)
{
    // An absent key reads as an undefined value, which is no object, so it means nothing is
    // required.
    return v && v->isObject() ? NVLegalRequired::fromJson(v->toObject()) : std::nullopt;
}

std::optional<NVLegalRequired> requiredIn(const QJsonObject& json)
{
    return requiredIn(json.value(QStringLiteral("legal_required")));
}

} // namespace

LegalUpdateDesk::LegalUpdateDesk(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    if (!m_setup.accept)
        m_setup.accept = [](const QMap<QString, QString>& items) {
            return Engine::accountAction(QStringLiteral("legal-accept"), items, Engine::kAccountTimeout, true);
        };
    if (!m_setup.engineVersion)
        m_setup.engineVersion = [] { return SupportDesk::shared().engineVersion(); };
    if (!m_setup.refreshLegal)
        m_setup.refreshLegal = [](std::function<void(const std::optional<QJsonObject>&)> then) {
            SupportDesk::shared().refreshLegal(std::move(then));
        };
    // Until setWindow() supplies the real check, the account counts as not linked, so show()
    // presents nothing.
    if (!m_setup.linked)
        m_setup.linked = [] { return false; };
    if (!m_setup.windowFree)
        m_setup.windowFree = [] { return true; };
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, &LegalUpdateDesk::show);
}

LegalUpdateDesk& LegalUpdateDesk::shared()
{
    static LegalUpdateDesk* desk = new LegalUpdateDesk;
    return *desk;
}

void LegalUpdateDesk::setWindow(std::function<bool()> linked, std::function<bool()> windowFree,
                                std::function<void(const QString&, const QString&)> toast)
{
    m_setup.linked = std::move(linked);
    m_setup.windowFree = std::move(windowFree);
    m_setup.toast = std::move(toast);
}

void LegalUpdateDesk::took(const std::optional<NVLegalRequired>& required)
{
    if (required == m_required)
        return;
    m_required = required;
    // A sheet whose record is no longer required is withdrawn, except while an agreement is being
    // sent: then the reply decides what happens to it.
    if (!required && m_presented && !m_accepting)
        m_presented.reset();
    Q_EMIT changed();
}

void LegalUpdateDesk::ask()
{
    // The answer may arrive after the desk is gone; the guarded pointer turns null then and the
    // callback stops.
    QPointer<LegalUpdateDesk> self(this);
    m_setup.refreshLegal([self](const std::optional<QJsonObject>& view) {
        if (!self)
            return;
        // Without a view the known record stands, and it is still considered for showing.
        if (view)
            self->took(requiredIn(*view));
        self->considerShowing(kAskDelayMs);
    });
}

void LegalUpdateDesk::considerShowing(int afterMs)
{
    // Starting a running timer restarts it, so two calls 500 ms apart with a 1200 ms delay give
    // one showing, 1700 ms after the first call.
    m_pending.start(afterMs);
}

void LegalUpdateDesk::present(const NVLegalRequired& legal)
{
    // Shows at once without the linked and window checks of show(), so a pending showing has no
    // more to do.
    m_pending.stop();
    m_notNow.remove(legal.key());
    m_presented = legal;
    m_error.reset();
    Q_EMIT changed();
}

void LegalUpdateDesk::show()
{
    // The conditions are tested when the timer fires, not when it was started, as the window may
    // have been taken meanwhile. "Not now" is held by key, so it does not hold back a record with
    // another key.
    if (m_presented || !m_required || !m_setup.linked() || !m_setup.windowFree() || m_notNow.contains(m_required->key()))
        return;
    m_presented = m_required;
    m_error.reset();
    Q_EMIT changed();
}

void LegalUpdateDesk::agree()
{
    if (!m_presented || m_accepting)
        return;
    m_accepting = true;
    m_error.reset();
    Q_EMIT changed();
    QMap<QString, QString> items;
    // Only the documents the record names are agreed to, each with its version.
    if (m_presented->terms)
        items.insert(QStringLiteral("terms"), *m_presented->terms);
    if (m_presented->privacy)
        items.insert(QStringLiteral("privacy"), *m_presented->privacy);
    // Read here, before the background work starts. Version 35 is too old and 36 is enough; an old
    // engine is not called, and a made-up refusal goes through the same reply handling.
    const bool tooOld = m_setup.engineVersion() < kLegalVersion;
    inBackground(
        this,
        [accept = m_setup.accept, items, tooOld] {
            return tooOld ? ControlReply{200, {{QStringLiteral("ok"), false},
                                               {QStringLiteral("error"), QStringLiteral("engine_outdated")}}}
                          : accept(items);
        },
        [this](const ControlReply& reply) {
            m_accepting = false;
            if (reply.ok()) {
                // The reply may itself name a record still required; without one this becomes
                // empty.
                m_required = requiredIn(reply.json);
                m_presented.reset();
                Q_EMIT changed();
                if (m_setup.toast)
                    m_setup.toast(trEn(QStringLiteral("mac.legal.thanks"), QStringLiteral("Thank you.")),
                                  trEn(QStringLiteral("mac.legal.saved"),
                                       QStringLiteral("Your agreement is saved on your account.")));
                return;
            }
            AccountError failure = reply.failure(false);
            // An engine that does not know the operation is reported as outdated too.
            if (failure.code == u"unknown_operation" || failure.code == u"unknown_op")
                failure = AccountError::make(QStringLiteral("engine_outdated"));
            // The refusal may bring a newer record. It replaces the one on the sheet, so the next
            // agree() sends the newer versions.
            if (const auto newer = requiredIn(reply.value(QStringLiteral("legal_required"))); newer && newer != m_presented) {
                m_required = newer;
                m_presented = newer;
            }
            m_error = failure.message;
            Q_EMIT changed();
        });
}

void LegalUpdateDesk::notNowPressed()
{
    // The sheet's record comes first, as present() can show one that differs from m_required. The
    // key lives in memory only, so the next run asks again.
    if (m_presented)
        m_notNow.insert(m_presented->key());
    else if (m_required)
        m_notNow.insert(m_required->key());
    m_error.reset();
    m_presented.reset();
    Q_EMIT changed();
}

void LegalUpdateDesk::stepAside()
{
    // Nothing is added to m_notNow and m_required stays, so a later considerShowing() can bring
    // the sheet back.
    m_pending.stop();
    if (!m_presented)
        return;
    m_presented.reset();
    Q_EMIT changed();
}

void LegalUpdateDesk::dismissed()
{
    stepAside();
}

} // namespace nv
