/*
 * Shows one settings row for the lock and redraws it from GuardState. Each changed signal runs
 * follow(), which reduces the stored end to a lock still running or none, compares that with what
 * is drawn, and replaces the row only on a difference. The button calls the function given by the
 * owner; the section itself never writes to the state.
 */
#include "gui/settings/FocusLockSection.h"

#include "core/base/Clock.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nv {

namespace {
// The lock before the button's text, on its centre line.
constexpr qreal kIconSize = 14, kIconGap = 8;
} // namespace

// The end must lie strictly after now: with an end of 18:00 the lock counts at 17:59, and at 18:00
// sharp the result is already empty. Callers can therefore treat any value they get as a running
// lock.
std::optional<QDateTime> FocusLockSection::lockEnd(const std::optional<QDateTime>& focusUntil, const QDateTime& now)
{
    if (focusUntil && *focusUntil > now)
        return focusUntil;
    return std::nullopt;
}

// m_holder must exist before follow() runs, since follow() fills its layout. The direct call draws
// the first row without waiting for a signal.
FocusLockSection::FocusLockSection(GuardState& state, std::function<void()> openSheet, QWidget* parent)
    : QWidget(parent), m_state(state), m_open(std::move(openSheet))
{
    setObjectName(QStringLiteral("nv.settings.section.focus"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(QuobiLocale::trEn(QStringLiteral("chip.focus"), QStringLiteral("Focus Lock")), true, this);
    column->addWidget(section);
    m_holder = new QWidget;
    auto* l = new QVBoxLayout(m_holder);
    l->setContentsMargins(0, 0, 0, 0);
    section->addRow(m_holder);
    connect(&state, &GuardState::changed, this, &FocusLockSection::follow);
    follow();
}

QString FocusLockSection::title() const
{
    return m_title;
}

void FocusLockSection::follow()
{
    // Drawn again only when the lock's end does, so a poll keeps the focus and the row.
    const auto end = lockEnd(m_state.focusUntil(), Clock::now());
    // The test for m_button lets the first draw through: with no lock, end and m_shownEnd are both
    // empty and would otherwise count as already drawn. Later, moving the end from 18:00 to 19:00
    // differs and draws again.
    if (m_button && end == m_shownEnd)
        return;
    m_shownEnd = end;
    // Read before the old row goes, because m_button is replaced below; the new button gets the
    // focus back at the end.
    const bool hadFocus = m_button && m_button->hasFocus();
    QLayout* l = m_holder->layout();
    // takeAt hands over the layout item but not its widget, so each is disposed of on its own. The
    // widget is hidden at once and deleted later, as its button may still be inside a signal.
    while (QLayoutItem* item = l->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_title = end ? trEn(QStringLiteral("mac.set.lockedUntil"), QStringLiteral("Locked until %1$@"), NVFormat::hhmm(*end))
                  : trEn(QStringLiteral("mac.set.lockAll"), QStringLiteral("Lock everything until a time"));
    // A build without accounts has no wallet to close.
    const QString sub = end ? trEn(QStringLiteral("mac.set.lockedSub"), QStringLiteral("It can't be ended early; you can only make it longer."))
        : !m_state.walletRuns() ? nv::tr(QStringLiteral("mac.set.lockAllSub.noWallet"))
                                : trEn(QStringLiteral("mac.set.lockAllSub"),
                                       QStringLiteral("YouTube, Instagram, Shorts and Reels, and your block list close at once. "
                                                      "No free minutes, no wallet until then."));
    const QString label = end ? trEn(QStringLiteral("mac.set.makeLonger"), QStringLiteral("Make it longer…"))
                              : trEn(QStringLiteral("mac.set.lockUntil"), QStringLiteral("Lock until…"));
    m_button = new NVButton(label, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false});
    m_button->setObjectName(QStringLiteral("nv.set.focusLock"));
    // The function is looked up at the click and may be empty; then the button does nothing.
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_open)
            m_open();
    });
    m_button->setLeadingSymbol(QStringLiteral("lock"), kIconSize, kIconGap);
    l->addWidget(new NVSettingsRow(m_title, sub, false, QStringLiteral("moon"), m_button));
    // Only after the row has taken the button in, so that the focus goes to a button that has its
    // place in the window.
    if (hadFocus)
        m_button->setFocus(Qt::OtherFocusReason);
}

} // namespace nv
