/*
 * Builds a card of navigation rows and keeps their titles and summaries current. The constructor
 * makes the rows empty and calls refresh(), which runs again when the protection state, the focus
 * desk, the language or the look changes. Each refresh takes one Facts snapshot and one time, then
 * asks sub() for every row's line. Keeping sub() static and fed by arguments separates the choice
 * of words from the widgets.
 */
#include "gui/settings/SettingsFirstPage.h"

#include "core/focus/FocusDesk.h"

#include "core/account/WalletAvailability.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVHairline.h"
#include "gui/settings/SettingsNavRow.h"

#include <cmath>
#include <limits>

namespace nv {

namespace {

// The language is passed in rather than looked up, so all lines of one refresh use the same one.
QString text(const QString& key, const QuobiStrings::Args& args, const QString& language)
{
    return QuobiLocale::text(key, args, language);
}

// Whole minutes of a limit in seconds; none when the engine's number is unusable.
std::optional<qint64> minutes(double seconds)
{
    // Truncation drops part minutes: 119 seconds gives 1, 5400 gives 90. Dividing first also lets
    // NaN and infinity reach the check below.
    const double m = std::trunc(seconds / 60);
    // The largest qint64 rounds up to 2^63 as a double, a value that no longer fits, hence >= and
    // not >. Converting an out-of-range double to an integer is undefined, so this check must come
    // before the cast.
    if (!std::isfinite(m) || std::abs(m) >= double(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(m);
}

} // namespace

// Copies what the summaries need, so they cannot change between two rows of the same refresh.
SettingsFirstPage::Facts SettingsFirstPage::Facts::of(const GuardState& state)
{
    Facts f;
    f.engineRunning = state.engineRunning();
    f.healthAlarm = state.healthAlarm();
    f.selfTestFailed = state.selfTestFailed();
    f.ytDaily = state.limits().yt.daily;
    f.igDaily = state.limits().ig.daily;
    f.focusUntil = state.focusUntil();
    const V3DeepState& deep = FocusDesk::shared().deep();
    // Both the flag and the session are needed: endsAt can be read only when a session is present,
    // and a session that is not active must not show an end time.
    if (deep.active && deep.session)
        f.deepUntil = deep.session->endsAt;
    f.account = state.account();
    // Only NotInBuild hides the account summary; every other kind of availability counts as having
    // accounts.
    f.accountsInBuild = state.walletAvailability().kind != WalletAvailability::Kind::NotInBuild;
    return f;
}

// Reads no protection state, mode or clock itself; all of that comes in as arguments. None means
// the row shows its title alone.
std::optional<QString> SettingsFirstPage::sub(NVSettingsPage page, const Facts& facts, const QString& language,
                                              NVAppearance::Mode mode, const QDateTime& now)
{
    switch (page) {
    // One problem is enough for the warning; "on" needs a running engine, no health alarm and no
    // failed self-test.
    case NVSettingsPage::protection:
        // A failed self-test is never summed up as on.
        return text(!facts.engineRunning || facts.healthAlarm || facts.selfTestFailed ? QStringLiteral("settings2.needsYou")
                                                                                      : QStringLiteral("settings2.on"),
                    {}, language);
    case NVSettingsPage::limits: {
        const auto yt = minutes(facts.ytDaily);
        const auto ig = minutes(facts.igDaily);
        // Both numbers go into one sentence, so one unusable limit drops the whole line. Limits of
        // 1800 and 5400 seconds are passed on as 30 and 90.
        if (!yt || !ig)
            return std::nullopt;
        return text(QStringLiteral("settings2.limitsSub"),
                    {QuobiStrings::Arg::number(*yt), QuobiStrings::Arg::number(*ig)}, language);
    }
    case NVSettingsPage::focus:
        // Deep Focus is checked first and wins when both kinds run. An end time at or before now
        // counts as over, so a stale value falls through to the next check and finally to "off".
        if (facts.deepUntil && *facts.deepUntil > now)
            return text(QStringLiteral("deep.activeTitle"), {QuobiStrings::Arg::text(NVFormat::hhmm(*facts.deepUntil))},
                        language);
        if (facts.focusUntil && *facts.focusUntil > now)
            return text(QStringLiteral("settings.until"), {QuobiStrings::Arg::text(NVFormat::hhmm(*facts.focusUntil))},
                        language);
        return text(QStringLiteral("settings2.off"), {}, language);
    case NVSettingsPage::account:
        if (!facts.accountsInBuild)
            return std::nullopt;
        if (!facts.account.linked)
            return text(QStringLiteral("settings.signIn"), {}, language);
        // The masked email is preferred, then the masked phone. A linked account with neither has
        // no summary.
        if (facts.account.emailMasked)
            return facts.account.emailMasked;
        return facts.account.phoneMasked;
    case NVSettingsPage::look: {
        const auto entry = QuobiLanguages::language(language);
        const QString word = mode == NVAppearance::Mode::dark ? QStringLiteral("settings.dark")
            : mode == NVAppearance::Mode::light               ? QStringLiteral("settings.light")
                                                              : QStringLiteral("settings.system");
        // The language is named in its own words, or by its code when the list does not know it.
        // The look's name after the dot is translated.
        return (entry ? entry->native : language) + QStringLiteral(" \u00B7 ") + text(word, {}, language);
    }
    default: return std::nullopt;
    }
}

// The state is kept by reference and must outlive the page. go must hold a callable, since each
// row calls its copy unchecked.
SettingsFirstPage::SettingsFirstPage(GuardState& state, std::function<void(NVSettingsPage)> go, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("nv.settings.firstPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new NVCard(NVCardStyle::plain, 0, kRadius, false, this);
    card->setAccessibleName(text(QStringLiteral("nav.settings"), {}, QuobiLocale::current()));
    card->content()->setContentsMargins(int(kPadH), 0, int(kPadH), 0);
    card->content()->setSpacing(0);
    const QList<NVSettingsPage>& pages = NVSettingsPages::firstPageRows();
    for (int i = 0; i < pages.size(); ++i) {
        const NVSettingsPage page = pages[i];
        // The title is left empty here because refresh() below sets it in the current language.
        auto* row = new SettingsNavRow(QString(), std::nullopt, NVSettingsPages::icon(page),
                                       [go, page] { go(page); }, card);
        row->setObjectName(QStringLiteral("nv.settings.row.") + NVSettingsPages::rawValue(page));
        row->setLeadsTo(page);
        card->content()->addWidget(row);
        m_rows.insert(page, row);
        // Lines go between rows only: five rows get four lines, and none follows the last.
        if (i + 1 < pages.size())
            card->content()->addWidget(new NVHairline(Qt::Horizontal, card));
    }
    outer->addWidget(card);
    refresh();
    connect(&state, &GuardState::changed, this, &SettingsFirstPage::refresh);
    // The Deep Focus end comes from the focus desk and not from GuardState, so it needs its own
    // signal.
    connect(&FocusDesk::shared(), &FocusDesk::changed, this, &SettingsFirstPage::refresh);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &SettingsFirstPage::refresh);
    connect(&NVAppearance::shared(), &NVAppearance::modeChanged, this, &SettingsFirstPage::refresh);
}

void SettingsFirstPage::refresh()
{
    const QString language = QuobiLocale::current();
    const Facts facts = Facts::of(m_state);
    // UTC is fine here, as QDateTime compares moments and not wall-clock readings.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The map runs in key order, not in the order on screen; that does no harm, as each row is
    // updated on its own.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        it.value()->setTitle(text(NVSettingsPages::titleKey(it.key()), {}, language));
        it.value()->setSub(sub(it.key(), facts, language, NVAppearance::shared().mode(), now));
    }
}

} // namespace nv
