/*
 * Shows the day's time rows and builds them anew only when what they show has changed. setSectors
 * cuts the list, compares it with m_shown at minute precision, stores the inputs and calls
 * rebuild, which fills m_rows from those stored members. A click on a row's extra button leaves
 * through m_onExtra with the sector's id.
 */
#include "gui/today/TodayTimeRows.h"

#include "core/focus/FocusDesk.h"
#include "core/l10n/QuobiLocale.h"
#include "core/todaydesks/TodayTimeValue.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/focus/TodayPassDoor.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVStack.h"
#include "gui/today/TodayBar.h"
#include "gui/today/TodayLayout.h"
#include "gui/today/TodayText.h"

#include <QLabel>

#include <cmath>

namespace nv {

namespace {
constexpr qreal kTimeRowsPad = 16;
constexpr qreal kTimeRowsRadius = 14;
constexpr qreal kNameValueGap = 20; // the line's spacing and the spacer's least width
constexpr qreal kStackedGap = 2;
constexpr qreal kExtraChevron = 11, kExtraChevronGap = 2;
} // namespace

TodayTimeRows::TodayTimeRows(OnExtra onExtra, QWidget* parent) : QWidget(parent), m_onExtra(std::move(onExtra))
{
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, kTimeRowsPad, kTimeRowsRadius, false, this);
    outer->addWidget(card);
    QLabel* title = TodayText::label(NV::Typography::label, NVRoleKey::text2, false, card);
    title->setText(TodayText::page(QStringLiteral("today2.timeTitle")));
    TodayText::markHeader(title);
    card->content()->setSpacing(0);
    card->content()->addWidget(title);
    card->content()->addSpacing(8);
    // The rows get a container of their own, so a rebuild and its focus keeper work on them
    // without touching the title.
    m_rows = new QWidget(card);
    m_rows->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The layout has to exist before the first rebuild, which adds its rows through
    // m_rows->layout().
    nvVStack(0, {}, m_rows);
    card->content()->addWidget(m_rows);
    setAccessibleName(title->text());
}

void TodayTimeRows::setSectors(const QList<NVSector>& sectors, const QDateTime& now, bool passDoor)
{
    // A list shorter than three is taken whole, and an empty one leaves just the title on the
    // card.
    const QList<NVSector> shown = sectors.mid(0, 3);
    // The rows tell minutes, so a new second or a poll with nothing new leaves them as they are.
    Shown key{shown, now.toSecsSinceEpoch() / 60, passDoor};
    // Only the key is rounded down: 119 and 61 seconds left both become 1 and compare equal, while
    // 59 becomes 0 and causes a redraw. The clock is cut to the minute in the same way, so either
    // one crossing a minute is enough.
    for (NVSector& s : key.sectors)
        s.state.secondsLeft = std::floor(s.state.secondsLeft / 60);
    // Before the first call m_shown is empty and equals no key, so that call goes on to build even
    // for an empty list.
    if (m_shown == key)
        return;
    m_shown = key;
    // The rows are built from the sectors with their exact seconds, not from the rounded copies in
    // the key.
    m_sectors = shown;
    m_now = now;
    m_passDoor = passDoor;
    rebuild();
}

void TodayTimeRows::rebuild()
{
    // The rows tell the minutes left, so they are drawn again each minute; a person Tabbing through keeps their place.
    const NVFocusKeeper keeper(m_rows);
    // Declared after the keeper, so it is destroyed before it: the keeper is made while the old
    // rows still stand and finishes last, when the new ones are in place.
    const TodayLayout::Refill refill(m_rows);
    const QString language = QuobiLocale::current();
    for (qsizetype i = 0; i < m_sectors.size(); ++i) {
        const NVSector& s = m_sectors.at(i);
        const TodayTimeValue value = TodayTimeValue::of(s, m_now, language);
        const QString name = s.key == NVSector::Key::vert ? TodayText::page(QStringLiteral("today2.shorts")) : s.name();

        auto* row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("time.") + s.id());
        row->setAccessibleName(name + QStringLiteral(": ") + value.text);
        auto* column = nvVStack(4, {0, 8, 0, 8}, row);
        // The value stands at the trailing edge while the name keeps its one
        // line beside it; at a larger text size it goes under the name.
        auto* top = new QWidget(row);
        top->setObjectName(QStringLiteral("top"));
        auto* line = new NVRowLayout({0, kNameValueGap, kStackedGap}, top);
        line->setContentsMargins(0, 0, 0, 0);
        line->setWordsWhole(true);
        QLabel* nameLabel = TodayText::label(NV::Typography::bodyDesktop, NVRoleKey::text, true, top, true);
        nameLabel->setText(name);
        QLabel* valueLabel = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, top);
        valueLabel->setObjectName(QStringLiteral("value"));
        valueLabel->setText(value.text);
        line->addWidget(nameLabel);
        line->addWidget(valueLabel);
        column->addWidget(top);
        // A row gets the bar or the extra button, never both, and neither when there is no share
        // and no extra time to ask for.
        if (value.share && !value.extra)
            column->addWidget(new TodayBar(*value.share, row));
        if (value.extra) {
            auto* extra = new NVButton(TodayText::page(QStringLiteral("today2.extra")),
                                       {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, row);
            extra->setTrailingSymbol(QStringLiteral("chevron.right"), kExtraChevron, kExtraChevronGap,
                                     NVSymbols::Weight::semibold);
            extra->setObjectName(QStringLiteral("nv.today.extra.") + s.id());
            extra->setAccessibleName(TodayText::page(QStringLiteral("today2.extra")) + QStringLiteral(", ") + name);
            // The id is captured by value because s refers into m_sectors, which the next
            // setSectors replaces. With no handler set the click does nothing.
            connect(extra, &QAbstractButton::clicked, this, [this, id = s.id()] {
                if (m_onExtra)
                    m_onExtra(id);
            });
            nvAdd(column, extra, Qt::AlignLeft);
        }
        if (m_passDoor && s.key == NVSector::Key::vert) {
            auto* door = new TodayPassDoor(FocusDesk::shared(), FocusRouter::shared(), row);
            // A Focus Lock holds Shorts and Reels closed: no pass is offered until it ends.
            if (s.state.kind == NVSector::State::Kind::focusLock && !s.deepFocus)
                door->setFocusLock(s.state.at);
            nvAdd(column, door, Qt::AlignLeft);
        }
        m_rows->layout()->addWidget(row);
        // Lines go between rows only: three rows get two, a single row gets none.
        if (i + 1 < m_sectors.size())
            m_rows->layout()->addWidget(new NVHairline(Qt::Horizontal, m_rows));
    }
}

} // namespace nv
