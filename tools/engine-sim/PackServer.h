// The stand-in for the maker's server where the first run fetches setup packs
// and older engines' setup facts: plain HTTP on 127.0.0.1, answering GET
// <base path>/setup/pack with the pack of the asked country, signed as the
// server signs it (header "X-NV-Pack-JWS" over the body's size and SHA-256
// digest), and any other path with the reply set for it. Runs on the thread
// that owns it, through its event loop.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QTcpServer;

namespace nv::sim {

class PackServer : public QObject {
public:
    struct Asked {
        QString path;  // with its query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray method;
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QMap<QByteArray, QByteArray> headers;
        QByteArray contentType = "application/json";
    };

    explicit PackServer(QObject* parent = nullptr);
    ~PackServer() override;
    // On `port` of 127.0.0.1, any free one for 0.
    bool start(quint16 port = 0);
    QString baseURL() const; // http://127.0.0.1:<port>/norvale/v1

    // The answer to every request from now on.
    void setReply(const Reply& reply);
    // The answer to one path below the base ("location", "regions"), before the one above;
    // a path ending in "/" answers every path it begins.
    void setReply(const QString& path, const Reply& reply);
    // The answer to a whole path of the server ("/norvale/feedback"), made for each request; before the others.
    void setHandler(const QString& path, std::function<Reply(const Asked&)> handler);
    // A 200 answer with the pack as its body and its signature in the header.
    // `claims` are added to (or replace) the size and digest the signer takes.
    void servePack(const QByteArray& body, const QByteArray& privateKey, const QString& kid,
                   const QJsonObject& claims = {}, const QString& typ = QStringLiteral("nv-pack"));
    static QString signPack(const QByteArray& body, const QByteArray& privateKey, const QString& kid,
                            const QJsonObject& claims = {}, const QString& typ = QStringLiteral("nv-pack"));

    QList<Asked> asked() const { return m_asked; }

private:
    void serve();
    const Reply& replyTo(const QString& below) const;

    QTcpServer* m_server;
    Reply m_reply;
    QMap<QString, Reply> m_paths;
    QMap<QString, std::function<Reply(const Asked&)>> m_handlers;
    QList<Asked> m_asked;
};

} // namespace nv::sim
