// The tray item's label: the glyph of the day's state and, in the ring style,
// a short text after it, drawn into one picture (a tray shows pictures only),
// with the spoken summary beside it for the tooltip and screen readers. It
// tells its listeners whenever the protection state, the statistics summary,
// the look settings or the language change, and every second while it counts
// down.
#pragma once

#include "core/focus/V3DeepState.h"
#include "core/shell/StatusItemModel.h"
#include "gui/kit/NVTemplateImage.h"

#include <QImage>
#include <QObject>

#include <functional>

namespace nv {

class GuardState;
class StatsDesk;

class StatusItemLabel : public QObject {
    Q_OBJECT
public:
    // The running deep-focus session, when something knows one.
    using DeepSource = std::function<V3DeepState()>;

    static constexpr qreal kHeight = 22;
    static constexpr qreal kSpacing = 4;

    // `stats`: the statistics desk whose summary gives the day count; the shared one when none.
    explicit StatusItemLabel(const GuardState& state, DeepSource deep = {}, QObject* parent = nullptr,
                             const StatsDesk* stats = nullptr);
    // Lets go of the clock it held.
    ~StatusItemLabel() override;

    // The record for the state as published now.
    StatusItemModel model(const QDateTime& now) const;
    StatusItemModel model() const;
    // Whether `changed` also comes every second: while a shown record counts down.
    void setCounting(bool counting);
    bool counting() const { return m_counting; }

    // The product's name as its summaries begin.
    static QString displayName();
    static NVTemplateImageRef imageOf(const StatusItemModel& model);
    // The label drawn at a pixel density in one colour: glyph, then text.
    static QImage render(const StatusItemModel& model, qreal devicePixelRatio, const QColor& tint);
    // The glyph alone, centred in a square as tall as the label: what a tray
    // draws, which scales any picture into a square.
    static QImage renderSquare(const StatusItemModel& model, qreal devicePixelRatio, const QColor& tint);

Q_SIGNALS:
    void changed();

private:
    const GuardState& m_state;
    const StatsDesk& m_stats;
    DeepSource m_deep;
    QMetaObject::Connection m_tick;
    bool m_counting = false;
};

} // namespace nv
