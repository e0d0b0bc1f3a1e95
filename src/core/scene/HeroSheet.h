// Which mascot page the Today hero (or the progress page's story card)
// shows as a sheet: a story moment, the streak page, the friends page or
// the story page. Its identity names it, so a change of page replaces the sheet.
#pragma once

#include "core/scene/StoryMoment.h"

#include <QString>

#include <optional>

namespace nv {

struct HeroSheet {
    enum class Kind { moment, streak, friends, story };
    Kind kind = Kind::streak;
    std::optional<StoryMoment> moment;

    static HeroSheet momentOf(const StoryMoment& m) { return {Kind::moment, m}; }
    static HeroSheet of(Kind kind) { return {kind, std::nullopt}; }

    // "streak", "friends", "story", or "moment-" and the moment's text form.
    QString id() const
    {
        switch (kind) {
        case Kind::moment: return QStringLiteral("moment-") + (moment ? moment->text() : QString());
        case Kind::streak: return QStringLiteral("streak");
        case Kind::friends: return QStringLiteral("friends");
        case Kind::story: return QStringLiteral("story");
        }
        return {};
    }

    bool operator==(const HeroSheet&) const = default;
};

} // namespace nv
