// The streak page's card of the mascot's hidden interactions: one tile per
// interaction this build can reach, sparkles once found, a question mark
// before. A click on a tile shows the name, or the riddle that hints at it,
// as the memory's toast over the page.
#pragma once

#include "core/scene/SecretsCardModel.h"
#include "gui/mascot/SceneCard.h"

#include <QList>

class QAbstractButton;

namespace nv {

class QuobiMemory;

class SecretsCardView : public SceneCard {
    Q_OBJECT
public:
    static constexpr int kColumns = 6, kGap = 8, kTileHeight = 44, kTileRadius = 12;

    // The shared memory takes the tiles' toasts unless another is given.
    explicit SecretsCardView(const SecretsCardModel& model, QWidget* parent = nullptr, QuobiMemory* memory = nullptr);

    const SecretsCardModel& model() const { return m_model; }
    QList<QAbstractButton*> tiles() const { return m_tiles; }

private:
    SecretsCardModel m_model;
    QList<QAbstractButton*> m_tiles;
};

} // namespace nv
