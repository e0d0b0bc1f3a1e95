/*
 * Builds a one-button alert and, through present(), keeps one at a time on screen. The button
 * accepts and dismiss() rejects; either way the dialog closes and is deleted. The guarded pointer
 * in shown() then becomes null by itself, so the next present() builds a new alert with a new end
 * time.
 */
#include "gui/focus/DeepQuitRefused.h"

#include "core/kit/V3Clock.h"
#include "core/kit/V3Words.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAlerts.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>
#include <QTimeZone>

namespace nv {

namespace {
constexpr qreal kPadding = 24;
constexpr qreal kSpacing = 12;
} // namespace

// The parts are made in this call so that the private constructor can give them to the base class
// and then fill the same widgets in its body.
DeepQuitRefused::DeepQuitRefused(const std::optional<QDateTime>& endsAt, QWidget* parent)
    : DeepQuitRefused(Parts{}, endsAt, parent)
{
}

// A fit sheet, so its title and line take the height they wrap to at every text size.
DeepQuitRefused::DeepQuitRefused(Parts parts, const std::optional<QDateTime>& endsAt, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent)
{
    setObjectName(QStringLiteral("nv.deep.quitRefused"));
    v3Theme(this, QuobiWorld::free);
    const V3Words w{v3Lang(this)};
    const QString title = w.t(QStringLiteral("deep.quit.title"));
    // The text is fixed when the alert is built: the end as a time in the system's zone, or a line
    // without a time when no end is known.
    m_line = endsAt ? w.t(QStringLiteral("deep.quit.until"),
                          {QuobiStrings::Arg::text(V3Clock::hhmm(*endsAt, QTimeZone::systemTimeZone()))})
                    : w.t(QStringLiteral("deep.quit.line"));
    setWindowTitle(title);
    setAccessibleName(title);
    // The title stands below the picture in the body, so the sheet's head is not used.
    parts.head->hide();
    auto* column = nvVStack(kSpacing, {}, parts.body);
    column->addWidget(new V3Art(QStringLiteral("quobi_24_sleepy"), 64, parts.body), 0, Qt::AlignHCenter);
    auto* heading = new FocusText(title, QuobiTokens::Typography::sheetTitle, std::nullopt, true, parts.body);
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* text = new FocusText(m_line, QuobiTokens::Typography::row, &QuobiColors::ink2, true, parts.body);
    text->setObjectName(QStringLiteral("nv.deep.quitLine"));
    text->setAlignment(Qt::AlignHCenter);
    text->setAccessibleName(m_line);
    column->addWidget(text);
    m_ok = new V3Button(w.t(QStringLiteral("deep.quit.ok")), V3ButtonKind::violet, true, false, parts.foot);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    nvVStack(0, {}, parts.foot)->addWidget(m_ok);
    // The only button takes the focus, so the alert can be answered from the keyboard straight
    // away.
    m_ok->setFocus();
}

void DeepQuitRefused::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter(this).fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

// Returned by reference so that present() can store a new alert in it.
QPointer<DeepQuitRefused>& DeepQuitRefused::shown()
{
    static QPointer<DeepQuitRefused> alert;
    return alert;
}

void DeepQuitRefused::present(const std::optional<QDateTime>& endsAt, QWidget* parent)
{
    QPointer<DeepQuitRefused>& alert = shown();
    // An alert already open is brought forward with the words it has; the new endsAt is not
    // applied to it.
    if (alert) {
        alert->raise();
        alert->activateWindow();
        return;
    }
    alert = new DeepQuitRefused(endsAt, parent);
    // Without this a closed alert would live on hidden, the pointer would stay set, and later
    // calls would only raise a window nobody sees.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    NVAlerts::mark(alert);
    // open() returns at once, unlike exec(), so the caller is not held up until the alert is
    // answered.
    alert->open();
}

void DeepQuitRefused::dismiss()
{
    // Does nothing when no alert exists.
    if (QPointer<DeepQuitRefused>& alert = shown())
        alert->reject();
}

} // namespace nv
