// One running copy per user. The first copy listens on a local socket in the
// user's runtime folder; a later launch hands its arguments to it and exits.
// The socket accepts only connections of the same user, and what arrives is
// read as untrusted input: a capped JSON list of capped texts, or nothing.
#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace nv::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxArguments = 32;
    static constexpr int kMaxArgumentLength = 4096;
    static constexpr int kMaxMessageBytes = 64 * 1024;

    // The socket's path: "<name>-<uid>" in the user's runtime folder.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    QString socketPath() const { return m_path; }

    // Hands the arguments to a running copy and waits up to the timeout for
    // it to take them. Blocks; meant for start-up, before any window exists.
    enum class HandOver { taken, noneRunning, noAnswer };
    HandOver handOver(const QStringList& arguments, int timeoutMs = 3000);

    // Becomes the running copy. A socket left by a copy that died is replaced.
    bool listen();

    // The message a later launch sends, and its reading (nothing for anything malformed).
    static QByteArray encode(const QStringList& arguments);
    static std::optional<QStringList> decode(const QByteArray& message);

Q_SIGNALS:
    // Arguments another launch of the same user handed over.
    void received(const QStringList& arguments);

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    QString m_path;
    QLocalServer* m_server = nullptr;
};

// The user id of the process at the other end of a local socket, if the system tells.
std::optional<uint> peerUid(qintptr socketDescriptor);

} // namespace nv::platform
