// A complaint being written: what it is about, what happened, and, for a
// person who is not signed in, who they are and where the answer goes.
#pragma once

#include <QString>

#include <optional>

namespace nv {

enum class NVComplaintCategory { consumer, personalData };

struct NVComplaintDraft {
    static constexpr int kMinText = 10;
    static constexpr int kMaxText = 4000;
    static constexpr int kMaxName = 100;
    static constexpr int kMaxReference = 100;

    std::optional<NVComplaintCategory> category;
    QString text;
    QString name;
    QString email;
    QString reference;

    // The engine's word for a category.
    static QString wire(NVComplaintCategory category);
    // UTF-16 code units after trimming, as the server counts them.
    static qsizetype count(const QString& text);
    // The first thing that keeps the draft from being sent, in plain words.
    std::optional<QString> missing(bool signedIn) const;

    bool operator==(const NVComplaintDraft&) const = default;
};

} // namespace nv
