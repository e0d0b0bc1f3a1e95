// The mascot pages one place opens as sheets over its window (the progress
// page's story card, the Today hero): a story moment, the streak page, the
// story page and growth's friends page, one at a time. From the streak page
// the person moves on to the story page, a preview of a celebration or the
// friends page, each opened 0.35 s after the streak page closes. Any page's
// close leaves no sheet.
#pragma once

#include "core/scene/HeroSheet.h"
#include "gui/mascot/SceneStage.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace nv {

class GuardState;
class QuobiMemory;
class QuobiSoundPlayer;

class MascotSheets : public QObject {
    Q_OBJECT
public:
    // Makes the friends page as a sheet over `over`; its closing ends the sheet.
    using FriendsPage = std::function<QDialog*(QWidget* over)>;
    struct Options {
        SceneStage::Timing timing;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
        // The friends page; growth's registered one (MascotPages) when empty, and without
        // either the streak page has no friends button.
        FriendsPage friends;
    };

    static constexpr double kNextSheet = 0.35;

    // The sheets open over `host`'s window; they go with `host`.
    MascotSheets(GuardState& state, QWidget* host, Options options);

    const std::optional<HeroSheet>& sheet() const { return m_sheet; }
    QDialog* window() const;

    // Closes the sheet on screen, then opens `sheet` (nothing for none).
    void setSheet(std::optional<HeroSheet> sheet);
    // Closes the sheet at once and opens `next` 0.35 s later, whatever is on screen then.
    void moveTo(HeroSheet next);

Q_SIGNALS:
    // The sheet changed: opened, replaced, closed by its page or by the person.
    void sheetChanged();

private:
    FriendsPage friendsPage() const;
    QDialog* make(const HeroSheet& sheet, QWidget* over);

    GuardState& m_state;
    QWidget* m_host;
    Options m_options;
    QuobiMemory& m_memory;
    std::optional<HeroSheet> m_sheet;
    QPointer<QDialog> m_window;
};

} // namespace nv
