// A stand-in for the local filtering engine, for tests and for trying the
// application by hand. It does what the application relies on at the other end
// of the control channel: answers GETs for http://<web host>/__norvale/<action>,
// opens sealed queries with the keys derived from its token and rejects a bad
// seal, wants the plain token on plain queries (403 without it), proves its
// answers to sealed requests, answers "ping" with its version and unknown
// actions or ops with "unknown_op", and closes after each answer. Replies of
// the other actions come from a table, or from handlers that later features
// install for stateful behaviour. It records every request it opened.
//
// It is not the engine: it filters nothing and holds no account.
#pragma once

#include "core/engine/EngineChannel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace nv::sim {

struct Request {
    QString action;
    QString host;
    QString op;
    EngineChannel::Items pairs;    // as they travelled (the plain token included)
    QMap<QString, QString> items;  // the same by name
    bool sealed = false;
    qint64 ts = 0;                 // the sealed time stamp
};

struct Answer {
    int status = 200;
    QJsonObject json;
    std::optional<QByteArray> body; // sent instead of json when set

    static Answer ok(QJsonObject members = {});
    static Answer error(const QString& code, int status = 200);
    // A refusal with an error object: the code, the message when there is
    // one, and any further members.
    static Answer refused(const QString& code, const QString& message = {}, QJsonObject details = {});
};

// The refusals a test asked for, by action and op. The owner's lock guards it.
class Refusals {
public:
    void add(const QString& action, const QString& op, const QString& code, const QString& message = {})
    {
        m_answers.insert(action + u'/' + op, Answer::refused(code, message));
    }
    void clear() { m_answers.clear(); }
    std::optional<Answer> find(const QString& action, const QString& op) const
    {
        const auto it = m_answers.constFind(action + u'/' + op);
        return it == m_answers.constEnd() ? std::nullopt : std::optional<Answer>(*it);
    }

private:
    QMap<QString, Answer> m_answers;
};

// What a sealed query holds once opened.
struct Opened {
    qint64 ts = 0;
    EngineChannel::Items pairs;
    QString nonce;
};

class EngineSim {
public:
    struct Options {
        QString dir;            // where `version` and `app-token` are written; none when empty
        quint16 port = 0;       // 0: any free port
        qint64 version = 45;
        QString token;          // empty: a fresh random one
    };
    using Handler = std::function<Answer(const Request&)>;
    // Answers a plain web GET that is not a command (absolute URL, lower-cased
    // host); none falls through to the 404 of a stranger's address.
    using PageHandler = std::function<std::optional<Answer>(const QString& host, const QString& path)>;
    enum class Proof { Valid, Missing, Wrong };

    EngineSim();
    explicit EngineSim(Options options);
    ~EngineSim();
    EngineSim(const EngineSim&) = delete;
    EngineSim& operator=(const EngineSim&) = delete;

    bool start(QString* error = nullptr);
    void stop();

    quint16 port() const { return m_port; }
    QString token() const { return m_options.token; }
    qint64 version() const { return m_version.load(); }
    // An update installed over the running engine: it answers as `version`
    // from now on and writes it where Norvale reads it; false when it cannot.
    bool setVersion(qint64 version);

    // Replies by action and op; an empty op answers every op of the action.
    void setReply(const QString& action, const QString& op, const QJsonObject& json, int status = 200);
    void setHandler(const QString& action, const QString& op, Handler handler);
    // A JSON object whose keys are "action" or "action/op" and whose values are the reply objects.
    bool loadReplies(const QByteArray& json, QString* error = nullptr);

    void setChunked(bool chunked) { m_chunked = chunked; }
    void setProof(Proof proof) { m_proof = proof; }
    // Test hook: writes whatever it likes instead of an answer.
    void setRawWriter(std::function<void(int fd)> writer);
    void setPageHandler(PageHandler handler);

    QList<Request> requests() const;
    void clearRequests();
    // The bytes each connection sent, in the order they came (empty for one that sent nothing).
    QList<QByteArray> received() const;
    bool waitForConnections(int count, int timeoutMs) const;

    static std::optional<Opened> openSealed(const QString& query, const QString& action, const QString& host,
                                            const QString& token);
    // The same with the seal key derived beforehand, from the raw query or its parsed pairs.
    static std::optional<Opened> openSealed(const QString& query, const QString& action, const QString& host,
                                            const EngineChannel::Keys& keys);
    static std::optional<Opened> openSealed(const EngineChannel::Items& query, const QString& action,
                                            const QString& host, const EngineChannel::Keys& keys);
    static EngineChannel::Items parseForm(const QByteArray& query);

private:
    void run();
    void serve(int fd);
    QByteArray answerTo(const QByteArray& head);
    Answer dispatch(const Request& request);
    QByteArray encode(const Answer& answer, const std::optional<QString>& nonce) const;

    Options m_options;
    std::atomic<qint64> m_version;
    EngineChannel::Keys m_keys; // derived once from the token
    quint16 m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_chunked{false};
    std::atomic<Proof> m_proof{Proof::Valid};

    mutable QMutex m_lock;
    mutable QWaitCondition m_connected;
    QMap<QString, Handler> m_handlers;
    std::function<void(int)> m_rawWriter;
    PageHandler m_pageHandler;
    QList<Request> m_requests;
    QList<QByteArray> m_received;
};

} // namespace nv::sim
