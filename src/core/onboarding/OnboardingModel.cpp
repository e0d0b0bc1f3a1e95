/*
 * Walks the person from the welcome screen through the place step and the notice to the install
 * and the closing screen, with go() as the usual way to change screen. The place step asks the
 * backend for a setup table and an app pack side by side, and tookResolution() takes the pair only
 * while that request is current. The derived values read the resolved table, or the setup desk's
 * when there is none. install() saves the answers before it starts or queues the run, installed()
 * hands the desk over, and finish() clears the answers for another first run.
 */
#include "core/onboarding/OnboardingModel.h"

#include "core/engine/NVNamespace.h"
#include "core/install/DemoTestBuild.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/setup/NVSetupLocalApps.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/setup/NVMacPack.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupCountries.h"
#include "core/setup/NVSetupInstall.h"
#include "core/setup/NVSimpleSetup.h"
#include "core/setupdesks/NVSetupPackServer.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/shell/AppRouter.h"
#include "core/today/NVReopenBrowsers.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace nv {

namespace {
Q_LOGGING_CATEGORY(lcFirstRun, "nv.setup")

const QString kBalanced = QStringLiteral("balanced");

// The daily limits a run may carry; installRun() replaces every other number.
bool isChoice(qint64 minutes)
{
    return minutes == 5 || minutes == 10 || minutes == 15;
}

// A site's limit after the pull: a site that pulls the person in gets less.
qint64 pulled(qint64 minutes, bool pulls)
{
    if (!pulls)
        return minutes;
    // 15 and 11 become 10, while 10 and 5 become 5.
    return minutes >= 11 ? 10 : 5;
}
} // namespace

std::optional<OnboardingModel::Screen> OnboardingModel::screenOf(int raw)
{
    // Relies on the enum running from 1 to 5 without gaps: 0 and 6 give nothing, 3 gives notice.
    if (raw < int(Screen::welcome) || raw > int(Screen::diagnostics))
        return std::nullopt;
    return Screen(raw);
}

OnboardingModel::Backend OnboardingModel::Backend::live()
{
    // announce, protectedNow and testerAgreement stay empty here and can be set through backend(),
    // so a hook has to be tested before it is called.
    Backend b;
    b.resolveTable = [](const NVSetupPlace& place, QObject* context, TableDone done) {
        // The audience of the place alone: no gender and no age.
        AboutYouDesk::shared().resolvedTable(NVSetupAudience::of(std::nullopt, std::nullopt, place), context,
                                             std::move(done));
    };
    b.fetchPack = [](const QString& country, QObject* context, PackDone done) {
        NVSetupPackServer::fetch(country, context, std::move(done));
    };
    b.deviceRegion = [] { return QLocale::territoryToCode(QLocale::system().territory()); };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    b.afterInstall = [] {
        PermissionDesk& permissions = PermissionDesk::shared();
        // Both branches register the login item; only the second also records the notification
        // question as answered.
        if (permissions.answered())
            permissions.leftExplainer();
        else
            permissions.allowNotifications();
    };
    b.noteReopen = [](const QDateTime& at) { NVReopenBrowsers::noteInstall(at); };
    b.toast = [](const QString& lead, const QString& text) {
        NVToast toast;
        toast.glyph = NVStateGlyphKind::check;
        toast.lead = lead;
        toast.text = text;
        NVToastCenter::shared().show(toast);
    };
    b.showToday = [] { AppRouter::shared().setTab(NVDestination::today); };
    b.testEdition = [] { return DemoTestBuild::testEdition(); };
    return b;
}

OnboardingModel::OnboardingModel(SetupDesk& desk, Backend backend, QObject* parent)
    : QObject(parent), m_desk(desk), m_backend(std::move(backend))
{
    // table() can fall back to the desk's table, so a change there may change the derived values
    // here.
    connect(&m_desk, &SetupDesk::changed, this, &OnboardingModel::changed);
}

OnboardingModel& OnboardingModel::shared()
{
    // Made on first use and never deleted, so its destructor does not run while other statics are
    // being torn down.
    static auto* model = new OnboardingModel(SetupDesk::shared());
    return *model;
}

QString OnboardingModel::productName(bool testEdition)
{
    return testEdition ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
}

void OnboardingModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // Only the switch to active starts the clock; a repeated call with the same value has already
    // returned and cannot restart it.
    if (active)
        m_stopwatch.start(now());
    Q_EMIT activeChanged(active);
    Q_EMIT changed();
}

void OnboardingModel::setPicker(const std::optional<NVPlacePickerRoute>& route)
{
    if (m_picker == route)
        return;
    m_picker = route;
    Q_EMIT changed();
}

void OnboardingModel::setSignInOpen(bool open)
{
    if (m_signInOpen == open)
        return;
    m_signInOpen = open;
    Q_EMIT changed();
}

// ---- derived values

NVSetupTable OnboardingModel::table() const
{
    // Nothing is resolved before the first reply, after a reply without a table, and after
    // continueStandard(); the desk's table serves in all three cases.
    return m_resolved ? *m_resolved : m_desk.table();
}

std::optional<NVSetupTable::Card> OnboardingModel::chosenCard() const
{
    // The first run offers no choice of card. A table without this id gives none, and then
    // install() does nothing.
    for (const NVSetupTable::Card& card : table().cards)
        if (card.id == kBalanced)
            return card;
    return std::nullopt;
}

QMap<QString, qint64> OnboardingModel::levels() const
{
    QStringList ids;
    for (const NVSetupTable::Category& c : table().sliders())
        ids << c.id;
    return NVSimpleSetup::levels(m_added, ids);
}

QList<NVAppChip> OnboardingModel::chips() const
{
    // One copy of the table serves the whole method, so the slider ids and the shorts domains
    // belong together.
    const NVSetupTable t = table();
    QStringList ids;
    for (const NVSetupTable::Category& c : t.sliders())
        ids << c.id;
    if (m_pack)
        return NVMacPack::chips(*m_pack, ids, t.shortsDomains, NVMacPack::categoryDomains());
    return NVAppPack::chips(countryCode(), ids);
}

QStringList OnboardingModel::tickedShorts() const
{
    const NVSetupTable t = table();
    if (m_pack) {
        const QStringList names = NVMacPack::ticked(*m_pack, t.shortsDomains);
        // A pack that ticks nothing is treated like no pack, and the built-in list below is used.
        if (!names.isEmpty())
            return names;
    }
    QStringList names{QStringLiteral("YouTube Shorts"), QStringLiteral("Instagram Reels"), QStringLiteral("TikTok")};
    // At most three local names follow the three fixed ones, so this path gives between three and
    // six names.
    names += NVSetupLocalApps::names(t.shortsDomains).mid(0, 3);
    return names;
}

std::optional<QString> OnboardingModel::countryCode() const
{
    // Besides a country that is not set, any other kind without a code ends here too, so callers
    // must not read an empty result as "not asked yet".
    if (m_place.country.kind != NVSetupPlace::Country::Kind::code)
        return std::nullopt;
    return m_place.country.code;
}

std::optional<OnboardingModel::Missing> OnboardingModel::missing(const std::function<bool(const QString&)>&) const
{
    // A region is never required, so whether the country has regions does not matter.
    if (!countryCode() || !m_countryConfirmed)
        return Missing::country;
    // The country is reported before the adult answer, and a country guessed from the device
    // counts as missing until it is confirmed.
    if (!m_adult)
        return Missing::adult;
    return std::nullopt;
}

// ---- moves

QDateTime OnboardingModel::now() const
{
    return m_backend.now ? m_backend.now() : QDateTime::currentDateTimeUtc();
}

void OnboardingModel::start()
{
    // chooseLanguage() and usedBefore() end here as well, so whichever way the person leaves the
    // welcome screen counts as one press.
    if (m_screen != Screen::welcome)
        return;
    press();
    go(Screen::place);
}

void OnboardingModel::go(Screen target)
{
    // Must be worked out before m_screen is overwritten. From notice (3) to place (2) is backward;
    // staying on the same screen is not.
    m_backward = int(target) < int(m_screen);
    const bool moved = target != m_screen;
    // Only the step from place to notice marks this point on the stopwatch; coming back to notice
    // from a later screen does not.
    if (target == Screen::notice && m_screen == Screen::place)
        m_stopwatch.reachInstall(now());
    m_screen = target;
    // Runs before the signals, so observers that redraw on them already find the guessed country.
    if (target == Screen::place)
        fillCountry();
    // changed() goes out even when the target is the current screen, screenChanged() only on a
    // real move.
    Q_EMIT changed();
    if (moved)
        Q_EMIT screenChanged(target);
}

void OnboardingModel::chooseLanguage(const std::optional<QString>& code)
{
    // Checked before the language is touched, so a late press on another screen changes neither
    // the language nor the step.
    if (m_screen != Screen::welcome)
        return;
    QuobiLocale::setChoice(code, true);
    QuobiLocaleStore::shared().raise();
    start();
}

void OnboardingModel::usedBefore()
{
    if (m_screen != Screen::welcome)
        return;
    m_returning = true;
    start();
}

bool OnboardingModel::takeReturningSignIn(bool signedIn, bool canSignIn)
{
    // Gives true at most once per first run: the flag set below blocks a second offer until
    // resetAnswers() clears it.
    if (m_screen != Screen::diagnostics || !m_returning || signedIn || !canSignIn || m_returningSignInOffered)
        return false;
    m_returningSignInOffered = true;
    return true;
}

// ---- the place step

void OnboardingModel::fillCountry()
{
    // The device is asked once per first run, so going back to the place step does not replace
    // what the person has chosen since.
    if (m_placeFilled)
        return;
    m_placeFilled = true;
    if (m_place.country.kind != NVSetupPlace::Country::Kind::notSet)
        return;
    m_place = NVSetupPlace::device(m_backend.deviceRegion ? m_backend.deviceRegion() : QString());
    // The device's region is only a guess; missing() keeps asking for the country until
    // confirmCountry(), setCountry() or setRegion() accepts it.
    m_countryConfirmed = false;
}

void OnboardingModel::confirmCountry()
{
    if (!countryCode())
        return;
    m_countryConfirmed = true;
    press();
    noteLanguageCountry();
    Q_EMIT changed();
}

void OnboardingModel::setCountry(const std::optional<QString>& code)
{
    if (!code)
        return;
    m_placeFilled = true;
    // Picking the same country again keeps the region. Another country drops it, since a region
    // means nothing outside its own country.
    if (countryCode() != code)
        m_place = NVSetupPlace{NVSetupPlace::Country::of(*code), NVSetupPlace::Region::none()};
    m_countryConfirmed = true;
    press();
    noteLanguageCountry();
    Q_EMIT changed();
}

void OnboardingModel::setRegion(const std::optional<NVSetupPlace::Region>& region, const QString& country)
{
    m_placeFilled = true;
    m_countryConfirmed = true;
    // Country and region are replaced together, so a region is never paired with a country chosen
    // earlier. No region given is stored as none.
    m_place = NVSetupPlace{NVSetupPlace::Country::of(country), region ? *region : NVSetupPlace::Region::none()};
    Q_EMIT changed();
}

void OnboardingModel::noteLanguageCountry()
{
    // A person on the automatic language whose preferred languages match
    // none we offer gets the country's language.
    const QString before = QuobiLocale::current();
    QuobiLocale::noteCountry(countryCode(), true);
    // Comparing the language before and after shows whether the country had any effect; without
    // one, the person's language setting is left alone.
    if (QuobiLocale::current() == before)
        return;
    QuobiLocale::setChoice(QuobiLocale::picked(), true);
    QuobiLocaleStore::shared().raise();
}

void OnboardingModel::chooseGender(NVSetupGender gender)
{
    // Choosing the selected gender again clears it, and answers() then reports it as not said.
    m_gender = m_gender == gender ? std::nullopt : std::optional(gender);
    Q_EMIT changed();
}

void OnboardingModel::togglePull(const QString& id)
{
    // remove() tells whether the id was in the set, so one call both switches it off and detects
    // that it has to be switched on.
    if (!m_pulls.remove(id))
        m_pulls.insert(id);
    Q_EMIT changed();
}

void OnboardingModel::toggleAdded(const QString& id)
{
    if (!m_added.remove(id))
        m_added.insert(id);
    press();
    Q_EMIT changed();
}

void OnboardingModel::agreeAndContinue()
{
    if (m_screen != Screen::place || m_resolving)
        return;
    if (!countryCode() || !m_countryConfirmed) {
        // A counter rather than a flag, so two tries in a row without a confirmed country can be
        // told apart.
        ++m_nudged;
        Q_EMIT changed();
        return;
    }
    // Set before missing() is asked, which would otherwise still report the adult answer and stop
    // the resolution.
    m_adult = true;
    if (m_screen == Screen::place && !missing())
        press();
    resolvePlace();
}

void OnboardingModel::continuePlace()
{
    // The press is counted before resolvePlace(), because a backend that replies at once moves to
    // the notice inside that call and the stopwatch is marked there.
    if (m_screen == Screen::place && !m_resolving && !missing())
        press();
    resolvePlace();
}

void OnboardingModel::resolvePlace()
{
    if (m_screen != Screen::place || m_resolving || missing())
        return;
    m_resolving = true;
    // Each resolution gets its own number. Replies carry it back, so those of an abandoned try can
    // be recognized.
    const qint64 generation = ++m_resolveTry;
    Q_EMIT changed();

    // The table and the pack are asked for together; both answers are
    // taken only when this resolution is still the current one.
    struct Pending {
        // The flags are kept apart from the values because an empty table or pack is also a valid
        // reply; waiting for a value would hang when one cannot be had.
        bool tableIn = false;
        bool packIn = false;
        std::optional<NVSetupTable> table;
        std::optional<NVSetupPack> pack;
    };
    auto pending = std::make_shared<Pending>();
    QPointer<OnboardingModel> self(this);
    // Called after each reply, in either order; only the later one finds both flags set and
    // delivers the pair. The guarded pointer covers a model destroyed in the meantime.
    const auto settle = [self, pending, generation] {
        if (self && pending->tableIn && pending->packIn)
            self->tookResolution(generation, pending->table, pending->pack);
    };
    const std::optional<QString> country = countryCode();
    if (country && m_backend.fetchPack) {
        m_backend.fetchPack(*country, this, [pending, settle](const std::optional<NVSetupPack>& pack) {
            pending->pack = pack;
            pending->packIn = true;
            settle();
        });
    } else {
        // No settle() is needed here: the table is still open at this point, and its branch below
        // settles in either case.
        pending->packIn = true;
    }
    // The audience of the place alone: no gender and no age.
    const NVSetupPlace place = m_place;
    if (m_backend.resolveTable) {
        m_backend.resolveTable(place, this, [pending, settle](const std::optional<NVSetupTable>& table) {
            pending->table = table;
            pending->tableIn = true;
            settle();
        });
    } else {
        pending->tableIn = true;
        settle();
    }
}

void OnboardingModel::tookResolution(qint64 generation, const std::optional<NVSetupTable>& table,
                                     const std::optional<NVSetupPack>& pack)
{
    // Suppose try 1 is pending and retryPlace() starts try 2: a late reply for 1 no longer matches
    // and is dropped. Between the two tries m_resolving is false, which drops it as well.
    if (!m_resolving || m_resolveTry != generation || m_screen != Screen::place)
        return;
    m_resolving = false;
    m_resolved = table;
    m_pack = pack;
    // The added ids were picked against the previous table and may not exist in the new one.
    m_added.clear();
    go(Screen::notice);
}

void OnboardingModel::retryPlace()
{
    if (!m_resolving)
        return;
    m_resolving = false;
    Q_EMIT changed();
    // The new try starts from the event loop, after observers have seen the old one end.
    // resolvePlace() checks its conditions again then, as the person may have moved on.
    QTimer::singleShot(0, this, [this] { resolvePlace(); });
}

void OnboardingModel::continueStandard()
{
    if (m_screen != Screen::place)
        return;
    // Raising the number makes the pending replies stale, so they cannot replace the desk's table
    // after the person has gone on with it.
    ++m_resolveTry;
    m_resolving = false;
    m_resolved.reset();
    go(Screen::notice);
}

// ---- the install and the finish

NVSetupAnswers OnboardingModel::answers(const QDateTime& now) const
{
    NVSetupAnswers a;
    const std::optional<NVSetupTable::Card> card = chosenCard();
    // Without a matching card the same id is still stored, so the strictness is never empty.
    a.strictness = card ? card->id : kBalanced;
    a.gender = m_gender.value_or(NVSetupGender::notSaid);
    a.levels = levels();
    a.presetVersion = table().version;
    a.answeredAt = now.toSecsSinceEpoch();
    a.aboutYou = true;
    a.country = countryCode();
    // The region's code and name are stored together or not at all.
    if (m_place.region.kind == NVSetupPlace::Region::Kind::code) {
        a.region = m_place.region.code;
        a.regionName = m_place.region.name;
    }
    return a;
}

InstallFlow::Run OnboardingModel::installRun(const NVSetupTable::Card& card, const QSet<QString>& pulls, bool consent)
{
    // The first run never turns strict network mode on.
    const NVSetupInstall args = NVSetupInstall::arguments(card, false);
    InstallFlow::Run run;
    run.mode = InstallFlow::Mode::install;
    run.contentFilter = args.contentFilter;
    run.strictNetwork = args.strictNetwork;
    // A daily limit of 20 is not on offer and becomes 15; 10 stays 10.
    run.dailyLimit = isChoice(args.dailyMinutes) ? args.dailyMinutes : 15;
    // Both site limits are always set here, and install() and startQueued() rely on that when they
    // dereference them.
    run.ytLimit = pulled(args.ytMinutes, pulls.contains(QStringLiteral("yt")));
    run.igLimit = pulled(args.igMinutes, pulls.contains(QStringLiteral("ig")));
    run.installConsent = consent;
    return run;
}

void OnboardingModel::install(InstallFlow& flow, GuardState&)
{
    const std::optional<NVSetupTable::Card> card = chosenCard();
    if (!card)
        return;
    // A test edition runs without install consent; an unset hook counts as the normal edition.
    const bool test = m_backend.testEdition && m_backend.testEdition();
    const InstallFlow::Run run = installRun(*card, m_pulls, !test);
    qCInfo(lcFirstRun).nospace() << "first run installs with YouTube " << *run.ytLimit << " min, Instagram "
                                 << *run.igLimit << " min, each other site " << run.dailyLimit << " min";
    // Saved before the screen changes and before the flow starts, so the answers are stored even
    // if the install fails later.
    m_desk.save(answers(now()));
    go(Screen::installing);
    if (m_backend.announce)
        m_backend.announce(NVSetupCopy::installingStatus(productName(test)));
    if (flow.running()) {
        // An update already under way: the person's own run, with their
        // limits and consent, goes next instead of being lost.
        m_queued = run;
        // Removes an earlier connection first, so a second install() while waiting replaces the
        // queued run and still leaves a single handler.
        disconnect(&flow, &InstallFlow::changed, this, nullptr);
        connect(&flow, &InstallFlow::changed, this, [this, f = &flow] { startQueued(*f); });
        Q_EMIT changed();
        return;
    }
    flow.run(run.mode, run.contentFilter, run.strictNetwork, run.dailyLimit,
             std::pair<qint64, qint64>(*run.ytLimit, *run.igLimit), run.installConsent);
}

void OnboardingModel::startQueued(InstallFlow& flow)
{
    // The flow also reports changes while it is still running; those are ignored and the run stays
    // queued.
    if (!m_queued || flow.running())
        return;
    // Disconnected before the deferred start, so further changes of the flow cannot schedule it
    // twice.
    disconnect(&flow, &InstallFlow::changed, this, nullptr);
    // Started after the flow's own observers have seen the earlier run end.
    QTimer::singleShot(0, this, [this, f = QPointer<InstallFlow>(&flow)] {
        if (!f || !m_queued)
            return;
        const InstallFlow::Run run = *m_queued;
        // Copied and cleared before run(), so installQueued() is already false when the run begins
        // to report.
        m_queued.reset();
        // finish() leaves the queued run in place; this check drops it when the person is no
        // longer on the installing screen.
        if (m_screen != Screen::installing) {
            Q_EMIT changed();
            return;
        }
        f->run(run.mode, run.contentFilter, run.strictNetwork, run.dailyLimit,
               std::pair<qint64, qint64>(*run.ytLimit, *run.igLimit), run.installConsent);
        Q_EMIT changed();
    });
}

void OnboardingModel::installed()
{
    m_desk.handOver();
    const bool test = m_backend.testEdition && m_backend.testEdition();
    // "You're protected" only when it holds; the install's own title says otherwise.
    const bool on = !m_backend.protectedNow || m_backend.protectedNow();
    if (m_backend.announce && on)
        m_backend.announce(NVSetupCopy::installedStatus(productName(test)));
    if (m_backend.afterInstall)
        m_backend.afterInstall();
    go(Screen::diagnostics);
}

void OnboardingModel::finish(InstallFlow& flow)
{
    // Must come before resetAnswers(), which would otherwise start the new stopwatch at once
    // because the model is still active.
    setActive(false);
    // Set directly instead of through go(), which would mark the move as backward and send its
    // signals before the answers are cleared.
    m_screen = Screen::welcome;
    m_backward = false;
    resetAnswers();
    flow.dismiss();
    if (m_backend.showToday)
        m_backend.showToday();
    if (m_backend.noteReopen)
        m_backend.noteReopen(now());
    const bool test = m_backend.testEdition && m_backend.testEdition();
    // "On" only when it is: a step still owed (the certificate) is Today's To do.
    const bool on = !m_backend.protectedNow || m_backend.protectedNow();
    if (m_backend.toast && on)
        m_backend.toast(nv::tr(QStringLiteral("mac.setup.onToast"), productName(test)),
                        nv::tr(QStringLiteral("mac.setup.onToastText")));
    Q_EMIT changed();
    Q_EMIT screenChanged(m_screen);
}

void OnboardingModel::resetAnswers()
{
    m_gender.reset();
    m_pulls.clear();
    m_place = NVSetupPlace{};
    m_placeFilled = false;
    m_countryConfirmed = false;
    m_adult = false;
    m_added.clear();
    m_resolved.reset();
    // m_resolveTry is not set back to 0: a late reply from the earlier run could then match a
    // number of the new one.
    m_resolving = false;
    m_picker.reset();
    m_returning = false;
    m_returningSignInOffered = false;
    // A new set of answers is a new first run to measure.
    m_stopwatch = NVSetupStopwatch{};
    if (m_active)
        m_stopwatch.start(now());
}

} // namespace nv
