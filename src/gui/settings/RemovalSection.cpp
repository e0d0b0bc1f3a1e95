/*
 * Draws the rows for the current phase of a removal request and draws them afresh as that phase
 * moves on. Changes of the guard state, changes of the key desk and a timer all end in follow(),
 * which notices when a request has ended and passes drawnKey() to the base class's rebuildFor().
 * The rows themselves come from fill(), which reads the state anew and wires each button to the
 * actions, a desk or the ask callback. In preview the phase counts as none and the shield as off,
 * whatever the guard state says. The objects referred to in the parts must outlive the section.
 */
#include "gui/settings/RemovalSection.h"

#include "core/base/Clock.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/EngineMasterKey.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/settingsdesks/SettingsActions.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/settings/RemovalKeyField.h"
#include "gui/settings/ShieldOffRow.h"

#include <QLabel>
#include <QTimer>

namespace nv {

namespace {

// The label is made without a parent, so the caller has to hand it to a section or a layout that
// takes it. The margins are rounded to whole pixels.
QLabel* note(const QString& text, const QMarginsF& margins)
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true);
    label->setText(text);
    label->setContentsMargins(margins.toMargins());
    return label;
}

// Goes below zero once the moment has passed: 90,500 ms ahead gives 90.5, and 2,000 ms ago gives
// -2.
double secondsUntil(const QDateTime& at)
{
    return double(Clock::now().msecsTo(at)) / 1000.0;
}

} // namespace

RemovalSection::RemovalSection(Parts parts, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.set.removal"), parent), m_parts(std::move(parts)), m_tick(new QTimer(this))
{
    connect(&m_parts.state, &GuardState::changed, this, &RemovalSection::follow);
    connect(&m_parts.keys, &RemovalKeyDesk::changed, this, &RemovalSection::follow);
    // The minutes left count down while a request runs.
    m_tick->setInterval(30'000);
    connect(m_tick, &QTimer::timeout, this, &RemovalSection::follow);
    m_tick->start();
    // Starts from the phase found now, so the first follow() sees no request ending and leaves the
    // key desk as it is.
    m_wasAsked = !m_parts.preview && m_parts.state.uninstall().kind != UninstallPhase::Kind::none;
    follow();
}

QString RemovalSection::title() const
{
    return QuobiLocale::trEn(QStringLiteral("nav.remove_norvale"), QStringLiteral("Remove Norvale"));
}

// Joins into one string the values that decide what fill() draws. A value that fill() newly
// depends on needs a place here as well, or a change in it leaves this key the same.
QString RemovalSection::drawnKey() const
{
    const GuardState& s = m_parts.state;
    const UninstallPhase phase = m_parts.preview ? UninstallPhase::none() : s.uninstall();
    // Only a successful answer counts, because fill() shows that one itself in the open phase. A
    // failed answer is drawn by the key form, which follows the desk on its own.
    const bool keyOk = m_parts.keys.line() && m_parts.keys.line()->ok;
    // Whole minutes, cut toward zero: 125 seconds left gives 2, and 59 gives 0. The key therefore
    // changes with the minute and not with each tick of the timer.
    const qint64 minutes = phase.kind == UninstallPhase::Kind::none ? 0 : qint64(secondsUntil(phase.at) / 60);
    return QStringList{QString::number(int(phase.kind)), phase.at.toString(Qt::ISODate), QString::number(minutes),
                       QString::number(s.removalShield()), QString::number(m_parts.engineVersion()),
                       QString::number(s.uninstallEarly()), QString::number(keyOk)}
        .join(u'/');
}

// The common end of each signal and of the timer. It compares the request with the one seen last
// time, clears the key desk if the request has gone, and then offers the new key for drawing.
void RemovalSection::follow()
{
    // In preview this is false each time, so a preview cannot see a request end and does not reset
    // the key desk.
    const bool asked = !m_parts.preview && m_parts.state.uninstall().kind != UninstallPhase::Kind::none;
    // A finished, cancelled or lapsed request leaves no key form, typed key or old line.
    const bool ended = m_wasAsked && !asked;
    // Must be stored before the reset below. The reset can call this method again before it
    // returns, and that inner call would still find the old value, see the same ending and reset
    // once more, without end.
    m_wasAsked = asked;
    if (ended)
        m_parts.keys.reset(); // comes back here through the desk's change, now with nothing to end
    rebuildFor(drawnKey());
}

// Stands in for the ask and turn-on buttons' real work in preview: it shows a toast and touches
// neither the guard state nor a desk.
void RemovalSection::preview()
{
    NVToast toast;
    toast.glyph = NVStateGlyphKind::pending;
    toast.lead = nv::tr(QStringLiteral("mc.test.previewToast"));
    (m_parts.toasts ? *m_parts.toasts : NVToastCenter::shared()).show(toast);
}

// Adds the rows for one phase and then the closing note, which follows in all three phases. The
// button handlers capture copies of the callback and pointers to the parts, not this method's
// locals by reference, since they run long after it has returned.
void RemovalSection::fill(NVSettingsSection& section)
{
    GuardState& state = m_parts.state;
    const bool preview = m_parts.preview;
    const UninstallPhase phase = preview ? UninstallPhase::none() : state.uninstall();
    const qint64 version = m_parts.engineVersion();
    // With preview forcing this to false, the first row takes the no-wait wording and the turn-on
    // row below is drawn, its button giving only the toast.
    const bool shield = !preview && state.removalShield();
    SettingsActions* actions = &m_parts.actions;
    GuardState* guard = &state;
    auto ask = m_parts.ask;

    switch (phase.kind) {
    case UninstallPhase::Kind::none: {
        section.addRow(new NVSettingsRow(
            nv::tr(QStringLiteral("mac.set.removeFromMac")),
            nv::tr(shield ? QStringLiteral("mac.set.removeFromMacSub") : QStringLiteral("mac.set.removeNoWaitSub")), shield,
            std::nullopt,
            rowButton(nv::tr(QStringLiteral("mac.set.askRemove")), QStringLiteral("nv.set.askRemove"), [this, preview, ask] {
                if (preview)
                    this->preview();
                else
                    ask(Engine::UninstallAction::request);
            })));
        // With the shield on, the higher version is tested first, as 56 also passes the test for
        // 54. Version 56 gets the turn-off row, 54 and 55 get the plain line, and 53 gets neither.
        if (!shield) {
            RemovalShieldDesk* on = &m_parts.on;
            NVButton* turnOn = rowButton(nv::tr(QStringLiteral("mac.shield.on")), QStringLiteral("nv.set.shieldOn"),
                                         [this, preview, on, guard] {
                                             if (preview)
                                                 this->preview();
                                             else
                                                 on->turnOn(*guard);
                                         });
            // This local name hides the member follow(), so the call below sets the button only.
            // The button is the connection's context, so the connection goes with it and repeated
            // drawing does not pile up handlers on the desk.
            const auto follow = [turnOn, on] { turnOn->setEnabled(!on->busy()); };
            connect(on, &RemovalShieldDesk::changed, turnOn, follow);
            follow();
            section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.shield.title")),
                                             nv::tr(QStringLiteral("mac.shield.line")), false, std::nullopt, turnOn));
        } else if (version >= kShieldOffRow) {
            section.addRow(new ShieldOffRow(state, m_parts.off));
        } else if (version >= kShieldLine) {
            section.addRow(note(nv::tr(QStringLiteral("mac.shield.isOn")), {0, 8, 0, 8}));
        }
        break;
    }
    // The clock time, the day and the time left all come from the same phase.at; only the time
    // left ages, which is why the minutes are part of drawnKey().
    case UninstallPhase::Kind::waiting:
        section.addRow(new NVSettingsRow(
            nv::tr(QStringLiteral("mac.set.removalAsked")),
            nv::tr(QStringLiteral("mac.set.removalAskedSub"), NVFormat::hhmm(phase.at), NVFormat::weekdayShortDayMonth(phase.at),
                   NVFormat::duration(secondsUntil(phase.at))),
            false, std::nullopt,
            rowButton(nv::tr(QStringLiteral("mac.set.cancelRemoval")), QStringLiteral("nv.set.cancelRemoval"),
                      [actions, guard] { actions->uninstall(Engine::UninstallAction::cancel, *guard); })));
        // Older engines get the waiting row without the key form. The form is a new widget on each
        // drawing and takes its content back from the key desk.
        if (version >= Engine::kMasterKeyEngine)
            section.addRow(new RemovalKeyField(state, m_parts.keys));
        break;
    case UninstallPhase::Kind::open: {
        auto* block = new QWidget;
        block->setObjectName(QStringLiteral("nv.set.removalOpen"));
        auto* column = nvVStack(12, {0, 0, 0, 12}, block);
        QString sub = nv::tr(QStringLiteral("mac.set.readyRemoveSub"), NVFormat::hhmm(phase.at),
                             NVFormat::duration(secondsUntil(phase.at)));
        if (state.uninstallEarly())
            sub += QStringLiteral(" Opened early with a support key.");
        column->addWidget(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.readyRemove")), sub));
        // The answer is still there because going from waiting to open does not end the request,
        // so follow() has not reset the key desk.
        if (const auto& line = m_parts.keys.line(); line && line->ok)
            column->addWidget(note(line->text, {}));
        auto* buttons = new QWidget(block);
        auto* grid = new NVEqualColumns(2, 420, 12, 1, buttons);
        const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true};
        auto* keep = new NVButton(nv::tr(QStringLiteral("mac.set.keepNorvale")), style, buttons);
        keep->setObjectName(QStringLiteral("nv.set.keepNorvale"));
        // Keeping the program is the same cancel action as in the waiting phase and goes straight
        // to the actions. Removing goes through the ask callback instead, with confirm where the
        // first request used request.
        connect(keep, &QAbstractButton::clicked, this,
                [actions, guard] { actions->uninstall(Engine::UninstallAction::cancel, *guard); });
        auto* now = new NVButton(nv::tr(QStringLiteral("mac.set.removeNowDots")), style, buttons);
        now->setObjectName(QStringLiteral("nv.set.removeNow"));
        connect(now, &QAbstractButton::clicked, this, [ask] { ask(Engine::UninstallAction::confirm); });
        grid->addWidget(keep);
        grid->addWidget(now);
        column->addWidget(buttons);
        section.addRow(block);
        break;
    }
    }
    section.addRow(note(nv::tr(QStringLiteral("mac.remove.trashNote")), {0, 8, 0, 0}));
}

} // namespace nv
