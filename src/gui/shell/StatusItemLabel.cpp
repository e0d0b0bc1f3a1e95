/*
 * Gathers the protection state, a deep-focus run, the day count and the look settings into a
 * StatusItemModel, and draws such a record as a picture. model() works the record out afresh on
 * every call, and changed() carries no data, so a listener calls model() again to learn what is
 * new. The drawing methods are static and take the record as an argument. The state that changes
 * here is the counting flag with its connection, matched by one hold on the shared SecondTicker.
 */
#include "gui/shell/StatusItemLabel.h"

#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/shell/SecondTicker.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVGlyphs.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {

// Tabular digits share one width, so a running countdown does not jitter as its digits change.
TypeSetting labelText()
{
    return quobiStyle(NV::Typography::callout).withTabular().setting(QuobiScript::latn);
}

StatusItemModel::Style styleNow()
{
    return NVAppearance::shared().menuBarStyle() == NVAppearance::MenuBarStyle::mark ? StatusItemModel::Style::mark
                                                                                       : StatusItemModel::Style::rule;
}

} // namespace

// The state and the statistics desk are kept by reference, so both must outlive the label.
StatusItemLabel::StatusItemLabel(const GuardState& state, DeepSource deep, QObject* parent, const StatsDesk* stats)
    : QObject(parent), m_state(state), m_stats(stats ? *stats : StatsDesk::shared()), m_deep(std::move(deep))
{
    // The day count follows the statistics summary as well as the engine.
    connect(&m_stats, &StatsDesk::changed, this, &StatusItemLabel::changed);
    connect(&state, &GuardState::changed, this, &StatusItemLabel::changed);
    connect(&state, &GuardState::refreshed, this, &StatusItemLabel::changed);
    connect(&NVAppearance::shared(), &NVAppearance::menuBarStyleChanged, this, &StatusItemLabel::changed);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &StatusItemLabel::changed);
}

StatusItemLabel::~StatusItemLabel()
{
    setCounting(false);
}

void StatusItemLabel::setCounting(bool counting)
{
    // Repeated calls with the same value stop here, which keeps hold() and release() in balance on
    // the shared ticker.
    if (counting == m_counting)
        return;
    m_counting = counting;
    SecondTicker& ticker = SecondTicker::shared();
    if (counting) {
        m_tick = connect(&ticker, &SecondTicker::ticked, this, &StatusItemLabel::changed);
        ticker.hold();
    } else {
        // Dropping the stored connection ends the ticks alone; the connections made in the
        // constructor stay.
        disconnect(m_tick);
        ticker.release();
    }
}

QString StatusItemLabel::displayName()
{
    return DemoTestBuild::shownName();
}

StatusItemModel StatusItemLabel::model() const
{
    return model(SecondTicker::shared().now());
}

StatusItemModel StatusItemLabel::model(const QDateTime& now) const
{
    // Decided first, so without an installation neither the deep source nor the day count is
    // asked.
    if (!m_state.installed())
        return StatusItemModel::notInstalled(displayName());
    const V3DeepState deepState = m_deep ? m_deep() : V3DeepState{};
    std::optional<StatusItemModel::DeepRun> deep;
    // A run needs the active flag and a session with both its start and its end; otherwise `deep`
    // stays empty.
    if (deepState.active && deepState.session && deepState.session->startedAt && deepState.session->endsAt)
        deep = StatusItemModel::DeepRun{*deepState.session->startedAt, *deepState.session->endsAt};
    const NVSector hero = NVSectorAdapter::nvHeroSector(NVGuardValues::of(m_state, deepState), now);
    const qint64 days = TodayFacts::daysOnTrack(m_state, m_stats);
    const QString language = QuobiLocale::picked().value_or(QuobiLocale::automatic());
    return StatusItemModel::make(hero, days, styleNow(), now, language, deep, displayName());
}

NVTemplateImageRef StatusItemLabel::imageOf(const StatusItemModel& model)
{
    switch (model.glyph) {
    case StatusItemModel::Glyph::open: return NVGlyphs::image(NVGlyphs::Kind::open);
    case StatusItemModel::Glyph::closed: return NVGlyphs::image(NVGlyphs::Kind::closed);
    case StatusItemModel::Glyph::paid: return NVGlyphs::image(NVGlyphs::Kind::paid);
    case StatusItemModel::Glyph::ring: return NVGlyphs::rule(model.fraction);
    }
    // Reached just for a value outside the enumerators, which then shows the open glyph.
    return NVGlyphs::image(NVGlyphs::Kind::open);
}

QImage StatusItemLabel::render(const StatusItemModel& model, qreal devicePixelRatio, const QColor& tint)
{
    const NVTemplateImageRef glyph = imageOf(model);
    std::optional<TypeLayout> text;
    if (model.text)
        text.emplace(*model.text, labelText());
    // In logical units: a glyph 18 wide with text 30.2 wide gives 18 + 4 + 31 = 53. Without text
    // there is no spacing either.
    const qreal width = glyph->size().width() + (text ? kSpacing + std::ceil(text->size().width()) : 0);
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // Rounded up so no part of a pixel is lost: 53 by 22 at density 1.5 is 79.5 by 33, so the
    // image is 80 by 33.
    QImage image(QSize(int(std::ceil(width * dpr)), int(std::ceil(kHeight * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in logical units, so the positions below are not multiplied by
    // the density.
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF g = glyph->size();
    glyph->paint(p, QRectF(QPointF(0, (kHeight - g.height()) / 2), g), tint);
    if (text) {
        p.setPen(tint);
        text->draw(p, QPointF(g.width() + kSpacing, (kHeight - text->size().height()) / 2));
    }
    return image;
}

QImage StatusItemLabel::renderSquare(const StatusItemModel& model, qreal devicePixelRatio, const QColor& tint)
{
    const NVTemplateImageRef glyph = imageOf(model);
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const int side = int(std::ceil(kHeight * dpr));
    QImage image(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A glyph wider than the square is scaled down to fit, never cut.
    QSizeF g = glyph->size();
    // A glyph of 44 by 22 becomes 22 by 11 and is drawn 5.5 from the top; a smaller one keeps its
    // size.
    if (g.width() > kHeight || g.height() > kHeight)
        g.scale(kHeight, kHeight, Qt::KeepAspectRatio);
    glyph->paint(p, QRectF(QPointF((kHeight - g.width()) / 2, (kHeight - g.height()) / 2), g), tint);
    return image;
}

} // namespace nv
