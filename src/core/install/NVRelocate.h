// Where this copy of the application lies compared with the one place it is
// meant to live, and the single offer that follows: move there, replace the
// copy there, switch to a newer copy, restart the installed copy properly,
// send the person to the folder, or nothing. Pure values and rules.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv::NVRelocate {

struct Version {
    QString version;
    qint64 build = 0;
    bool operator==(const Version&) const = default;
};

// The copy found at the target path.
struct Installed {
    Version version;
    bool ours = false;     // a folder carrying this application's identifier
    bool writable = false; // this user may change it
    bool operator==(const Installed&) const = default;
};

enum class Place { target, diskImage, translocated, elsewhere };

struct Facts {
    Place place = Place::elsewhere;
    bool translocated = false;
    Version mine{QStringLiteral("0"), 0};
    std::optional<Installed> installed;
    QList<Version> running;      // one per other running copy
    bool folderWritable = true;  // this user may write the applications folder
    bool declinedHere = false;   // declined for this very copy and version
    bool operator==(const Facts&) const = default;
};

struct Offer {
    enum class Kind { replace, openNewer, none, move, restartInPlace, byHand, notOurs };
    Kind kind = Kind::none;
    std::optional<QString> old; // replace: the installed version, absent when copies merely run
    bool same = false;          // replace: this copy is not newer than the installed one
    QString version;            // openNewer: the newer copy's version
    bool installed = false;     // openNewer: the newer copy is the installed one
    bool operator==(const Offer&) const = default;

    static Offer replace(std::optional<QString> old, bool same) { return {Kind::replace, std::move(old), same, {}, false}; }
    static Offer openNewer(const QString& version, bool installed) { return {Kind::openNewer, std::nullopt, false, version, installed}; }
    static Offer plain(Kind kind) { return {kind, std::nullopt, false, {}, false}; }
    bool copies() const { return kind == Kind::replace || kind == Kind::move; }
};

// A path in the one form paths are compared in: tilde expanded, "." and ".."
// and doubled separators gone, no trailing "/" ("/" stays).
QString standard(const QString& path);

// A build number: an optional sign and decimal digits; anything else is 0.
qint64 build(const QString& text);

// The offer rules; the first that applies decides.
Offer offer(const Facts& facts);

} // namespace nv::NVRelocate
