/*
 * Shows the protection status, the problems with their fixes, the self-check and the two filters
 * as rows of one card. Four stores and a timer feed scheduleRebuild(), which waits for the event
 * loop, compares a text key of what would be shown with what is drawn, and calls rebuild() only on
 * a difference. Flipping a filter only stores a question; the request goes out from the question's
 * panel. What a row shows must therefore also be in drawnKey(), or its changes stay unseen.
 */
#include "gui/settings/ProtectionSection.h"

#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/FilterDesk.h"
#include "core/settingsdesks/NVCloudflare.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/settings/FilterQuestionPanel.h"
#include "gui/settings/SettingsSheet.h"

#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace nv {

namespace {

// The titles are fixed English words, not looked up by key; they also serve as the switches'
// names.
QString filterTitle(NVFilter filter)
{
    return filter == NVFilter::adult ? QStringLiteral("Adult filter") : QStringLiteral("Strict network mode");
}

NVButton* compactButton(const QString& label, QWidget* parent)
{
    return new NVButton(label, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, parent);
}

} // namespace

// Takes over the parts but not the objects they refer to: the stores must outlive the section. The
// order matters, since rebuild() at the end needs the version function, m_body and m_staleAt.
ProtectionSection::ProtectionSection(Parts parts, QWidget* parent)
    : QWidget(parent), m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("nv.settings.section.protection"));
    // A caller may pass its own version function. The default is set here once, so the rest can
    // call installedVersion() without checking it.
    if (!m_parts.installedVersion)
        m_parts.installedVersion = Engine::installedEngineVersion;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(
        QuobiLocale::trEn(QStringLiteral("settings.protection.mac"), QStringLiteral("Protection on this computer")), true, this);
    column->addWidget(section);
    m_body = section->card();
    connect(&m_parts.state, &GuardState::changed, this, &ProtectionSection::scheduleRebuild);
    connect(&m_parts.actions, &SettingsActions::changed, this, &ProtectionSection::scheduleRebuild);
    connect(&m_parts.filters, &FilterDesk::changed, this, &ProtectionSection::scheduleRebuild);
    connect(&m_parts.buying, &BuyingGuardDesk::changed, this, &ProtectionSection::scheduleRebuild);
    // A report turns stale without a change in any store: the status is looked at again then.
    m_staleAt = new QTimer(this);
    m_staleAt->setSingleShot(true);
    connect(m_staleAt, &QTimer::timeout, this, &ProtectionSection::scheduleRebuild);
    rebuild();
}

// Settings given in the parts win over the shared ones, so every read of the chosen filters and
// limit must go through here.
Prefs& ProtectionSection::prefs() const
{
    return m_parts.prefs ? *m_parts.prefs : Prefs::shared();
}

std::optional<QDateTime> ProtectionSection::lastRun() const
{
    return m_parts.actions.checkedAt();
}

ProtectionRows::Inputs ProtectionSection::inputs() const
{
    return inputsOf(m_parts.state, m_parts.actions, m_parts.buying);
}

// Collects the present values of the stores into one plain value, so the rules in ProtectionRows
// need not know the stores. Static, so the same inputs can be had without a section.
ProtectionRows::Inputs ProtectionSection::inputsOf(const GuardState& state, const SettingsActions& actions,
                                                   const BuyingGuardDesk& buying)
{
    ProtectionRows::Inputs in;
    in.now = Clock::now();
    in.engineRunning = state.engineRunning();
    in.certOK = actions.certOK();
    in.loginItem = actions.loginItem();
    in.engineOutdated = state.engineOutdated();
    in.needsOsKey = buying.needsOsKey();
    in.bundledVersion = Engine::bundledEngineVersion();
    in.health = state.health();
    in.note = actions.note();
    in.selfTestFailed = state.selfTestFailed();
    return in;
}

// Rests on the same test as the status row's tag, so the title and the tag agree.
QString ProtectionSection::statusTitle() const
{
    return ProtectionRows::protectedNow(inputs())
        ? trEn(QStringLiteral("mac.set.macProtected"), QStringLiteral("This computer is protected"))
        : trEn(QStringLiteral("mac.set.macAttention"), QStringLiteral("This computer needs attention"));
}

// Takes the first source that has an answer: the filter desk, then the last health report, then
// the choice kept in the preferences. If the desk has nothing and the report says strict is off,
// the result is off even when the preferences say on.
bool ProtectionSection::filterOn(NVFilter filter) const
{
    if (const auto& state = m_parts.filters.filters())
        return state->isOn(filter);
    if (const auto& health = m_parts.state.health())
        return filter == NVFilter::adult ? health->familyDNS : health->strict;
    return filter == NVFilter::adult ? SettingsActions::chosenContentFilter(prefs())
                                     : SettingsActions::chosenStrictNetwork(prefs());
}

// Joins the shown values into one text, a line for each, so comparing two states is one string
// comparison. It must use the same sources as rebuild(); a value shown there but left out here
// would stay old on screen until something else changed.
QString ProtectionSection::drawnKey() const
{
    const ProtectionRows::Inputs in = inputs();
    // The version counts only as above 34 or not, as nothing more of it is shown: going from 35 to
    // 36 leaves the key as it is.
    QStringList key{statusTitle(), QString::number(m_parts.state.engineVersion()), ProtectionRows::checkLine(in.health),
                    lastRun() ? NVFormat::hhmm(*lastRun()) : QString(),
                    QString::number(m_parts.filters.busy().has_value()), QString::number(m_parts.installedVersion() > 34)};
    for (const ProtectionRows::Problem& p : ProtectionRows::problems(in))
        key << p.text << p.sub.value_or(QString()) << p.button.value_or(QString()) << QString::number(int(p.fix));
    const QDateTime now = Clock::now();
    for (const NVFilter filter : NVFilters::allCases()) {
        const auto& state = m_parts.filters.filters();
        // A dash holds the place of a missing waiting line, so the number of lines for each filter
        // stays the same. Comparing busy() with the filter is false when nothing is busy.
        key << (state ? state->waitingLine(filter, now).value_or(QStringLiteral("-")) : QStringLiteral("-"))
            << QString::number(filterOn(filter)) << QString::number(m_parts.filters.busy() == filter);
    }
    if (const auto q = question())
        key << NVFilters::rawValue(q->filter) << QString::number(q->on);
    return key.join(u'\n');
}

// A question the user raised comes before the one in the parts. Clearing m_question thus closes
// the panel only if the parts hold none.
std::optional<ProtectionSection::FilterQuestion> ProtectionSection::question() const
{
    return m_question ? m_question : m_parts.demoQuestion;
}

void ProtectionSection::scheduleRebuild()
{
    // Later: the control that caused the change may still be in its own signal.
    if (m_pending)
        return;
    // Several signals in one pass of the event loop lead to a single comparison: the first sets
    // the flag and the others return. With this as the timer's context, the call is dropped if the
    // section is destroyed first.
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a change reported while the rows are being drawn can ask
        // for another pass.
        m_pending = false;
        // A poll that changes nothing shown keeps the rows and the focus where they are.
        if (drawnKey() != m_drawn)
            rebuild();
    });
}

void ProtectionSection::rebuild()
{
    // The keys stay on the same control across the new rows, or go to the
    // one now in the place of a control that went.
    const QString focusName = NVFocusKeeper::heldIn(this);
    // Must be created while the old rows still stand, and is ended by hand below once the new ones
    // are shown. The optional exists only to allow that early end.
    std::optional<NVFocusKeeper> keeper(std::in_place, this);

    // The cast relies on m_body being the card of the NVSettingsSection made in the constructor;
    // put nothing else there.
    QVBoxLayout* rows = static_cast<QuobiRowsCard*>(m_body)->rows();
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Hidden at once, because deleteLater leaves the old widgets as children for a while.
            // panel() tells old panels from the new one by this.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    // Taken before the rows are made, so a later change is compared with the state these rows were
    // built from.
    m_drawn = drawnKey();
    const ProtectionRows::Inputs in = inputs();
    const bool safe = ProtectionRows::protectedNow(in);
    if (in.health && ProtectionRows::fresh(*in.health, in.now)) {
        // What is left of the report's fresh time, in seconds. A report checked 10 seconds ago
        // leaves kFreshSeconds minus 10.
        const double left = ProtectionRows::kFreshSeconds - double(in.health->checked.msecsTo(in.now)) / 1000.0;
        // The extra 50 ms let the timer fire just after the report has turned stale, not just
        // before, when nothing would look different. The upper bound matters if the check time
        // lies ahead of the clock: the wait is then no longer than one full fresh period.
        m_staleAt->start(int(std::clamp(left * 1000.0 + 50.0, 0.0, ProtectionRows::kFreshSeconds * 1000.0 + 50.0)));
    } else {
        m_staleAt->stop();
    }
    auto* tag = new NVStateTag(NVTagState::of(safe ? NVTagState::Kind::on : NVTagState::Kind::off));
    auto* status = new NVSettingsRow(statusTitle(),
                                     trEn(QStringLiteral("mac.set.engineLine"), QStringLiteral("Engine v%1$@ · %2$@"),
                                          QString::number(m_parts.state.engineVersion()),
                                          ProtectionRows::checkLine(in.health)),
                                     true, QStringLiteral("checkmark.shield"), tag);
    status->setObjectName(QStringLiteral("nv.set.protection.status"));
    rows->addWidget(status);

    for (const ProtectionRows::Problem& p : ProtectionRows::problems(in)) {
        // Stays null for a problem without a button; its row then shows only text.
        NVButton* fix = nullptr;
        if (p.button) {
            fix = compactButton(*p.button, nullptr);
            // Named after the fix and not the position, so the button keeps its name when problems
            // above it come or go.
            fix->setObjectName(QStringLiteral("nv.set.problem.") + QString::number(int(p.fix)));
            connect(fix, &QAbstractButton::clicked, this, [this, f = p.fix] { runFix(f); });
        }
        rows->addWidget(new NVSettingsRow(p.text, p.sub, true, std::nullopt, fix));
    }

    QString sub = trEn(QStringLiteral("mac.set.selfCheckSub"),
                       QStringLiteral("The engine, the certificate, the firewall rules, DNS and the startup entry."));
    // The translated piece starts with a space, as it is added straight after the sentence before
    // it. Without a run so far the line is left out.
    if (const auto at = lastRun())
        sub += trEn(QStringLiteral("mac.set.lastRun"), QStringLiteral(" Last run at %1$@."), NVFormat::hhmm(*at));
    NVButton* check = compactButton(trEn(QStringLiteral("mac.set.checkNow"), QStringLiteral("Check now")), nullptr);
    check->setObjectName(QStringLiteral("nv.set.checkNow"));
    connect(check, &QAbstractButton::clicked, this, [this] {
        const QString said = statusTitle() + QLatin1Char('.');
        m_parts.actions.selfCheck(m_parts.state);
        NVAnnounce::polite(said);
    });
    rows->addWidget(new NVSettingsRow(trEn(QStringLiteral("mac.set.selfCheck"), QStringLiteral("Self-check")), sub, true,
                                      QStringLiteral("stethoscope"), check));

    const QDateTime now = Clock::now();
    for (const NVFilter filter : NVFilters::allCases()) {
        const QString title = filterTitle(filter);
        // Set while a turn-off is waiting. It then replaces the usual line under the title, and
        // the trailing control is a button to cancel instead of a switch.
        std::optional<QString> waiting;
        if (const auto& state = m_parts.filters.filters())
            waiting = state->waitingLine(filter, now);
        const QString plainSub = filter == NVFilter::adult
            ? trEn(QStringLiteral("mac.set.adultSub2"), QStringLiteral("Blocks adult sites and uses Cloudflare's family DNS (1.1.1.3)."))
            : nv::tr(QStringLiteral("mac.settings.strictSub"));
        const bool busyHere = m_parts.filters.busy() == filter;
        QWidget* trailing = nullptr;
        if (waiting) {
            auto* keep = compactButton(busyHere ? trEn(QStringLiteral("mac.set.keeping"), QStringLiteral("Keeping…"))
                                                : trEn(QStringLiteral("mac.set.keepItOn"), QStringLiteral("Keep it on")),
                                       nullptr);
            keep->setObjectName(QStringLiteral("nv.set.keep.") + NVFilters::rawValue(filter));
            // Disabled while a request for either filter is under way, whereas the label changes
            // only for this filter's own.
            keep->setEnabled(!m_parts.filters.busy());
            keep->setAccessibleDescription(trEn(QStringLiteral("mac.set.cancelsTurnOff"),
                                                QStringLiteral("Cancels the turn-off. %1$@ stays on."), title));
            connect(keep, &QAbstractButton::clicked, this, [this, filter] { m_parts.filters.change(filter, true); });
            trailing = keep;
        } else {
            // The state is given before toggled is connected, so drawing the switch does not raise
            // a question.
            auto* flip = new NVRowSwitch(title, filterOn(filter));
            flip->setObjectName(QStringLiteral("nv.set.switch.") + NVFilters::rawValue(filter));
            flip->setEnabled(!busyHere);
            connect(flip, &QAbstractButton::toggled, this, [this, filter](bool on) {
                // Nothing is sent yet. With the adult filter off, a flip stores {adult, on}; the
                // rebuild then draws a new switch from filterOn(), which is still off, with the
                // question under it.
                m_question = FilterQuestion{filter, on};
                scheduleRebuild();
            });
            trailing = flip;
        }
        const std::optional<FilterQuestion> asked = question();
        // The adult row has a divider in any case, as the strict row follows. The strict row is
        // the last one and gets a divider only when its question opens below it.
        const bool divider = filter == NVFilter::adult || (asked && asked->filter == NVFilter::strict);
        auto* row = new NVSettingsRow(title, waiting.value_or(plainSub), divider,
                                      filter == NVFilter::adult ? QStringLiteral("lock") : QStringLiteral("network"), trailing);
        row->setObjectName(QStringLiteral("nv.set.filter.") + NVFilters::rawValue(filter));
        rows->addWidget(row);

        if (filter == NVFilter::adult) {
            auto* link = new NVTextLink(trEn(QStringLiteral("mac.set.cloudflarePolicy"), QStringLiteral("Cloudflare's privacy policy")),
                                        NVCloudflare::policy(), NVInk(NV::Role::text2), NV::Typography::callout);
            link->setObjectName(QStringLiteral("nv.set.cloudflarePolicy"));
            auto* holder = new QWidget;
            auto* l = new QVBoxLayout(holder);
            l->setContentsMargins(0, 0, 0, 8);
            l->addWidget(link, 0, Qt::AlignLeft);
            rows->addWidget(holder);
        }
        if (asked && asked->filter == filter) {
            // A copy for the handlers: asked ends with this turn of the loop, and m_question is
            // cleared before the answer is carried out.
            const FilterQuestion q = *asked;
            // A turn-off can be scheduled from version 35 up: with 34 the panel offers only to
            // keep the filter on. The panel's divider is wanted only for the adult filter, since
            // nothing follows the strict one.
            auto* panel = new FilterQuestionPanel(
                filter, q.on, m_parts.installedVersion() > 34, busyHere, filter == NVFilter::adult,
                [this] {
                    m_question.reset();
                    scheduleRebuild();
                },
                [this, q] {
                    // Cleared first, so that any redraw the request sets off no longer finds the
                    // question. The panel itself lives on until the deferred rebuild, as this code
                    // runs inside its button's click.
                    m_question.reset();
                    if (q.on)
                        turnOn(q.filter);
                    else
                        m_parts.filters.change(q.filter, false);
                    scheduleRebuild();
                });
            rows->addWidget(panel);
        }
    }

    // Shown now rather than at the layout's next pass, so focus can go to them.
    for (int i = 0; i < rows->count(); ++i)
        if (QWidget* w = rows->itemAt(i)->widget())
            w->show();

    // Gives the focus back now. Left to the end of the function, the keeper would act after the
    // question below had taken the focus and could pull it away again.
    keeper.reset();
    // A question that just opened takes the focus, so Escape and Tab work in it.
    if (QWidget* open = panel(); open && focusName.startsWith(QLatin1String("nv.set.switch."))) {
        // The button looked up is the one that leaves the filter as it is, so a stray Return or
        // Space does not send the request.
        if (auto* go = open->findChild<NVButton*>(QStringLiteral("nv.set.filterQuestion.keep")))
            go->setFocus(Qt::TabFocusReason);
    }
}

// Carries out the fix a problem row offers. Opening the update sheet needs the open function from
// the parts; without it that fix does nothing.
void ProtectionSection::runFix(ProtectionRows::Fix fix)
{
    switch (fix) {
    case ProtectionRows::Fix::none: break;
    case ProtectionRows::Fix::trustCert: m_parts.actions.trustCert(); break;
    case ProtectionRows::Fix::openLoginItems: break; // this desktop never holds the entry back
    case ProtectionRows::Fix::turnOnLogin:
        // The permissions are optional in the parts; without them the shorter call is used.
        if (m_parts.permissions)
            m_parts.actions.turnOnLogin(m_parts.state, *m_parts.permissions);
        else
            m_parts.actions.turnOnLogin(m_parts.state);
        break;
    case ProtectionRows::Fix::update:
        if (m_parts.open)
            m_parts.open(SettingsSheet::of(SettingsSheet::Kind::update));
        break;
    }
}

// Asks the desk to turn the filter on and hands it a fallback that goes through an engine update.
// An update sets both filters, so the other one's present state is worked out first: turning on
// strict while the report says familyDNS is on gives adult true and strict true. Without a report
// the preferences decide.
void ProtectionSection::turnOn(NVFilter filter)
{
    const auto& health = m_parts.state.health();
    const bool adult = filter == NVFilter::adult
        || (health ? health->familyDNS : SettingsActions::chosenContentFilter(prefs()));
    const bool strict = filter == NVFilter::strict
        || (health ? health->strict : SettingsActions::chosenStrictNetwork(prefs()));
    // The fallback may run after the page is gone, so it holds a guarded pointer and takes adult
    // and strict as copies.
    QPointer<ProtectionSection> self(this);
    m_parts.filters.turnOn(filter, [self, adult, strict] {
        // An engine that cannot switch filters by a command gets them with an engine update.
        if (!self)
            return;
        InstallFlow& flow = self->m_parts.flow;
        // An update already running is not started again, but the sheet opens in both cases and
        // shows it.
        if (!flow.running())
            flow.run(InstallFlow::Mode::update, adult, strict, SettingsActions::chosenDailyLimit(self->prefs()),
                     std::nullopt, false);
        if (self->m_parts.open)
            self->m_parts.open(SettingsSheet::of(SettingsSheet::Kind::update));
    });
}

NVRowSwitch* ProtectionSection::filterSwitch(NVFilter filter) const
{
    return findChild<NVRowSwitch*>(QStringLiteral("nv.set.switch.") + NVFilters::rawValue(filter));
}

NVButton* ProtectionSection::keepButton(NVFilter filter) const
{
    return findChild<NVButton*>(QStringLiteral("nv.set.keep.") + NVFilters::rawValue(filter));
}

// Returns the panel now on screen, or null. Old panels waiting for deletion are still children but
// hidden. A new one also counts as hidden until it has been shown, so within rebuild() this works
// only after the loop that shows the rows.
QWidget* ProtectionSection::panel() const
{
    for (auto* p : findChildren<FilterQuestionPanel*>())
        if (!p->isHidden())
            return p;
    return nullptr;
}

} // namespace nv
