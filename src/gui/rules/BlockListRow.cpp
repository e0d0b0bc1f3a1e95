/*
 * Makes the widgets of one block-list row once and afterwards only refreshes them. The constructor
 * wires the clicks but leaves the row without an entry; `show` stores one and derives words,
 * visibility and enabled states from it, the guard state and the content object's clock. Clicks go
 * the other way: they hand the stored domain to the content object and change nothing in the row
 * itself, so a result appears with the next `show`. The menu is filled as it opens, and resizing
 * picks the one-line or two-line layout.
 */
#include "gui/rules/BlockListRow.h"
#include "gui/rules/RulesText.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/rules/BlockListContent.h"
#include "core/rules/BlockListCopy.h"
#include "gui/design/NV.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVMoreButton.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/QuobiIconPlate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr NVButtonStyle kCompact{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false};
// The peek's eye, a size below the button's text, 6 points before it.
constexpr qreal kPeekEye = 11, kPeekEyeGap = 6;
constexpr qreal kAskingSpinner = 14;


} // namespace

BlockListRow::BlockListRow(BlockListContent& content, bool passSheet, bool walletSheet, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_passSheet(passSheet)
    , m_walletSheet(walletSheet)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 12, 0, 12);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);

    m_name = new QWidget(this);
    auto* nameRow = new QHBoxLayout(m_name);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(12);
    nameRow->addWidget(new QuobiIconPlate(QStringLiteral("slash.circle"), 34, m_name), 0, Qt::AlignVCenter);
    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    m_domain = NVDisplayText::productLabel(RulesText::medium(NV::Typography::bodyDesktop, 15), NVRoleKey::text, false, m_name);
    m_subline = RulesText::label(sized(NV::Typography::callout, 12), NVRoleKey::text3, QString(), m_name);
    words->addWidget(m_domain);
    words->addWidget(m_subline);
    nameRow->addLayout(words, 1);
    m_name->setFocusPolicy(Qt::NoFocus);

    m_tag = new NVStateTag(NVTagState::of(NVTagState::Kind::closed), std::nullopt, true, this);

    m_actions = new QWidget(this);
    auto* actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    m_peek = new NVButton(QString(), kCompact, m_actions);
    m_peek->setLeadingSymbol(QStringLiteral("eye"), kPeekEye, kPeekEyeGap);
    m_noPeek = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text3, false, m_actions);
    m_noPeek->setText(QStringLiteral("No peek"));
    auto* asking = new NVSpinner(kAskingSpinner, NVRoleKey::text3, m_actions);
    asking->setVisible(false);
    m_askingMark = asking;
    m_pass = new NVButton(QString(), kCompact, m_actions);
    m_keep = new NVButton(trEn(QStringLiteral("blocklist.keepClosed.mac"), QStringLiteral("Keep it closed")), kCompact,
                          m_actions);
    m_more = new NVMoreButton(m_actions);
    m_more->setToolTip(QStringLiteral("Use wallet · Remove"));
    for (QWidget* w : {static_cast<QWidget*>(m_peek), static_cast<QWidget*>(m_noPeek), m_askingMark, static_cast<QWidget*>(m_pass),
                       static_cast<QWidget*>(m_keep), static_cast<QWidget*>(m_more)})
        actions->addWidget(w, 0, Qt::AlignVCenter);

    // The lambdas read m_entry at click time instead of capturing a domain, so one connection
    // serves whichever entry the last `show` stored.
    connect(m_peek, &QAbstractButton::clicked, this,
            [this] { m_content.press(m_entry.domain, BlockListContent::Action::peek); });
    connect(m_pass, &QAbstractButton::clicked, this, [this] { m_content.setFreeSite(m_entry.domain); });
    connect(m_keep, &QAbstractButton::clicked, this, [this] { m_content.keep(m_entry.domain); });
    // Filled on opening, so that wallet availability, focus and a waiting removal are judged at
    // that moment and not at the last redraw.
    connect(m_more->menu(), &QMenu::aboutToShow, this, &BlockListRow::fillMenu);

    arrange(false);
}

// Keeps its own copy of the entry, which the clicks and the menu use later. State and time are
// read once at the top so that the subline, the tag and the peek are judged at the same moment;
// separate clock reads could fall on either side of a peek's end and disagree.
void BlockListRow::show(const Engine::CustomDomain& entry, bool asking)
{
    m_entry = entry;
    const GuardState& state = m_content.state();
    const QDateTime now = m_content.now();
    const auto focus = m_content.focusOn();

    m_domain->setText(entry.domain);
    m_subline->setText(BlockListCopy::subline(entry, state, now));
    m_name->setAccessibleName(entry.domain + QStringLiteral(", ") + m_subline->text());
    const auto tag = BlockListCopy::tag(entry, state, now);
    m_tag->setState(tag.state, tag.text);

    // Peek: none without an allowance, hidden while open, else a two-click button.
    const bool open = BlockListCopy::peekOpen(entry, now);
    // Three cases: with allowPerDay 0 the "No peek" label shows; with 1 and no open peek the
    // button shows; with 1 and an open peek neither does.
    m_noPeek->setVisible(entry.allowPerDay <= 0);
    m_peek->setVisible(entry.allowPerDay > 0 && !open);
    const bool used = BlockListCopy::peekUsed(entry, now);
    // Domain and action must both match, so arming another site's peek leaves this button's words
    // alone. The optional is tested before it is read.
    const bool armed = m_content.armed() && *m_content.armed() == BlockListContent::Armed{entry.domain, BlockListContent::Action::peek};
    // Used is tested before armed, so a spent peek never asks for a second click.
    m_peek->setText(used ? QStringLiteral("Peek used") : armed ? QStringLiteral("Click again to peek") : QStringLiteral("Peek · 5 min"));
    m_peek->setEnabled(!used && !focus);
    const QString next = state.sharedBudget() ? QStringLiteral("the next one tomorrow") : QStringLiteral("the next from 00:00");
    m_peek->setToolTip(used ? QString(QStringLiteral("Today's 5-minute peek is used, ") + next + u'.')
                            : QString(QStringLiteral("Opens ") + entry.domain + QStringLiteral(" for 5 minutes, once a day.")));
    m_peek->setAccessibleName(used ? QStringLiteral("Peek used today") : QStringLiteral("Peek, 5 minutes"));
    m_peek->setAccessibleDescription(
        armed ? QStringLiteral("Armed. Click again within %1 seconds to open.").arg(m_content.armSeconds()) : QString());

    // Pass: the pass sheet asks; hidden while a pass on this very site is open.
    const auto& pass = state.pass();
    m_pass->setVisible(m_passSheet && !(pass && pass->target == entry.domain));
    const int left = std::max(0, state.passesLeft());
    const std::optional<QString> busyText =
        pass ? std::optional<QString>(nv::tr(QStringLiteral("free.opt.laterBusy"), pass->targetName())) : std::nullopt;
    const QString noneLeft = nv::tr(QStringLiteral("door.w.leftOf"), QStringLiteral("0"), QStringLiteral("3"));
    // Must come after the setVisible call on m_pass. isVisibleTo(this) tells whether the button
    // would show along with the row; isVisible() would be false while the row itself is still
    // hidden, and the spinner would stay off.
    m_askingMark->setVisible(asking && m_pass->isVisibleTo(this));
    m_pass->setText(asking ? nv::tr(QStringLiteral("mac.door.asking"))
                           : left < 1 ? noneLeft : nv::tr(QStringLiteral("door.2.title")));
    // Needs all of these at once: no request under way, no open pass on any site, a pass left, no
    // focus and no open peek here. The tooltip below puts an open pass before an empty allowance.
    m_pass->setEnabled(!asking && !busyText && left >= 1 && !focus && !open);
    if (busyText)
        m_pass->setToolTip(*busyText);
    else if (left < 1)
        m_pass->setToolTip(state.nextPassFreeAt()
                               ? QString(noneLeft + QStringLiteral(" · ") + nv::tr(QStringLiteral("free.tag.nextBack"), NVFormat::weekdayShort(*state.nextPassFreeAt())))
                               : nv::tr(QStringLiteral("free.opt.laterNone")));
    else
        m_pass->setToolTip(nv::tr(QStringLiteral("free.confirm.laterLine"), entry.domain, left));
    m_pass->setAccessibleName(nv::tr(QStringLiteral("free.opt.later"), left));
    m_pass->setAccessibleDescription(nv::tr(QStringLiteral("mac.hint.clickConfirm")));

    m_keep->setVisible(entry.removeAt.has_value());
    m_keep->setAccessibleDescription(QStringLiteral("Cancels the removal. ") + entry.domain + QStringLiteral(" stays on the list."));

    m_more->setAccessibleName(QStringLiteral("More for ") + entry.domain);

    setAccessibleName(entry.domain);
    // Disables the row and its children while the content object is busy with this domain. Qt
    // remembers which children were disabled on their own, so a spent peek stays disabled when the
    // row is enabled again.
    setEnabled(!m_content.busyFor(entry.domain));
    arrange(m_twoLines);
}

// clear() drops the actions of the last opening, which would otherwise pile up. The new ones
// capture the domain by value, so they act on the site the menu was built for even if `show`
// stores another entry meanwhile.
void BlockListRow::fillMenu()
{
    QMenu* menu = m_more->menu();
    menu->clear();
    const QString domain = m_entry.domain;
    const GuardState& state = m_content.state();
    const QString target = QStringLiteral("site:") + domain;
    const auto availability = state.walletAvailability();
    // The order matters: availability.wallet may be empty and is tested before its members are
    // read.
    const bool wallet = m_walletSheet && availability.kind == WalletAvailability::Kind::Ready && availability.wallet
        && availability.wallet->walletActive && availability.wallet->enabled && availability.wallet->allows(target)
        && !m_content.focusOn();
    if (wallet)
        menu->addAction(nv::tr(QStringLiteral("door.3.title2")) + QStringLiteral(" · ") + domain + QStringLiteral("…"), this,
                        [this, target] { m_content.setWalletSite(target); });
    if (!m_entry.removeAt)
        menu->addAction(trEn(QStringLiteral("blocklist.remove"), QStringLiteral("Remove…")), this,
                        [this, domain] { m_content.setRemoving(domain); });
    else
        menu->addAction(trEn(QStringLiteral("blocklist.keepClosed.mac"), QStringLiteral("Keep it closed")), this,
                        [this, domain] { m_content.keep(domain); });
}

// Moves the three blocks between grid cells, taking them out first so that none is held by two
// cells. On the first call, from the constructor, the grid is empty and removeWidget does nothing.
void BlockListRow::arrange(bool twoLines)
{
    m_twoLines = twoLines;
    m_grid->removeWidget(m_name);
    m_grid->removeWidget(m_tag);
    m_grid->removeWidget(m_actions);
    m_grid->addWidget(m_name, 0, 0, twoLines ? Qt::AlignTop : Qt::AlignVCenter);
    m_grid->addWidget(m_tag, 0, 1, twoLines ? Qt::AlignTop | Qt::AlignRight : Qt::AlignVCenter);
    if (twoLines) {
        m_grid->addWidget(m_actions, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
        m_actions->setContentsMargins(kIndent, 0, 0, 0);
        m_grid->setColumnStretch(2, 0);
    } else {
        m_grid->addWidget(m_actions, 0, 2, Qt::AlignVCenter);
        m_actions->setContentsMargins(0, 0, 0, 0);
    }
    m_grid->setColumnStretch(0, 1);
}

void BlockListRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // One line while the domain, at least 8 of space, the tag and the actions all fit.
    const int needed = 34 + 12 + m_domain->sizeHint().width() + 8 + 12 + m_tag->sizeHint().width() + 12
                     + m_actions->layout()->sizeHint().width();
    // With a domain 120 wide, a tag of 70 and actions of 300, needed is 34 + 12 + 120 + 8 + 12 +
    // 70 + 12 + 300 = 568: a width of 568 keeps one line, 567 takes two. The actions are measured
    // through their layout, whose hint leaves out the indent set on the widget, so the answer does
    // not depend on the present arrangement.
    const bool two = event->size().width() < needed;
    if (two != m_twoLines)
        arrange(two);
}

} // namespace nv
