// The note card of the full Today hero: the girl's picture, a small caption,
// the day's note and an action line on a soft pink card, all one button
// (on the Today page it opens the story page).
#pragma once

#include "core/scene/TodayCards.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/QuobiTapButton.h"

#include <functional>

namespace nv {

class ScenePicture;
class SceneWordsText;

class TodayNoteCardView : public QuobiTapButton, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr int kPicture = 56, kPadding = 16, kRadius = 22;

    TodayNoteCardView(const TodayNoteCard& card, std::function<void()> open, QWidget* parent = nullptr);

    void setCard(const TodayNoteCard& card);
    const TodayNoteCard& card() const { return m_card; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { click(); }
    bool accessibleLeaf() const override { return true; }

private:
    struct Face {
        QWidget* face;
        ScenePicture* picture;
        SceneWordsText *label, *quote, *action;
    };
    static Face makeFace(const TodayNoteCard& card);
    TodayNoteCardView(const TodayNoteCard& card, std::function<void()> open, QWidget* parent, Face face);
    void render();

    TodayNoteCard m_card;
    ScenePicture* m_picture;
    SceneWordsText* m_label;
    SceneWordsText* m_quote;
    SceneWordsText* m_action;
};

} // namespace nv
