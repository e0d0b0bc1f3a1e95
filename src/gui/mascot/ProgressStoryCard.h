// The progress page's two mascot tiles: the streak (the golden feather, the
// run in days, the best run) and the story (the mascot at the horizon, how
// many chapters are open). Each opens its page as a sheet (MascotSheets).
#pragma once

#include "gui/mascot/MascotSheets.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace nv {

class GuardState;
class QuobiMemory;

class ProgressStoryCard : public QWidget {
    Q_OBJECT
public:
    using FriendsPage = MascotSheets::FriendsPage;
    using Options = MascotSheets::Options;
    static constexpr int kSpacing = 12;

    ProgressStoryCard(GuardState& state, QWidget* parent = nullptr);
    ProgressStoryCard(GuardState& state, QWidget* parent, Options options);

    QAbstractButton* streakTile() const { return m_streakTile; }
    QAbstractButton* storyTile() const { return m_storyTile; }
    const std::optional<HeroSheet>& sheet() const { return m_sheets->sheet(); }
    QDialog* sheetWindow() const { return m_sheets->window(); }

    void setSheet(std::optional<HeroSheet> sheet) { m_sheets->setSheet(std::move(sheet)); }

private:
    void rebuild();

    GuardState& m_state;
    QuobiMemory& m_memory;
    MascotSheets* m_sheets;
    QAbstractButton* m_streakTile = nullptr;
    QAbstractButton* m_storyTile = nullptr;
};

} // namespace nv
