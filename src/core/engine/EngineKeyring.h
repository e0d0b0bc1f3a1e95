// The engine's token and version as the channel uses them, with the keys
// derived from the token. Every request used to read both files, check the
// version and derive both keys; now a watch on the engine's folder (or, where
// there is none, one stat of each file) says whether they changed, and the
// keys are derived once per token. A 403 or a missing proof
// drops everything, so the next request reads the files afresh. The seal itself
// is untouched: each request still gets its own nonce and time stamp.
// Safe to use from any thread.
#pragma once

#include "core/base/EnginePaths.h"
#include "core/base/FileStamp.h"
#include "core/engine/EngineChannel.h"
#include "platform/FolderWatch.h"

#include <QMutex>
#include <QString>

#include <memory>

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
    // when the watch saw one of the files change, or without a watch when a
    // file's stamp changed (or had not settled when it was read).
    Entry current(const EnginePaths& paths);
    // Forget everything: the next current() reads both files.
    void drop();
    // How many times the files were read, for tests.
    quint64 reads() const;

private:
    // Whether the kept entry still stands for the files.
    bool stillCurrent();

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
    // Kept while both names are plain files or missing: a change to a link's
    // target elsewhere would not show in this folder.
    std::unique_ptr<platform::FolderWatch> m_watch;
};

} // namespace nv
