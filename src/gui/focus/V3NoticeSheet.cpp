/*
 * Leads a spend flow through a dialog with one of four faces: waiting, card, failure or done.
 * Every change of the flow or the desk runs redraw, which derives the face from the flow's phase
 * and the available content and builds new widgets only when the face differs. The first showing
 * starts the flow if it has no intent yet. pay puts the flow on a list outside the sheet before
 * confirming, so that the flow can outlive the sheet.
 */
#include "gui/focus/V3NoticeSheet.h"

#include "core/focus/FocusDesk.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/V3NoticeView.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3NoticeArt.h"
#include "gui/kit/V3Theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {

using Step = V3SpendFlow::Phase::Step;

// Flows whose payment is under way, kept past the sheet that started them
// until the payment lands or fails.
QList<std::shared_ptr<V3SpendFlow>>& followed()
{
    static QList<std::shared_ptr<V3SpendFlow>> flows;
    return flows;
}

void follow(const std::shared_ptr<V3SpendFlow>& flow)
{
    if (followed().contains(flow))
        return;
    followed().append(flow);
    V3SpendFlow* raw = flow.get();
    // The lambda holds a bare pointer: a shared one, stored in the flow's own connection, would
    // keep the flow alive for good. With raw as the context, the connection ends with the flow.
    QObject::connect(raw, &V3SpendFlow::changed, raw, [raw] {
        const Step step = raw->phase().step;
        if (step == Step::spending || step == Step::payPageOpen)
            return;
        // Let go once the flow has finished telling of this change.
        QTimer::singleShot(0, QCoreApplication::instance(), [raw] {
            // raw serves only for comparison, as the flow may be gone by now; the phase is read
            // through the list's own pointer. It is read again because a new attempt may have
            // begun in between, and then the flow stays listed.
            followed().removeIf([raw](const std::shared_ptr<V3SpendFlow>& f) {
                return f.get() == raw && f->phase().step != Step::spending && f->phase().step != Step::payPageOpen;
            });
        });
    });
}

} // namespace

V3NoticeSheet::V3NoticeSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, std::function<void()> onClose,
                             Parts parts, QWidget* parent)
    : QDialog(parent), m_flow(std::move(flow)), m_desk(desk), m_onClose(std::move(onClose)), m_parts(std::move(parts))
{
    setFixedWidth(kWidth);
    auto* column = nvVStack(0, {}, this);
    nvRoot(this);
    // Ties the dialog's size to its content, so the height follows each change of face.
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_art = new V3NoticeArt(m_parts.background, m_parts.quobi, kArtHeight, this);
    m_art->setFixedWidth(kWidth);
    column->addWidget(m_art);
    auto* body = new QWidget(this);
    body->setFixedWidth(kWidth);
    m_body = nvVStack(0, {}, body);
    column->addWidget(body);
    connect(m_flow.get(), &V3SpendFlow::changed, this, &V3NoticeSheet::redraw);
    connect(&m_desk, &FocusDesk::changed, this, &V3NoticeSheet::redraw);
    redraw();
}

// Uses deleteLater instead of delete, because a button of the old face may have caused this redraw
// and still be in its handler. Hiding at once keeps the old face from standing beside the new one
// until then.
void V3NoticeSheet::clearFace()
{
    for (QWidget* w : {static_cast<QWidget*>(m_card), static_cast<QWidget*>(m_wait), m_failure.data(), m_done.data()}) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    m_card = nullptr;
    m_wait = nullptr;
    m_failure = nullptr;
    m_done = nullptr;
}

// The flow is listed first, so that it is held and watched before confirm can change its phase.
void V3NoticeSheet::pay()
{
    follow(m_flow);
    m_flow->confirm(m_desk, m_parts.finish(v3Lang(this)));
}

void V3NoticeSheet::redraw()
{
    const V3Words w{v3Lang(this)};
    const V3SpendFlow::Phase& phase = m_flow->phase();
    const std::optional<V3Intent> intent = m_flow->intent();
    const std::optional<V3NoticeContent> content =
        intent && m_desk.pricing() ? m_parts.content(*intent, *m_desk.pricing(), w) : std::nullopt;
    // Content decides as much as the step does: a failed step with content stays on the card,
    // without content it gets the failure face. A done step without content keeps waiting if the
    // parts want a card before the spinner.
    Face face = Face::waiting;
    if (phase.step == Step::done) {
        if (content || !m_parts.spinnerNeedsCard)
            face = Face::done;
    } else if (phase.step != Step::asking && content) {
        face = Face::card;
    } else if (phase.step == Step::failed) {
        face = Face::failure;
    }

    if (face == Face::card) {
        V3NoticeView::State state{*content, phase,
                                  V3NoticeLock{m_flow->unlockUptime(), m_flow->shownUptime(), m_flow->warningSeconds()}};
        // While the card face lasts, the view takes each new state in place instead of being built
        // again.
        if (m_face == Face::card && m_card) {
            m_card->setState(state);
            return;
        }
        clearFace();
        V3NoticeView::Options options;
        const std::shared_ptr<V3SpendFlow> flow = m_flow;
        // The fallback clock owns a share of the flow, so it can still be read after the sheet's
        // own share has gone.
        options.uptime = m_uptime ? m_uptime : std::function<double()>([flow] { return flow->uptimeNow(); });
        m_card = new V3NoticeView(state, {[this] { m_onClose(); }, [this] { pay(); }, [this] { m_flow->start(m_desk); }}, w,
                                  options, this);
        m_card->setFixedWidth(kWidth);
        m_body->addWidget(m_card);
        m_card->show();
    } else if (face == Face::failure) {
        if (m_face == face)
            return;
        clearFace();
        m_failure = new QWidget(this);
        m_failure->setObjectName(QStringLiteral("failure"));
        auto* column = nvVStack(12, {24, 16, 24, 24}, m_failure);
        auto* text = new FocusText(phase.text.isEmpty() ? w.t(QStringLiteral("deep.payFailed")) : phase.text,
                                   QuobiTokens::Typography::row, &QuobiColors::badInk, true, m_failure);
        text->setObjectName(QStringLiteral("failureText"));
        auto* out = new V3Button(w.t(m_parts.failureKey), V3ButtonKind::green, true, false, m_failure);
        out->setObjectName(m_parts.failureName);
        out->setAccessibleName(out->text());
        connect(out, &QAbstractButton::clicked, this, [this] { m_onClose(); });
        column->addWidget(text);
        column->addWidget(out);
        m_body->addWidget(m_failure);
        m_failure->show();
        // The one control of this face takes the focus, once it has been placed and shown.
        out->setFocus(Qt::OtherFocusReason);
    } else if (face == Face::done) {
        if (m_face == face)
            return;
        clearFace();
        m_done = new QWidget(this);
        auto* column = nvVStack(0, {40, 40, 40, 40}, m_done);
        nvAdd(column, new NVSpinner(kDoneSpinner, NVRoleKey::text2, m_done), Qt::AlignHCenter);
        m_body->addWidget(m_done);
        m_done->show();
        // Closes the moment it is on screen; after finish has closed the sheet this does no harm.
        QTimer::singleShot(0, this, [this] { m_onClose(); });
    } else {
        // m_wait is tested as well, since the face value alone does not tell that an indicator has
        // been built.
        if (m_face == face && m_wait)
            return;
        clearFace();
        QuobiWait::Options o;
        o.language = w.lang;
        o.onRetry = [this] { m_flow->start(m_desk); };
        auto* holder = new QWidget(this);
        auto* column = nvVStack(12, {24, 0, 24, 16}, holder);
        m_wait = new QuobiWait(nv::tr(QStringLiteral("spend.x.asking"), inLanguage(w.lang)), o, holder);
        column->addWidget(m_wait);
        m_body->addWidget(holder);
        holder->show();
        // The holder goes with the indicator.
        connect(m_wait, &QObject::destroyed, holder, &QObject::deleteLater);
    }
    // Set last, because the branches above compare with the face that was there before.
    m_face = face;
}

void V3NoticeSheet::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

void V3NoticeSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing may start the flow, and a flow that already has its intent is taken
    // as it stands.
    if (m_shown)
        return;
    m_shown = true;
    if (!m_flow->intent())
        m_flow->start(m_desk);
}

} // namespace nv
