#include "gui/focus/DeepBreakSheet.h"

#include "core/focus/DeepDevices.h"
#include "core/focus/DeepStakeModel.h"
#include "core/focus/FocusDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Money.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/V3NoticeView.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3NoticeArt.h"
#include "gui/kit/V3Theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProgressBar>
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
    QObject::connect(raw, &V3SpendFlow::changed, raw, [raw] {
        const Step step = raw->phase().step;
        if (step == Step::spending || step == Step::payPageOpen)
            return;
        // Let go once the flow has finished telling of this change.
        QTimer::singleShot(0, QCoreApplication::instance(), [raw] {
            followed().removeIf([raw](const std::shared_ptr<V3SpendFlow>& f) {
                return f.get() == raw && f->phase().step != Step::spending && f->phase().step != Step::payPageOpen;
            });
        });
    });
}

} // namespace

DeepBreakSheet::DeepBreakSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, GuardState& guard,
                               std::function<void()> onClose, QWidget* parent)
    : QDialog(parent), m_flow(std::move(flow)), m_desk(desk), m_guard(guard), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("nv.deep.breakSheet"));
    setWindowTitle(V3Words{v3Lang(this)}.t(QStringLiteral("focus.mode.deep")));
    setFixedWidth(kWidth);
    auto* column = nvVStack(0, {}, this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_art = new V3NoticeArt(QStringLiteral("bg_13_home_branch_night"), QStringLiteral("quobi_24_sleepy"), kArtHeight, this);
    m_art->setFixedWidth(kWidth);
    column->addWidget(m_art);
    auto* body = new QWidget(this);
    body->setFixedWidth(kWidth);
    m_body = nvVStack(0, {}, body);
    column->addWidget(body);
    connect(m_flow.get(), &V3SpendFlow::changed, this, &DeepBreakSheet::redraw);
    connect(&m_desk, &FocusDesk::changed, this, &DeepBreakSheet::redraw);
    redraw();
}

std::function<void(const std::optional<QString>&)> DeepBreakSheet::finisher(const std::shared_ptr<V3SpendFlow>& flow,
                                                                            FocusDesk& desk, const QString& lang,
                                                                            std::function<void()> onClose)
{
    // Runs after the sheet may have gone: it holds nothing of the sheet.
    return [flow = QPointer<V3SpendFlow>(flow.get()), desk = QPointer<FocusDesk>(&desk), lang,
            onClose = std::move(onClose)](const std::optional<QString>& via) {
        QString price;
        if (flow && desk && flow->intent() && desk->pricing())
            price = V3Money::text(flow->intent()->priceMinor(), desk->pricing()->group, lang, false);
        if (desk) {
            desk->clearPayFailed();
            if (flow && flow->kind().isBreak())
                desk->markToasted(flow->kind().deepID);
        }
        const QString key = via == QStringLiteral("exact") ? QStringLiteral("toast.deepPaid")
                                                           : QStringLiteral("toast.deepSpent");
        NVToast toast;
        toast.glyph = NVStateGlyphKind::check;
        toast.text = V3Words{lang}.t(key, {QuobiStrings::Arg::text(price)});
        NVToastCenter::shared().show(toast);
        if (onClose)
            onClose();
    };
}

void DeepBreakSheet::clearFace()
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

void DeepBreakSheet::pay()
{
    follow(m_flow);
    m_flow->confirm(m_desk, finisher(m_flow, m_desk, v3Lang(this), m_onClose));
}

void DeepBreakSheet::redraw()
{
    const V3Words w{v3Lang(this)};
    const V3SpendFlow::Phase& phase = m_flow->phase();
    const std::optional<V3Intent> intent = m_flow->intent();
    const bool cardReady = intent && m_desk.pricing() && m_flow->kind().isBreak();
    Face face = Face::waiting;
    if (phase.step == Step::done)
        face = Face::done;
    else if (phase.step != Step::asking && cardReady)
        face = Face::card;
    else if (phase.step == Step::failed)
        face = Face::failure;

    if (face == Face::card) {
        const DeepBreakNoticeModel model(*intent, *m_desk.pricing(), m_flow->kind().sessionEnds,
                                         DeepDevices::hasIphone(m_guard.accountDevices()), QTimeZone::systemTimeZone(),
                                         w);
        V3NoticeView::State state{V3NoticeContent(model), phase,
                                  V3NoticeLock{m_flow->unlockUptime(), m_flow->shownUptime(), m_flow->warningSeconds()}};
        if (m_face == Face::card && m_card) {
            m_card->setState(state);
            return;
        }
        clearFace();
        V3NoticeView::Options options;
        const std::shared_ptr<V3SpendFlow> flow = m_flow;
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
        auto* keep = new V3Button(w.t(QStringLiteral("deep.keepGoing")), V3ButtonKind::green, true, false, m_failure);
        keep->setObjectName(QStringLiteral("keepGoing"));
        keep->setAccessibleName(keep->text());
        connect(keep, &QAbstractButton::clicked, this, [this] { m_onClose(); });
        column->addWidget(text);
        column->addWidget(keep);
        m_body->addWidget(m_failure);
        m_failure->show();
        keep->setFocus(Qt::OtherFocusReason);
    } else if (face == Face::done) {
        if (m_face == face)
            return;
        clearFace();
        m_done = new QWidget(this);
        auto* column = nvVStack(0, {40, 40, 40, 40}, m_done);
        auto* spinner = new QProgressBar(m_done);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setMaximumHeight(6);
        column->addWidget(spinner);
        m_body->addWidget(m_done);
        m_done->show();
        // Closes the moment it is on screen; after finish has closed the sheet this does no harm.
        QTimer::singleShot(0, this, [this] { m_onClose(); });
    } else {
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
    m_face = face;
}

void DeepBreakSheet::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

void DeepBreakSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (!m_flow->intent())
        m_flow->start(m_desk);
}

} // namespace nv
