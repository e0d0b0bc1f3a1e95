// Feedback read by a person at the maker: a site to close for everyone or a
// suggestion. Each item goes straight to the maker's server over HTTPS; when
// no usable answer comes it waits in a small queue file and goes out again
// with the updater's hourly run. A build without a feedback address hands
// the item to the person's mail program instead. Lives on the GUI thread;
// the request itself is asynchronous.
#pragma once

#include "core/base/FileWrite.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace nv {

class Feedback : public QObject {
    Q_OBJECT
public:
    enum class Kind { site, improvement };
    static QString raw(Kind kind);

    struct Item {
        QString id;
        QString type;
        std::optional<QString> domain;
        QString text;
        std::optional<QString> email;
        QString app;
        QString build;
        QString engine;
        QString macos;
        QString install;
        double created = 0;

        QJsonObject toJson() const;
        // Nothing when a required key is missing or mistyped.
        static std::optional<Item> fromJson(const QJsonValue& value);
        bool operator==(const Item&) const = default;
    };

    struct Outcome {
        enum class Kind { sent, refused, offline };
        Kind kind = Kind::offline;
        std::optional<QString> message;
        int status = 0;
        bool operator==(const Outcome&) const = default;
    };

    // Whether the feedback is on its way, and the line to show.
    struct Answer {
        bool ok = false;
        QString message;
    };

    struct Setup {
        QString endpoint;       // empty: the build has no feedback address
        QString queueFile;
        QString deviceIdFile;   // the engine installer's device id
        QString engineVersionFile;
        QString supportAddress; // where the mail fallback goes
        QString appVersion;
        QString buildNumber;
        QString system;         // the operating system's readable version
        int timeoutMs = 15000;
        static Setup live();
    };

    static constexpr int kMaxQueued = 50;
    static constexpr int kMaxText = 2000;

    static Feedback& shared();
    explicit Feedback(Setup setup, QObject* parent = nullptr);

    const QList<Item>& queued() const { return m_queued; }
    // The local wipe empties it after deleting the file itself.
    void setQueued(QList<Item> items);
    bool sending() const { return m_sending; }
    const Setup& setup() const { return m_setup; }

    void submit(Kind kind, const QString& domain, const QString& text, const QString& email,
                std::function<void(const Answer&)> done);
    // One resend pass over the queue; does nothing without an address, with
    // an empty queue or while a pass runs. Items taken leave, refused ones
    // are dropped, the rest stay in their order.
    void retryQueued(std::function<void()> done = {});

    // A stable anonymous id: 16 hex digits of a digest over the device id.
    static QString installID(const QString& deviceIdFile);
    static QUrl mailUrl(const Item& item, const QString& supportAddress);
    static Outcome outcomeOf(int status, const QByteArray& body, bool transportFailed);
    // Whether a resend keeps the item for a later pass.
    static bool staysQueued(const Outcome& outcome);

    // The queue file's items that read, the newest fifty; `spoilt` when anything did not.
    struct QueueRead {
        QList<Item> items;
        bool spoilt = false;
    };
    static QueueRead readQueue(const QByteArray& bytes);

Q_SIGNALS:
    void changed();

private:
    struct ResendPass;
    void resendNext(std::shared_ptr<ResendPass> pass);
    void post(const Item& item, std::function<void(const Outcome&)> done);
    // Why the item could not be queued (the queue file was not written): it is then not in the queue.
    std::optional<FileWrite::Failure> enqueue(const Item& item);
    // Writes or removes the queue file; a failure is owed and tried again.
    std::optional<FileWrite::Failure> saveQueue();
    void setSending(bool sending);

    Setup m_setup;
    QNetworkAccessManager* m_net = nullptr;
    QList<Item> m_queued;
    bool m_sending = false;
    bool m_spoiltFile = false; // moved aside at the first save
};

} // namespace nv
