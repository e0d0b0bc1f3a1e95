#include "gui/diagnostics/SelfTestRow.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVStack.h"

#include <QTimer>

namespace nv {

SelfTestRow::SelfTestRow(GuardState& state, ProtectionTestDesk& test, QWidget* parent)
    : QWidget(parent), m_state(state), m_test(test)
{
    m_later = [this](int ms, std::function<void()> work) { QTimer::singleShot(ms, this, std::move(work)); };
    nvVStack(0, {}, this);
    // Its line wraps: the card measures the row for its width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_button = new NVButton(nv::tr(QStringLiteral("mac.selftest.button")),
                            {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, this);
    m_button->setObjectName(QStringLiteral("nv.selftest.run"));
    connect(m_button, &QAbstractButton::clicked, this, [this] { m_test.run(m_state.engineVersion()); });
    connect(&test, &ProtectionTestDesk::changed, this, &SelfTestRow::redraw);
    connect(&state, &GuardState::changed, this, &SelfTestRow::redraw);
    redraw();
}

QString SelfTestRow::line() const
{
    return m_drawn;
}

void SelfTestRow::redraw()
{
    const bool testing = m_test.phase().kind == ProtectionTestDesk::Phase::Kind::running;
    if (testing && !m_testing) {
        // The checks answer within milliseconds: "Testing…" stands long enough to be read.
        m_holding = true;
        m_later(kRunningShownMs, [this] {
            m_holding = false;
            redraw();
        });
    }
    m_testing = testing;
    const bool running = testing || m_holding;
    // Disabled while it runs, the button loses focus; it takes it back at the
    // end, with its ring when the keys had brought it there.
    if (m_button->hasFocus()) {
        m_refocus = true;
        m_refocusByKeys = NVFocusRing::keyboardFocus(m_button);
    }
    m_button->setText(nv::tr(running ? QStringLiteral("mac.selftest.running") : QStringLiteral("mac.selftest.button")));
    m_button->setAccessibleName(m_button->text());
    nvSetEnabledInPlace(m_button, !running && m_state.installed());
    // A poll that changes nothing the row says keeps the row.
    const QString drawn = running ? nv::tr(QStringLiteral("mac.selftest.running")) : m_test.line(QuobiLocale::current());
    if (!m_row.current() || drawn != m_drawn) {
        m_drawn = drawn;
        auto* row = new NVSettingsRow(nv::tr(QStringLiteral("mac.selftest.title")), drawn, true,
                                      QStringLiteral("checkmark.shield"), m_button, this);
        row->setObjectName(QStringLiteral("nv.selftest.row"));
        m_row.show(row);
    }
    // The result is read out each time a run ends, the same as the last one or not.
    if (m_shownRunning && !running)
        NVAnnounce::polite(drawn);
    m_shownRunning = running;
    if (m_refocus && m_button->isEnabled()) {
        m_refocus = false;
        m_button->setFocus(m_refocusByKeys ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
}

} // namespace nv
