/*
 * Draws three cards that share one pattern: the constructor stores its desks, connects the signals
 * that matter and calls rebuild(), and fill() reads the desks afresh to choose each row's text and
 * trailing widget. Nothing is patched in place, so a press travels to a desk and its result comes
 * back as a redraw. The widgets card is the exception, as it listens to no signal. The updates
 * card also remembers which engine values it drew, to ignore unrelated state changes.
 */
#include "gui/settings/AdvancedSections.h"

#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/WeeklyReportDesk.h"
#include "core/base/Prefs.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/EngineInstall.h"
#include "core/install/Updater.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/settingscontent/SettingsContent.h"
#include "core/todaydesks/NVWidgetMoods.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStateTag.h"
#include "gui/settings/SettingsSheet.h"

#include <QLabel>
#include <QPointer>

namespace nv {

namespace {

// Stands where a switch or button would be while there is nothing to press.
QLabel* quietText(const QString& text)
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, false);
    label->setText(text);
    return label;
}

} // namespace

WeeklySection::WeeklySection(GuardState& state, WeeklyReportDesk& desk, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.weekly"), parent), m_state(state), m_desk(desk)
{
    connect(&m_desk, &WeeklyReportDesk::changed, this, &WeeklySection::rebuild);
    // Called from this class and not from the base constructor, where the overrides of title() and
    // fill() could not be reached yet.
    rebuild();
}

QString WeeklySection::title() const
{
    return QuobiLocale::trEn(QStringLiteral("settings.weekly"), QStringLiteral("Weekly report"));
}

void WeeklySection::fill(NVSettingsSection& section)
{
    const auto& email = m_desk.email();
    QWidget* trailing = nullptr;
    if (m_desk.available()) {
        // No e-mail answer yet counts as off. An answer with hasEmail unset does not disable the
        // switch below; just a definite false does, and then only while the report is off.
        const bool on = email && email->enabled;
        auto* toggle = new NVRowSwitch(nv::tr(QStringLiteral("mac.set.weeklyReport")), on);
        toggle->setObjectName(QStringLiteral("nv.settings.weeklySwitch"));
        // Without an address it can still be turned off, never on.
        toggle->setEnabled(!m_desk.saving() && !(email && email->hasEmail == std::optional<bool>(false) && !on));
        // The state may be gone by the time the switch is pressed; the pointer is then null and
        // the press does nothing.
        QPointer<GuardState> state(&m_state);
        // The snapshot is taken at the press, so the desk receives the guard's state of that
        // moment and not the one the card was drawn from.
        connect(toggle, &QAbstractButton::toggled, this, [this, state](bool value) {
            if (state)
                m_desk.set(value, GuardSnapshot::of(*state));
        });
        trailing = toggle;
    } else {
        // A failed load shows its own message; any other kind reads as still asking.
        const auto& load = m_desk.load();
        trailing = quietText(load.kind == WeeklyReportDesk::Load::Kind::failed ? load.text : nv::tr(QStringLiteral("mac.set.asking")));
    }
    section.addRow(new NVSettingsRow(
        nv::tr(QStringLiteral("mac.set.weeklyEmail")),
        SettingsContent::weeklySub(m_desk.sendsAt(), email ? email->hasEmail : std::nullopt, SettingsContent::engineVersion(),
                                   m_state.walletRuns()),
        false, QStringLiteral("chart.bar"), trailing));
}

WidgetsSection::WidgetsSection(std::function<void(const SettingsSheet&)> open, Prefs& prefs, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.widgets"), parent), m_open(std::move(open)), m_prefs(prefs)
{
    // The only build this constructor sets up: a press on the switch below already shows its new
    // value, so no redraw follows it.
    rebuild();
}

QString WidgetsSection::title() const
{
    return QuobiLocale::trEn(QStringLiteral("settings.widgets"), QStringLiteral("Widgets"));
}

void WidgetsSection::fill(NVSettingsSection& section)
{
    auto open = m_open;
    // The ellipsis is added after translation, so the translated words are kept without it.
    const QString see = QuobiLocale::trEn(QStringLiteral("settings.widgets.show"), QStringLiteral("See them")) + QChar(0x2026);
    section.addRow(new NVSettingsRow(
        title(), QuobiLocale::trEn(QStringLiteral("widgets.sub.mac"), QStringLiteral("Quobi lives on your desktop too.")), true,
        QStringLiteral("square.grid.2x2"),
        rowButton(see, QStringLiteral("nv.settings.widgetsPage"), [open] { open(SettingsSheet::of(SettingsSheet::Kind::widgets)); })));
    const QString cheeky = nv::tr(QStringLiteral("mac.set.cheeky"));
    auto* toggle = new NVRowSwitch(cheeky, NVWidgetMoods::cheekyOn(m_prefs));
    toggle->setObjectName(QStringLiteral("nv.settings.cheeky"));
    Prefs* prefs = &m_prefs;
    // The lambda holds the preferences themselves, not the section, and writes each press at once.
    connect(toggle, &QAbstractButton::toggled, this, [prefs](bool on) { prefs->setBool(NVWidgetMoods::kCheekyKey, on); });
    section.addRow(new NVSettingsRow(cheeky, nv::tr(QStringLiteral("mac.set.cheekySub")), false, QStringLiteral("face.smiling"), toggle));
}

UpdatesSection::UpdatesSection(GuardState& state, Updater& updater, BuyingGuardDesk& buying,
                               std::function<void(const SettingsSheet&)> open, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.updates"), parent), m_state(state), m_updater(updater),
      m_buying(buying), m_open(std::move(open))
{
    // One loop can hold all four signals because they share one signature; a signal with other
    // parameters would not fit the list and needs its own connect.
    for (auto signal : {&Updater::availableChanged, &Updater::phaseChanged, &Updater::checkErrorChanged, &Updater::checked})
        connect(&m_updater, signal, this, &UpdatesSection::rebuild);
    connect(&m_buying, &BuyingGuardDesk::changed, this, &UpdatesSection::rebuild);
    // The guard state changes for many reasons that this card does not show. Engine 43, not
    // outdated, gives "43/0"; the card is redrawn when that becomes "44/0" or "43/1", and left
    // alone otherwise.
    connect(&m_state, &GuardState::changed, this, [this] {
        const QString drawn = QString::number(m_state.engineVersion()) + u'/' + QString::number(m_state.engineOutdated());
        if (drawn != m_drawn)
            rebuild();
    });
    rebuild();
}

QString UpdatesSection::title() const
{
    return QuobiLocale::trEn(QStringLiteral("nav.updates"), QStringLiteral("Updates"));
}

void UpdatesSection::fill(NVSettingsSection& section)
{
    // Recorded on every fill, whichever signal caused it, so the comparison in the constructor is
    // with what is on screen. The format must stay the same in both places, or each state change
    // would redraw the card.
    m_drawn = QString::number(m_state.engineVersion()) + u'/' + QString::number(m_state.engineOutdated());
    const QString name = DemoTestBuild::shownName();
    const auto& available = m_updater.available();
    const Updater::Phase& phase = m_updater.phase();
    // Gathers all that the line under the application's name may depend on; appUpdateLine() picks
    // the words. The failure text is passed on only in the failed stage, and the version only when
    // an update is known.
    SettingsContent::UpdateLineInput in;
    if (phase.stage == Updater::Stage::failed)
        in.failure = phase.text;
    in.checkError = m_updater.checkError();
    if (available)
        in.available = available->version;
    in.appVersion = BuildConfig::appVersion();
    in.updatesOffReason = BuildConfig::updatesOffReason();
    in.lastChecked = m_updater.lastChecked();

    Updater* updater = &m_updater;
    QWidget* trailing = nullptr;
    // With no update known the button checks for one, and it is disabled during a check or when
    // the updater is off. A known update offers the install, also after a failure, so that it can
    // be tried again. In the remaining stages a quiet text takes the button's place, so a second
    // install cannot be started from here.
    if (!available) {
        NVButton* check = rowButton(nv::tr(QStringLiteral("mac.set.checkNow")), QStringLiteral("nv.settings.checkNow"),
                                    [updater] { updater->check(true); });
        check->setEnabled(m_updater.enabled() && phase.stage != Updater::Stage::checking);
        trailing = check;
    } else if (phase.stage == Updater::Stage::idle || phase.stage == Updater::Stage::failed) {
        trailing = rowButton(nv::tr(QStringLiteral("mac.set.updateNow")), QStringLiteral("nv.settings.updateNow"),
                             [updater] { updater->install(); });
    } else {
        trailing = quietText(nv::tr(phase.stage == Updater::Stage::checking ? QStringLiteral("mac.set.checking")
                                                                        : QStringLiteral("mac.set.updating")));
    }
    section.addRow(new NVSettingsRow(available ? nv::tr(QStringLiteral("mac.set.appReady"), name, available->version)
                                               : BuildConfig::nameAndVersion(name),
                                     SettingsContent::appUpdateLine(in), true, QStringLiteral("arrow.down.circle"), trailing));

    const bool outdated = m_state.engineOutdated();
    const bool needsOsKey = m_buying.needsOsKey();
    QWidget* engineTrailing = nullptr;
    // Either reason alone brings the button, and both lead to the same sheet. The row's text gets
    // the two flags separately, so it can tell them apart even though the button does not.
    if (outdated || needsOsKey) {
        auto open = m_open;
        engineTrailing = rowButton(nv::tr(QStringLiteral("mac.set.update")), QStringLiteral("nv.settings.engineUpdate"),
                                   [open] { open(SettingsSheet::of(SettingsSheet::Kind::update)); });
    } else {
        // Reached only when the engine is current and no key is needed.
        engineTrailing = new NVStateTag(NVTagState::of(NVTagState::Kind::protected_), nv::tr(QStringLiteral("mac.set.upToDate")));
    }
    section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.engineV"), QString::number(m_state.engineVersion())),
                                     SettingsContent::engineRowSub(outdated, needsOsKey, Engine::bundledEngineVersion()),
                                     false, std::nullopt, engineTrailing));
}

} // namespace nv
