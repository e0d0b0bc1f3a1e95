/*
 * Carries one complaint from draft to receipt through the stages Writing, Sending and Sent. send()
 * checks the stage and the draft, then hands the items to the engine in the background or, when
 * the engine is too old, opens the web form. A reply ends in Sent with a receipt, or back in
 * Writing with either the form or an error line. The engine calls, the opener and the announcer
 * are functions in Setup; the constructor fills in those left empty, so the methods call them
 * without a check.
 */
#include "core/support/ComplaintDesk.h"

#include "core/account/EngineAccount.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/base/Async.h"
#include "core/l10n/NVText.h"
#include "platform/UrlOpener.h"

#include <QPointer>

namespace nv {

namespace {

// Function-local, so it exists from the first call, whatever order other statics are set up in.
std::function<void(const QString&)>& announcer()
{
    static std::function<void(const QString&)> announce;
    return announce;
}

} // namespace

void ComplaintDesk::setAnnounce(std::function<void(const QString&)> announce)
{
    announcer() = std::move(announce);
}

ComplaintDesk::ComplaintDesk(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    if (!m_setup.send)
        m_setup.send = [](const QMap<QString, QString>& items) {
            return Engine::accountAction(QStringLiteral("complaint"), items, std::nullopt, true);
        };
    if (!m_setup.engineVersion)
        m_setup.engineVersion = [] { return SupportDesk::shared().engineVersion(); };
    if (!m_setup.fallback)
        m_setup.fallback = [] { return SupportDesk::shared().complaintFallback(); };
    if (!m_setup.openURL)
        m_setup.openURL = [](const QUrl& url, std::function<void(bool)> done) {
            if (!platform::openOutsideLink(url, done))
                done(false);
        };
    // Looks the announcer up when there is something to say, so setAnnounce() may come after this
    // desk was made; until then the text is dropped.
    if (!m_setup.announce)
        m_setup.announce = [](const QString& text) {
            if (announcer())
                announcer()(text);
        };
}

void ComplaintDesk::setDraft(const NVComplaintDraft& draft)
{
    // An equal draft emits nothing, so a view that writes back what it just read after changed()
    // does not loop.
    if (m_draft == draft)
        return;
    m_draft = draft;
    Q_EMIT changed();
}

// The match is exact, case included. A code not in the list, such as the "unexpected" made in
// send(), keeps the person in the sheet with an error line.
bool ComplaintDesk::goesToForm(const QString& code)
{
    static const QStringList codes{
        QStringLiteral("offline"),         QStringLiteral("server_unreachable"), QStringLiteral("unreachable"),
        QStringLiteral("network"),         QStringLiteral("network_error"),      QStringLiteral("no_network"),
        QStringLiteral("timeout"),         QStringLiteral("engine_outdated"),    QStringLiteral("unknown_operation"), QStringLiteral("unknown_op"),
        QStringLiteral("engine_unreachable"), QStringLiteral("server_down"),     QStringLiteral("not_available"),
        QStringLiteral("not_authorised")};
    return codes.contains(code);
}

QMap<QString, QString> ComplaintDesk::items(const NVComplaintDraft& draft, bool signedIn)
{
    QMap<QString, QString> items{
        {QStringLiteral("category"), NVComplaintDraft::wire(draft.category.value_or(NVComplaintCategory::consumer))},
        {QStringLiteral("text"), draft.text.trimmed()}};
    // Signed in, neither name nor email is sent, even if the draft holds them. Signed out, a blank
    // name is left out but the email key goes in whatever it holds, which is why send() asks
    // missing() first.
    if (!signedIn) {
        if (!draft.name.trimmed().isEmpty())
            items.insert(QStringLiteral("name"), draft.name.trimmed());
        items.insert(QStringLiteral("email"), draft.email.trimmed());
    }
    if (!draft.reference.trimmed().isEmpty())
        items.insert(QStringLiteral("reference"), draft.reference.trimmed());
    return items;
}

void ComplaintDesk::send(bool signedIn)
{
    // Also stops a second send: a call during Sending or after Sent ends here.
    if (!std::holds_alternative<Writing>(m_stage) || m_draft.missing(signedIn))
        return;
    m_error.reset();
    m_formOpened.reset();
    // Engine version 35 goes to the form, 36 to the engine. The stage is still Writing here, so
    // the same draft can be sent again.
    if (m_setup.engineVersion() < kComplaintVersion) {
        openForm(m_setup.fallback());
        return;
    }
    m_stage = Sending{};
    Q_EMIT changed();
    // The function and the items are copied into the task, so the background work reads no member
    // of the desk and a later setDraft() does not change what is being sent.
    inBackground(this, [send = m_setup.send, items = items(m_draft, signedIn)] { return send(items); },
                 [this](const ControlReply& reply) {
                     const std::optional<NVComplaintReceipt> receipt =
                         reply.ok() ? NVComplaintReceipt::fromJson(reply.json) : std::nullopt;
                     if (receipt) {
                         m_stage = Sent{*receipt};
                         Q_EMIT changed();
                         m_setup.announce(trEn(QStringLiteral("complaint.announce.received"),
                                               QStringLiteral("Complaint received. Ticket %1$@."), receipt->ticket));
                         return;
                     }
                     // An ok answer without a ticket is no receipt: the person is told, not misled.
                     const AccountError failure =
                         reply.ok() ? AccountError::make(QStringLiteral("unexpected")) : reply.failure(false);
                     m_stage = Writing{};
                     if (goesToForm(failure.code)) {
                         openForm(m_setup.fallback());
                         return;
                     }
                     m_error = failure.message;
                     Q_EMIT changed();
                 });
}

QString ComplaintDesk::formOpenedText()
{
    return trEn(QStringLiteral("complaint.formOpened"),
                QStringLiteral("This computer couldn't send it, so the complaint form on our website opened in your "
                               "browser. What you wrote is still here to copy."));
}

void ComplaintDesk::openForm(const QUrl& url)
{
    // Said only of a form that opened; one nothing opened is offered to copy by the opener.
    m_setup.openURL(url, [desk = QPointer<ComplaintDesk>(this), url](bool opened) {
        // The answer may come after the sheet and its desk are gone, hence the guarded pointer.
        if (!desk || !opened)
            return;
        desk->m_formOpened = url;
        Q_EMIT desk->changed();
        desk->m_setup.announce(formOpenedText());
    });
}

} // namespace nv
