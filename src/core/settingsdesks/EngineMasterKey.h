// Handing a master key to the engine, which checks it and may end a removal
// wait early. The application never checks, stores or logs a key: it goes out
// sealed in the request's items and nowhere else.
#pragma once

#include "core/engine/ControlReply.h"

#include <QString>

namespace nv::Engine {

inline constexpr int kMasterKeyTimeout = 15;
// Engines below this do not know master keys.
inline constexpr qint64 kMasterKeyEngine = 40;

struct MasterKeyAnswer {
    enum class Kind { accepted, refused };
    Kind kind = Kind::refused;
    bool applied = false; // accepted: the engine says it applied the key already
    QString code;         // refused: snake-case failure code
    QString words;        // refused: the sentence to show
    bool operator==(const MasterKeyAnswer&) const = default;

    static MasterKeyAnswer accepted(bool applied) { return {Kind::accepted, applied, {}, {}}; }
    static MasterKeyAnswer refused(const QString& code, const QString& words) { return {Kind::refused, false, code, words}; }
};

// Blocks up to 15 seconds; call it off the GUI thread.
MasterKeyAnswer useMasterKey(const QString& key);
MasterKeyAnswer masterKeyAnswer(const ControlReply& reply);

} // namespace nv::Engine
