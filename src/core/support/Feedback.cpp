/*
 * Checks a site or suggestion a person wrote and posts it as JSON, or opens a mail when the build
 * has no endpoint. submit() and the resend pass share post(), whose result outcomeOf() sorts into
 * sent, refused or offline; an offline submit goes through enqueue() into m_queued and the queue
 * file. retryQueued() later walks a copy of the queue one request at a time and saves what is left
 * at the end. saveQueue() brings the file in line with m_queued. m_sending is raised during a
 * submit's request and during a pass, and a new pass does not start while it is up.
 */
#include "core/support/Feedback.h"

#include "core/base/EnginePaths.h"
#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/base/SaveTrouble.h"
#include "core/base/TextCut.h"
#include "core/crypto/Crypto.h"
#include "core/engine/EngineCustomList.h"
#include "core/install/BuildConfig.h"
#include "core/l10n/NVText.h"
#include "core/shell/NVLinks.h"
#include "core/today/NVLocalWipe.h"
#include "platform/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUuid>

#include <QSet>

#include <cmath>

#include <memory>

namespace nv {

namespace {

Q_LOGGING_CATEGORY(lcFeedback, "nv.feedback", QtInfoMsg)

constexpr qint64 kMaxQueueBytes = 4 * 1024 * 1024;
// Bounds what is read of a reply. A longer body is cut and no longer parses as JSON, which costs
// the server's line but not the outcome, since that comes from the status.
constexpr qint64 kMaxReplyBytes = 64 * 1024;
// Used twice: in bytes for the device id and version files, and in UTF-16 units as the default
// limit of stringAt().
constexpr qint64 kMaxSmallFile = 1024;
// Our own label in front of the device id, so the id the server sees is of no use elsewhere.
const QByteArray kInstallLabel = QByteArrayLiteral("norvale-feedback:");
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A queue file that did not read is kept beside the new one under this mark.
const QString kSpoiltMark = QStringLiteral(".unreadable-");

// A small text file, trimmed. Bytes that are not valid UTF-8 give nothing, so the caller's
// fallback applies; empty bytes give an empty string, and the fallback does not.
std::optional<QString> utf8(const QString& path)
{
    const std::optional<QByteArray> bytes = FileRead::capped(path, kMaxSmallFile);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(*bytes);
    if (decode.hasError())
        return std::nullopt;
    return text.trimmed();
}

// The server's line to show, cut to what fits a sheet.
constexpr qsizetype kMaxMessage = 500;

// A text of at most `most` characters; a longer one reads as none.
std::optional<QString> stringAt(const QJsonObject& o, const char* key, qsizetype most = kMaxSmallFile)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() && v.toString().size() <= most ? std::optional<QString>(v.toString()) : std::nullopt;
}

} // namespace

// The state of one resend pass, shared by the callbacks of its requests. `pending` shrinks from
// the front, `finished` gathers the ids that leave the queue, and `done` runs once at the end.
struct Feedback::ResendPass {
    QList<Item> pending;
    QSet<QString> finished;
    std::function<void()> done;
};

// These words go to the server and into the queue file, and mailUrl() compares against "site", so
// a change here has to be made there too.
QString Feedback::raw(Kind kind)
{
    return kind == Kind::site ? QStringLiteral("site") : QStringLiteral("improvement");
}

QJsonObject Feedback::Item::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("text"), text},
                  {QStringLiteral("app"), app}, {QStringLiteral("build"), build}, {QStringLiteral("engine"), engine},
                  {QStringLiteral("macos"), macos}, {QStringLiteral("install"), install},
                  {QStringLiteral("created"), created}};
    // An absent domain or email is left out rather than written as null: fromJson() takes a
    // missing key but turns down a null one.
    if (domain)
        o.insert(QStringLiteral("domain"), *domain);
    if (email)
        o.insert(QStringLiteral("email"), *email);
    return o;
}

std::optional<Feedback::Item> Feedback::Item::fromJson(const QJsonValue& value)
{
    // A value that is no object becomes an empty one here and fails on the required keys below.
    const QJsonObject o = value.toObject();
    Item item;
    // The text is counted as submit() counts it, in characters a person sees, so the queue takes back all it let through.
    const QJsonValue text = o.value(QStringLiteral("text"));
    const std::optional<QString> body =
        text.isString() && graphemeCount(text.toString()) <= kMaxText ? std::optional<QString>(text.toString()) : std::nullopt;
    const auto id = stringAt(o, "id"), type = stringAt(o, "type"), app = stringAt(o, "app"),
               build = stringAt(o, "build"), engine = stringAt(o, "engine"), macos = stringAt(o, "macos"),
               install = stringAt(o, "install");
    const QJsonValue created = o.value(QStringLiteral("created"));
    if (!id || !type || !body || !app || !build || !engine || !macos || !install || !created.isDouble()
        || !std::isfinite(created.toDouble()))
        return std::nullopt;
    const QJsonValue domain = o.value(QStringLiteral("domain")), email = o.value(QStringLiteral("email"));
    // An optional key that is present must be a good string. Dropping only the bad field would
    // send an item that differs from what the person wrote, so the whole entry is turned down.
    if ((!domain.isUndefined() && !stringAt(o, "domain")) || (!email.isUndefined() && !stringAt(o, "email")))
        return std::nullopt;
    item.id = *id;
    item.type = *type;
    item.text = *body;
    item.app = *app;
    item.build = *build;
    item.engine = *engine;
    item.macos = *macos;
    item.install = *install;
    item.created = created.toDouble();
    if (domain.isString())
        item.domain = domain.toString();
    if (email.isString())
        item.email = email.toString();
    return item;
}

Feedback::Setup Feedback::Setup::live()
{
    Setup s;
    // The base names the versioned API below "/norvale"; feedback sits on the server's own "/norvale/feedback".
    s.endpoint = BuildConfig::serverURL(BuildConfig::serverBaseURL(), QStringLiteral("/feedback"));
    // The path comes from the local wipe, so that the wipe and the queue mean the same file.
    s.queueFile = NVLocalWipe::feedbackQueue();
    s.deviceIdFile = EnginePaths::current().file(QStringLiteral("device-id"));
    s.engineVersionFile = EnginePaths::current().file(QStringLiteral("version"));
    s.supportAddress = NVLinks::supportAddress();
    s.appVersion = BuildConfig::appVersion();
    s.buildNumber = BuildConfig::buildNumber();
    s.system = QSysInfo::prettyProductName();
    return s;
}

Feedback& Feedback::shared()
{
    // Made on first use and never deleted, so no destructor runs at exit. The emptier calls
    // shared() again and must therefore not run before this initialiser has returned.
    static Feedback* instance = [] {
        auto* f = new Feedback(Setup::live());
        NVLocalWipe::setQueueEmptier([] { Feedback::shared().setQueued({}); });
        return f;
    }();
    return *instance;
}

// Anything but a JSON array marks the file as spoilt and yields no items.
Feedback::QueueRead Feedback::readQueue(const QByteArray& bytes)
{
    QueueRead read;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray()) {
        read.spoilt = true;
        return read;
    }
    // Item by item: one spoilt entry must not cost the others.
    for (const QJsonValue& v : doc.array()) {
        if (std::optional<Item> item = Item::fromJson(v))
            read.items << *item;
        else
            read.spoilt = true;
    }
    // Entries are appended in order, so the newest are at the end: with 53 good items, mid(3)
    // drops the three oldest and keeps 50.
    read.items = read.items.mid(std::max<qsizetype>(0, read.items.size() - kMaxQueued));
    return read;
}

Feedback::Feedback(Setup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup))
{
    // A queue an older copy left readable to others is mended at start, and
    // so are the spoilt copies set aside beside it, queue or none.
    FileWrite::keepPrivateAside(m_setup.queueFile, kSpoiltMark);
    if (!QFileInfo::exists(m_setup.queueFile))
        return;
    FileWrite::keepPrivate(m_setup.queueFile);
    const std::optional<QByteArray> bytes = FileRead::capped(m_setup.queueFile, kMaxQueueBytes);
    // A file that exists but could not be read counts as spoilt, not as empty, so that saveQueue()
    // first tries to set it aside.
    QueueRead read = bytes ? readQueue(*bytes) : QueueRead{{}, true};
    m_queued = std::move(read.items);
    m_spoiltFile = read.spoilt;
    qCInfo(lcFeedback) << m_queued.size() << "waiting" << (m_spoiltFile ? "beside an unreadable entry" : "");
}

// Changes only the list in memory and writes no file; the caller sees to the file.
void Feedback::setQueued(QList<Item> items)
{
    m_queued = std::move(items);
    Q_EMIT changed();
}

void Feedback::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    Q_EMIT changed();
}

// The first 16 of the digest's 64 hex digits. With no readable device id the word "unknown" is
// hashed instead, so all such computers share one id.
QString Feedback::installID(const QString& deviceIdFile)
{
    const QString id = utf8(deviceIdFile).value_or(QStringLiteral("unknown"));
    return QString::fromLatin1(crypto::sha256(kInstallLabel + id.toUtf8()).toHex().left(16));
}

// Carries the same details as the JSON item except its id, time and the person's email, with the
// site on a line of its own above the text.
QUrl Feedback::mailUrl(const Item& item, const QString& supportAddress)
{
    const QString subject = item.type == u"site"
        ? QStringLiteral("Norvale — block ") + item.domain.value_or(QStringLiteral("a site")) + QStringLiteral(" for everyone")
        : QStringLiteral("Norvale — suggestion");
    QString body = item.domain ? QStringLiteral("Site: ") + *item.domain + QStringLiteral("\n\n") + item.text : item.text;
    body += QStringLiteral("\n\n—\napp ") + item.app + QStringLiteral(" (") + item.build + QStringLiteral(") · engine v")
        + item.engine + QStringLiteral(" · ") + item.macos + QStringLiteral(" · install ") + item.install;
    return NVLinks::mail(supportAddress, subject, body);
}

// Sorts by status alone; the body adds only a line to show. 204 with an empty body is sent without
// a message, 404 is refused, and 302 or 503 count as offline, so the item is tried again later.
Feedback::Outcome Feedback::outcomeOf(int status, const QByteArray& body, bool transportFailed)
{
    if (transportFailed)
        return {Outcome::Kind::offline, std::nullopt, 0};
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    const auto line = [&o](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(graphemePrefix(v.toString(), kMaxMessage)) : std::nullopt;
    };
    std::optional<QString> message = line("message");
    // "error" is read when "message" is missing or not a string. An empty "message" counts as
    // present.
    if (!message)
        message = line("error");
    if (status >= 200 && status <= 299)
        return {Outcome::Kind::sent, message, status};
    if (status >= 400 && status <= 499)
        return {Outcome::Kind::refused, message, status};
    return {Outcome::Kind::offline, std::nullopt, status};
}

// Asked by the resend pass. 503 or no connection keeps the item, as do 408 and 429; any other 4xx,
// such as 400, would be refused again and drops it.
bool Feedback::staysQueued(const Outcome& outcome)
{
    // "Try later" answers: the person was told it would go by itself.
    return outcome.kind == Outcome::Kind::offline
        || (outcome.kind == Outcome::Kind::refused && (outcome.status == 408 || outcome.status == 429));
}

void Feedback::submit(Kind kind, const QString& domain, const QString& text, const QString& email,
                      std::function<void(const Answer&)> done)
{
    // Holds `done` by reference, which is fine because it runs only before submit() returns. The
    // callbacks that outlive the call take their own copy.
    const auto fail = [&done](const QString& message) {
        if (done)
            done({false, message});
    };
    // Trimmed before counting, so spaces do not help a text over the minimum: " ab " counts as 2
    // and is turned down.
    const QString body = text.trimmed();
    std::optional<QString> site;
    if (kind == Kind::improvement) {
        if (graphemeCount(body) < 3)
            return fail(trEn(QStringLiteral("mac.fb.errShort"), QStringLiteral("Write at least 3 characters.")));
    } else {
        // A site may come without any text; what it needs is a domain that normalizes, and the
        // normalized form is what gets sent.
        site = Engine::normalizeDomain(domain);
        if (!site)
            return fail(trEn(QStringLiteral("mac.fb.errSite"), QStringLiteral("Enter a site like example.com.")));
    }
    // Exactly 2000 characters pass. fromJson() applies the same limit, so the two have to change
    // together.
    if (graphemeCount(body) > kMaxText)
        return fail(trEn(QStringLiteral("mac.fb.errLong"), QStringLiteral("Please keep it under 2000 characters.")));
    const QString address = email.trimmed();
    static const QRegularExpression kEmail(QStringLiteral("\\A[^\\s@]+@[^\\s@]+\\.[^\\s@]+\\z"));
    if (!address.isEmpty() && !kEmail.match(address).hasMatch())
        return fail(trEn(QStringLiteral("growth.mac.err.email"), QStringLiteral("That email address doesn't look right.")));

    Item item;
    // The id is made once and stays with the item in the queue, where a resend pass uses it to
    // find what to remove.
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    item.type = raw(kind);
    item.domain = site;
    item.text = body;
    if (!address.isEmpty())
        item.email = address;
    item.app = m_setup.appVersion;
    item.build = m_setup.buildNumber;
    item.engine = utf8(m_setup.engineVersionFile).value_or(QStringLiteral("0"));
    item.macos = m_setup.system;
    item.install = installID(m_setup.deviceIdFile);
    // Seconds since 1970 with the milliseconds as a fraction: 1700000000250 ms becomes
    // 1700000000.25.
    item.created = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;

    if (m_setup.endpoint.isEmpty()) {
        // Called opened only once something on this computer took the mail.
        const auto told = [done](bool opened) {
            if (done)
                done(opened ? Answer{true, nv::tr(QStringLiteral("mac.fb.openedMail"))}
                            : Answer{false, nv::tr(QStringLiteral("mac.fb.mailNotOpened"))});
        };
        // The mail way ends here: nothing is queued and m_sending stays as it was.
        if (!platform::openOutsideLink(mailUrl(item, m_setup.supportAddress), told))
            told(false);
        return;
    }
    setSending(true);
    // The item is captured by value because the answer comes after submit() has returned, and an
    // offline outcome still needs it for the queue.
    post(item, [this, item, done = std::move(done)](const Outcome& outcome) {
        setSending(false);
        Answer answer;
        switch (outcome.kind) {
        case Outcome::Kind::sent:
            answer = {true, outcome.message.value_or(trEn(QStringLiteral("mac.fb.thanks"), QStringLiteral("Thank you — sent.")))};
            break;
        case Outcome::Kind::refused:
            if (outcome.message)
                answer = {false, *outcome.message};
            else if (outcome.status != 0)
                answer = {false, trEn(QStringLiteral("mac.fb.rejected"), QStringLiteral("The server didn't accept it (HTTP %1$@)."),
                                      QString::number(outcome.status))};
            else
                answer = {false, trEn(QStringLiteral("mac.fb.notConfigured"), QStringLiteral("Feedback is not configured in this build."))};
            break;
        case Outcome::Kind::offline:
            // "Saved" only once the queue file holds it; else the person keeps the text and is told why.
            if (const auto failure = enqueue(item)) {
                const QString why = failure->diskFull
                    ? trEn(QStringLiteral("mac.fb.diskFull"), QStringLiteral("the disk is full"))
                    : failure->cause;
                answer = {false, trEn(QStringLiteral("mac.fb.notSaved"),
                                      QStringLiteral("No connection right now, and it could not be saved on this "
                                                     "computer (%1$@). Your text is still here: send it again once "
                                                     "there is a connection or some free space."),
                                      why)};
                break;
            }
            answer = {true, trEn(QStringLiteral("mac.fb.saved"),
                                 QStringLiteral("No connection right now, so it is saved. It is sent by itself within 1 hour of a connection."))};
            break;
        }
        if (done)
            done(answer);
    });
}

void Feedback::post(const Item& item, std::function<void(const Outcome&)> done)
{
    const QUrl url(m_setup.endpoint, QUrl::StrictMode);
    // Strict parsing, a host and http or https are required; anything else is answered as refused
    // with status 0 and no request is made.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        // Answered on the next turn, like every other outcome.
        QMetaObject::invokeMethod(this, [done] { done({Outcome::Kind::refused, std::nullopt, 0}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // When the time runs out Qt aborts the request. If no status had come by then, that reads as a
    // failed transport and so as offline.
    request.setTransferTimeout(m_setup.timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QString(QStringLiteral("Norvale/") + m_setup.appVersion));
    // Made on the first send: most runs never send feedback, and start-up should not pay for a network stack.
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_net->post(request, QJsonDocument(item.toJson()).toJson(QJsonDocument::Compact));
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Qt reports an error for 4xx and 5xx replies as well, so the error alone does not mean
        // the server was out of reach; a missing status together with an error does.
        const bool transportFailed = !status.isValid() && reply->error() != QNetworkReply::NoError;
        done(outcomeOf(status.toInt(), reply->read(kMaxReplyBytes), transportFailed));
    });
}

std::optional<FileWrite::Failure> Feedback::enqueue(const Item& item)
{
    // The whole list is kept, not just its length, because trimming may drop an old item: with 50
    // waiting, the 51st pushes out the first, and a failed save has to bring that one back.
    const QList<Item> before = m_queued;
    m_queued.append(item);
    if (m_queued.size() > kMaxQueued)
        m_queued.remove(0, m_queued.size() - kMaxQueued);
    auto failure = saveQueue();
    // Not kept: the person still has the text and sends it again (the
    // queue as it was is still owed to its file).
    if (failure)
        m_queued = before;
    Q_EMIT changed();
    return failure;
}

std::optional<FileWrite::Failure> Feedback::saveQueue()
{
    if (m_spoiltFile) {
        // Kept beside ours for a person to look at, never written over.
        const QString aside = m_setup.queueFile + kSpoiltMark
            + QString::number(QDateTime::currentSecsSinceEpoch());
        if (QFile::rename(m_setup.queueFile, aside))
            QFile::setPermissions(aside, kOwnerOnly);
        m_spoiltFile = false;
    }
    std::optional<FileWrite::Failure> failure;
    // An empty queue is stored as no file at all, and a file that is already gone counts as
    // success.
    if (m_queued.isEmpty()) {
        QFile file(m_setup.queueFile);
        if (file.exists() && !file.remove())
            failure = FileWrite::Failure{
                QStringLiteral("%1 could not be removed (%2)").arg(file.fileName(), file.errorString()),
                file.errorString(), false};
    } else {
        QJsonArray array;
        for (const Item& item : m_queued)
            array.append(item.toJson());
        // Addresses and free text: for the person only.
        failure = FileWrite::personal(m_setup.queueFile, QJsonDocument(array).toJson(QJsonDocument::Compact),
                                      FileWrite::Holds::feedback);
    }
    if (!failure) {
        // Clears a debt left by an earlier failed save, now that the file matches the queue.
        SaveTrouble::shared().settle(this);
        return std::nullopt;
    }
    // Items sent meanwhile would go out twice from the old file: the queue is written again once it can be.
    qCWarning(lcFeedback).noquote() << failure->reason;
    // The retry reports true once a save succeeds. It writes m_queued as it stands at that moment,
    // not as it was when the save failed.
    SaveTrouble::shared().owe(this, [this] { return !saveQueue(); }, m_setup.queueFile);
    return failure;
}

void Feedback::retryQueued(std::function<void()> done)
{
    // `done` is called even when there is nothing to do, so a caller waiting for the pass is not
    // left hanging. m_sending is also up during a submit's own request.
    if (m_setup.endpoint.isEmpty() || m_queued.isEmpty() || m_sending) {
        if (done)
            done();
        return;
    }
    setSending(true);
    // Items a submit queues meanwhile are not in this pass and stay.
    auto pass = std::make_shared<ResendPass>();
    pass->pending = m_queued;
    pass->done = std::move(done);
    resendNext(std::move(pass));
}

void Feedback::resendNext(std::shared_ptr<ResendPass> pass)
{
    // Finished items are removed by id from the live queue rather than putting the pass's copy
    // back. If A is sent, B gets 429, C gets 404 and D was queued meanwhile, A and C leave and B
    // and D stay in order.
    if (pass->pending.isEmpty()) {
        m_queued.removeIf([&](const Item& item) { return pass->finished.contains(item.id); });
        // The file is written once for the whole pass, after the removal, so until this point it
        // can still list items that have already gone out.
        saveQueue();
        setSending(false);
        if (pass->done)
            pass->done();
        return;
    }
    const Item item = pass->pending.takeFirst();
    // One request at a time: the next starts from the answer to the last. post() answers on a
    // later turn of the event loop, so a full queue does not deepen the call stack. The callback
    // holds the shared pass, which keeps it alive between requests.
    post(item, [this, pass, id = item.id](const Outcome& outcome) {
        if (!staysQueued(outcome))
            pass->finished.insert(id);
        resendNext(pass);
    });
}

} // namespace nv
