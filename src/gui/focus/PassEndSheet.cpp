/*
 * Draws the pass-end dialog from a model and draws it again when the desk or the guard state
 * signals a change. The constructor builds the frame once; redraw() makes a fresh model and
 * refills the frame's column if it differs from the one on screen. The stop button, the close
 * button and Return all meet in close(), which calls the callback given at construction. The desk,
 * router and state are held by reference, so they must outlive the sheet.
 */
#include "gui/focus/PassEndSheet.h"

#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusSheetFrame.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace nv {

PassEndSheet::PassEndSheet(V3PassEndView view, FocusDesk& desk, FocusRouter& router, const GuardState& state,
                           std::function<void()> onClose, QWidget* parent)
    : QDialog(parent), m_view(std::move(view)), m_desk(desk), m_router(router), m_state(state),
      m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("nv.pass.end"));
    nvRoot(this);
    auto* outer = nvVStack(0, {}, this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_frame = new FocusSheetFrame(kWidth, this);
    outer->addWidget(m_frame);
    connect(&m_desk, &FocusDesk::changed, this, &PassEndSheet::redraw);
    connect(&m_state, &GuardState::changed, this, &PassEndSheet::redraw);
    redraw();
}

// Hides QWidget::close() inside the class. It leaves the window itself to the callback, and with
// an empty callback nothing happens.
void PassEndSheet::close()
{
    if (m_onClose)
        m_onClose();
}

namespace {

// The type is checked before the cast, because eventFilter() hands in events of other kinds too.
// Return with Shift or Ctrl held does not count.
bool isReturn(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

} // namespace

// Return stops, whichever button holds the focus (Space presses the focused
// one); Escape closes as the dialog does.
void PassEndSheet::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(event)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PassEndSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the buy button, so Return there closes the sheet. Without
    // a buy button m_buy is null and matches no watched object.
    if (watched == m_buy && isReturn(event)) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PassEndSheet::redraw()
{
    const V3Words w{v3Lang(this)};
    std::optional<PassEndModel> model;
    // A Focus Lock that runs sells no other pass until it ends.
    V3PassEndView view = m_view;
    // The reason is set on the copy, so m_view keeps its own for the redraws after the lock. A
    // lock until 18:00 counts at 17:59 but no longer at 18:00 exactly.
    if (const auto& lock = m_state.focusUntil(); lock && *lock > Clock::now())
        view.hiddenReason = QStringLiteral("focus_locked");
    if (m_desk.pricing())
        model = PassEndModel::make(view, *m_desk.pricing(), m_desk.limits(), QTimeZone::systemTimeZone(), w);
    // An equal model leaves the widgets as they are. m_drawn lets the first call through: without
    // a price list both models are empty and so equal, and the sheet would stay blank.
    if (m_drawn && model == m_model)
        return;
    m_drawn = true;
    m_model = model;
    // A button that this drawing does not make must read as null in the accessors and the event
    // filter.
    m_stop = m_buy = m_close = nullptr;
    QVBoxLayout* column = m_frame->renew();
    column->setAlignment(Qt::AlignHCenter);
    QWidget* body = m_frame->body();
    // Runs on both ways out of the function and reads the pointers only then: the stop button if
    // there is one, else the close button.
    const auto settled = qScopeGuard([this] { m_frame->settle(m_stop ? m_stop : m_close); });

    if (!m_model) {
        // Nothing to tell yet; the person can still leave.
        m_close = new V3Button(w.t(QStringLiteral("common.close")), V3ButtonKind::ghost, true, false, body);
        m_close->setObjectName(QStringLiteral("nv.pass.end.close"));
        connect(m_close, &QAbstractButton::clicked, this, &PassEndSheet::close);
        column->addWidget(m_close);
        setWindowTitle(w.t(QStringLiteral("pass.endTitle")));
        return;
    }
    const PassEndModel& m = *m_model;
    setWindowTitle(m.title);
    setAccessibleName(m.title);
    nvAdd(column, new V3Art(QStringLiteral("prop_11_alarm_clock"), 84, body), Qt::AlignHCenter);
    const auto centred = [&](const QString& text, const QuobiTextStyle& style, std::optional<QuobiColors::Field> ink) {
        return m_frame->addCentred(text, style, ink);
    };
    FocusText* title = centred(m.title, QuobiTokens::Typography::sheetTitle, std::nullopt);
    title->setObjectName(QStringLiteral("nv.pass.end.title"));
    NVAccessible::markHeading(title);
    centred(m.count, QuobiTokens::Typography::doorTitle, &QuobiColors::ink2)->setObjectName(QStringLiteral("nv.pass.end.count"));
    centred(m.text, QuobiTokens::Typography::small, &QuobiColors::ink2)->setObjectName(QStringLiteral("nv.pass.end.text"));
    m_stop = new V3Button(m.stopTitle, V3ButtonKind::green, true, false, body);
    m_stop->setObjectName(QStringLiteral("nv.pass.end.stop"));
    connect(m_stop, &QAbstractButton::clicked, this, &PassEndSheet::close);
    column->addWidget(m_stop);
    if (m.buyAnotherTitle) {
        m_buy = new V3Button(*m.buyAnotherTitle, V3ButtonKind::ghost, true, false, body);
        m_buy->setObjectName(QStringLiteral("nv.pass.end.buyAnother"));
        connect(m_buy, &QAbstractButton::clicked, this, [this] { m_router.setSheet(FocusSheet::passSheet()); });
        m_buy->installEventFilter(this);
        column->addWidget(m_buy);
    }
}

} // namespace nv
