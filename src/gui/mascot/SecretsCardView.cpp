/*
 * Builds a heading with a count, a short text and a grid with one tile per slot, all from the
 * model given to the constructor. A click on a tile shows nothing here: it puts the slot's toast
 * into the memory, and a toast host listening to that memory displays it.
 */
#include "gui/mascot/SecretsCardView.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/SceneWordsText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>

namespace nv {

namespace {

// Shows whether its secret is found by fill, symbol and ink alone. The label is never painted and
// serves as the accessible name, which is a plain string and so is set again when the language
// changes. The slot is held by value, so the tile does not depend on the caller's model.
class SecretTile : public NVPressable {
public:
    SecretTile(const SecretsCardModel::Slot& slot, QWidget* parent) : NVPressable(parent), m_slot(slot)
    {
        setObjectName(QStringLiteral("nv.secret.") + sceneRaw(slot.id));
        // The small minimum width lets the columns shrink with the card, while the height stays
        // fixed.
        setMinimumSize(10, SecretsCardView::kTileHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::StrongFocus);
        new NVFocusRing(this, {std::nullopt, 2, qreal(SecretsCardView::kTileRadius)});
        name();
        connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] { name(); });
    }
    QSize sizeHint() const override { return {44, SecretsCardView::kTileHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect());
        NVSurface::fill(p, r, SecretsCardView::kTileRadius, env.resolve(m_slot.found ? c.softViolet : c.surface2));
        // A 16 pixel square about the tile's centre: in a 44 wide tile it spans 14 to 30.
        const QRectF icon(r.center().x() - 8, r.center().y() - 8, 16, 16);
        NVSymbols::paint(p, m_slot.found ? QStringLiteral("sparkles") : QStringLiteral("questionmark"), icon,
                         env.resolve(m_slot.found ? c.goldInk : c.ink2), NVSymbols::Weight::bold);
    }

private:
    void name() { setAccessibleName(QuobiVoice::say(m_slot.label)); }
    SecretsCardModel::Slot m_slot;
};

} // namespace

SecretsCardView::SecretsCardView(const SecretsCardModel& model, QWidget* parent, QuobiMemory* memory)
    : SceneCard(16, std::nullopt, parent), m_model(model)
{
    setObjectName(QStringLiteral("nv.streak.secrets"));
    QuobiMemory& mem = memory ? *memory : QuobiMemory::shared();
    QVBoxLayout* column = content();
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    auto* title = new SceneWordsText(model.title, QuobiTokens::Typography::section, &QuobiColors::ink, this);
    title->setHeading(true);
    head->addWidget(title, 1);
    head->addSpacing(8);
    auto* count = new SceneWordsText(model.count, QuobiTokens::Typography::label, &QuobiColors::accentInk, this);
    count->setObjectName(QStringLiteral("count"));
    count->setWraps(false);
    head->addWidget(count, 0, Qt::AlignVCenter);
    column->addLayout(head);
    column->addWidget(new SceneWordsText(model.text, QuobiTokens::Typography::small, &QuobiColors::ink2, this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kGap);
    grid->setVerticalSpacing(kGap);
    for (int i = 0; i < model.slots.size(); ++i) {
        const SecretsCardModel::Slot& slot = model.slots[i];
        auto* tile = new SecretTile(slot, this);
        // The toast is copied because the slot belongs to the caller's model, which may be gone by
        // the time of a click. The memory is held by reference and has to outlive the tiles.
        connect(tile, &QAbstractButton::clicked, this, [&mem, toast = slot.toast] { mem.setToast(toast); });
        // Fills row by row: with four columns, index 5 would land in row 1, column 1.
        grid->addWidget(tile, i / kColumns, i % kColumns);
        m_tiles.append(tile);
    }
    // Empty columns get their stretch too, so a grid with fewer slots than columns keeps its tiles
    // at column width instead of spreading them out.
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);
    column->addLayout(grid);
}

} // namespace nv
