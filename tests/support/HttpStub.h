// A small HTTP/1.1 server on the loopback interface: each path answers with a
// set status and body (or one its handler picks from the request), or never answers.
// It records the requests it saw, heads and bodies.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace nv::test {

class HttpStub : public QObject {
public:
    struct Answer {
        Answer(int status = 200, QByteArray body = {}, bool hang = false, qint64 declaredLength = -1)
            : status(status), body(std::move(body)), hang(hang), declaredLength(declaredLength)
        {
        }
        int status = 200;
        QByteArray body;
        bool hang = false;           // accept, read, then never answer
        // A Content-Length other than the body's (a cut-off answer); -2 sends none.
        qint64 declaredLength = -1;
        // Further header lines, sent as they stand ("Content-Type: image/png").
        QList<QByteArray> headers = {};
    };

    HttpStub()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                serve(s);
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void set(const QString& path, Answer answer) { m_answers[path] = std::move(answer); }
    // Answers each request to `path` by what it sent; takes the place of a set answer.
    void handle(const QString& path, std::function<Answer(const QByteArray& body)> handler)
    {
        m_handlers[path] = std::move(handler);
    }
    const QList<QByteArray>& requests() const { return m_requests; }
    const QList<QByteArray>& bodies() const { return m_bodies; }

private:
    void serve(QTcpSocket* s)
    {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            *buffer += s->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            qint64 length = 0;
            for (const QByteArray& line : head.split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            if (buffer->size() < end + 4 + length)
                return;
            m_bodies << buffer->mid(end + 4, length);
            buffer->clear();
            m_requests << head;
            const QString path = QString::fromLatin1(head.split(' ').value(1));
            const Answer a = m_handlers.contains(path) ? m_handlers[path](m_bodies.last())
                                                       : m_answers.value(path, Answer{404, {}});
            if (a.hang)
                return;
            const qint64 declared = a.declaredLength >= 0 ? a.declaredLength : a.body.size();
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nConnection: close\r\n";
            if (a.declaredLength != -2)
                reply += "Content-Length: " + QByteArray::number(declared) + "\r\n";
            for (const QByteArray& header : a.headers)
                reply += header + "\r\n";
            s->write(QByteArray(reply + "\r\n" + a.body));
            s->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
    QMap<QString, std::function<Answer(const QByteArray&)>> m_handlers;
    QList<QByteArray> m_requests;
    QList<QByteArray> m_bodies;
};

} // namespace nv::test
