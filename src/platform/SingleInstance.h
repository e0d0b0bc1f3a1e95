// One running copy per user. The first copy listens on a local socket in a
// folder of this user's alone that every launch finds whatever its
// environment (/tmp/norvale-<uid>, never the runtime folder a launch may or
// may not have); a later launch hands its arguments to it and exits. When
// that folder cannot be this user's alone (another user or a link holds its
// place, or the disk is full), the claim lies in the runtime folder, else the
// cache or state folder, which only this user can write. The
// copy that is to run holds a lock beside the socket from its first look on,
// so two copies started together never both listen, and a launch that finds
// a copy still starting waits for it instead of giving up.
// A running copy whose socket, lock or folder was removed (a cleaner of old
// files) makes them again, so later launches still find it.
// Plain Unix sockets under Qt's event loop: the widget program needs nothing
// else of Qt's network module, which would cost it resident memory.
// The socket accepts only connections of the same user, and what arrives is
// read as untrusted input: a capped JSON list of capped texts, or the one
// fixed ask to quit, or nothing.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QFileSystemWatcher;
class QSocketNotifier;

namespace nv::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxArguments = 32;
    static constexpr int kMaxArgumentLength = 4096;
    static constexpr int kMaxMessageBytes = 64 * 1024;

    // The socket's path: "<name>-<uid>" in /tmp/norvale-<uid> (development
    // builds take the folder above it from NORVALE_CLAIM_DIR, for tests), or
    // in the first of the other folders that is this user's alone.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Empty when none of those folders is this user's alone: then no copy
    // claims anything, and listen() refuses.
    QString socketPath() const { return m_path; }

    // Hands the arguments to a running (or starting) copy and waits up to the
    // timeout for it to take them. Blocks; meant for start-up, before any
    // window exists. `noneRunning`: this copy now holds the claim and listens
    // next. `tooLong`: the running copy refused a message over the caps.
    enum class HandOver { taken, noneRunning, noAnswer, tooLong };
    HandOver handOver(const QStringList& arguments, int timeoutMs = 3000);
    // The same to the copy listening at `path`.
    static HandOver handOverTo(const QString& path, const QStringList& arguments, int timeoutMs = 3000);
    // Whether a copy answers at the socket now (it is not handed anything).
    bool othersListening(int timeoutMs = 1000) const;

    // Asks the copy listening at `path` to quit; it may refuse (a deep-focus
    // session does). Blocks up to the timeout; call it off the GUI thread.
    // `holder` gets the answering process's id.
    enum class QuitAnswer { agreed, refused, noAnswer };
    static QuitAnswer askToQuit(const QString& path, int timeoutMs = 3000, qint64* holder = nullptr);
    // Who decides a quit ask: true quits (after the answer is written); none refuses.
    void setQuitAsk(std::function<bool()> mayQuit) { m_mayQuit = std::move(mayQuit); }

    // The fixed ask of what the copy at `path` shows (the widget program's
    // placed families); nothing when none answers or the answer is malformed.
    static std::optional<QStringList> askPlaced(const QString& path, int timeoutMs = 1000);
    // The list in that ask's answer: its first line; nothing without one.
    static std::optional<QStringList> placedAnswer(const QByteArray& answer);
    // Who answers that ask; none answers with an empty list.
    void setPlacedAsk(std::function<QStringList()> placed) { m_placed = std::move(placed); }
    // Becomes the running copy. A socket left by a copy that died is replaced;
    // false while another copy holds the claim.
    bool listen();

    // The message a later launch sends, and its reading (nothing for anything malformed).
    static QByteArray encode(const QStringList& arguments);
    static std::optional<QStringList> decode(const QByteArray& message);
    // Whether a message is refused for its size: over the byte cap, or a list
    // with too many or too long texts.
    static bool overCaps(const QByteArray& message);
    // Why a hand-over of `arguments` was refused for its size, as the end of a
    // sentence ("Norvale is already running, but …"): the address, the value
    // of an option, or the count of arguments that is over its cap.
    static QString whyTooLong(const QStringList& arguments);

Q_SIGNALS:
    // Arguments another launch of the same user handed over.
    void received(const QStringList& arguments);

private:
    class Connection;
    void accept();
    void readFrom(Connection* connection);
    enum class Claim { taken, heldElsewhere, unavailable };
    Claim claim();
    // Takes a socket listening at the path as the one this copy answers on.
    void serve(int listener);
    // Makes the socket, lock and folder again when they went.
    void keepClaim();
    // The socket this copy listens on, unless another lies in its place.
    void removeSocket() const;

    QString m_path;
    // Where copies that could not claim in this one's folder listen.
    QStringList m_elsewhere;
    int m_claim = -1;
    int m_listener = -1;
    QSocketNotifier* m_accepting = nullptr;
    // The file the listener was bound to, by device and inode.
    std::pair<quint64, quint64> m_socketFile;
    QFileSystemWatcher* m_watching = nullptr;
    std::function<bool()> m_mayQuit;
    std::function<QStringList()> m_placed;
};

// The user and process ids at the other end of a local socket, if the system tells.
struct Peer {
    uint uid = 0;
    qint64 pid = 0;
};
std::optional<Peer> peer(qintptr socketDescriptor);
std::optional<uint> peerUid(qintptr socketDescriptor);

} // namespace nv::platform
