// The engine's token and version as the channel uses them, with the keys
// derived from the token. Every request used to read both files, check the
// version and derive both keys; now one stat of each file says whether they
// changed, and the keys are derived once per token. A 403 or a missing proof
// drops everything, so the next request reads the files afresh. The seal itself
// is untouched: each request still gets its own nonce and time stamp.
// Safe to use from any thread.
#pragma once

#include "core/base/EnginePaths.h"
#include "core/base/FileStamp.h"
#include "core/engine/EngineChannel.h"

#include <QMutex>
#include <QString>

namespace nv {

class EngineKeyring {
public:
    struct Entry {
        QString token;          // empty when the file is missing or blank
        qint64 version = 0;     // 0 when the file is missing or not a whole number
        EngineChannel::Keys keys; // empty without a token
    };

    static EngineKeyring& shared();

    // The token, version and keys of the engine at `paths`, read again only
    // when a file's stamp changed (or had not settled when it was read).
    Entry current(const EnginePaths& paths);
    // Forget everything: the next current() reads both files.
    void drop();
    // How many times the files were read, for tests.
    quint64 reads() const;

private:
    mutable QMutex m_lock;
    bool m_valid = false;
    QString m_engineDir;
    QByteArray m_tokenPath; // encoded once per folder
    QByteArray m_versionPath;
    FileStamp m_tokenStamp;
    FileStamp m_versionStamp;
    std::int64_t m_readNs = 0;
    Entry m_entry;
    quint64 m_reads = 0;
};

} // namespace nv
