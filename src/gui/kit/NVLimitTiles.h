// Picks one daily limit out of a few: a large tile per choice with its
// minutes and a word that characterises it, side by side when there is
// room and in one column when there is not. Clicking a tile, or the arrow
// keys and Space, chooses it; the chosen tile stays chosen when chosen
// again. It only holds the choice: what a limit means is the caller's
// business. It reads as a group named "Daily limit" of radio buttons such
// as "30 minutes a day, Balanced".
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVChoiceButton;
class NVChoiceGroup;

class NVLimitTiles : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    struct Choice {
        int minutes = 0;
        QString word;
        bool operator==(const Choice&) const = default;
    };

    static constexpr qreal kMinRowWidth = 360;
    static constexpr qreal kSpacing = 12;

    explicit NVLimitTiles(const QList<Choice>& choices, QWidget* parent = nullptr);

    const QList<Choice>& choices() const { return m_choices; }
    std::optional<int> selection() const;
    void setSelection(std::optional<int> minutes);

    QList<NVChoiceButton*> tiles() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }

Q_SIGNALS:
    // The user chose a tile (also the one already chosen).
    void picked(int minutes);
    void selectionChanged();

private:
    QList<Choice> m_choices;
    NVChoiceGroup* m_group;
};

} // namespace nv
