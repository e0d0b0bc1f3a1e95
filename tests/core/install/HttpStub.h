// A small HTTP/1.1 server on the loopback interface: each path answers with a
// set status and body, or never answers. It records the requests it saw.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

namespace nv::test {

// Serves canned HTTP answers to code under test, all within the thread's event loop, so that loop
// must run for a request to be answered. The constructor starts listening, set() fills the table
// by path, and each connection collects bytes until the header is complete, records it and looks
// up its answer. An unknown path gets a 404.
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
    };

    HttpStub()
    {
        // No port is given, so the system picks a free one, and url() reads it back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = m_server.nextPendingConnection())
                serve(s);
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void set(const QString& path, Answer answer) { m_answers[path] = std::move(answer); }
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    void serve(QTcpSocket* s)
    {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        // The header may arrive in several reads. The handler shares ownership of the buffer,
        // which therefore lives as long as the connection needs it.
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            *buffer += s->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            buffer->clear();
            m_requests << head;
            const QByteArray path = head.split(' ').value(1);
            const Answer a = m_answers.value(QString::fromLatin1(path), Answer{404, {}});
            if (a.hang)
                return;
            // With -1 the body's real size is declared. A body of 3 bytes declared as 10 looks cut
            // off to the client.
            const qint64 length = a.declaredLength >= 0 ? a.declaredLength : a.body.size();
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nConnection: close\r\n";
            if (a.declaredLength != -2)
                reply += "Content-Length: " + QByteArray::number(length) + "\r\n";
            s->write(QByteArray(reply + "\r\n" + a.body));
            // Pending bytes are still written before the socket closes. Without a declared length,
            // this close is what ends the body.
            s->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
    QList<QByteArray> m_requests;
};

} // namespace nv::test
