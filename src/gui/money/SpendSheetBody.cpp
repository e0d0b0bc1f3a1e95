#include "gui/money/SpendSheetBody.h"

#include "core/display/NVLineText.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/TargetName.h"
#include "core/wallet/MoneyStore.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Art.h"
#include "core/kit/NVWaitStep.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiSheetFrame.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3NoticeArt.h"
#include "gui/money/NVSpendNotice.h"
#include "gui/money/SpendOptionTile.h"

#include <QGridLayout>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

constexpr qreal kMascotWidth = 84, kMascotHeight = 56, kTile = 46;

NVRunsText* sheetWords(const QString& text, const QuobiTextStyle& style, const Color& color, QWidget* parent)
{
    auto* t = new NVRunsText(text, parent);
    t->setQuobiStyle(style);
    t->setColor(color);
    return t;
}

QuobiTextStyle heavySmall()
{
    QuobiTextStyle style = T::small;
    style.weight = 800;
    return style;
}

// Flow operations run after the press has returned.
void later(QObject* context, std::function<void()> work)
{
    QTimer::singleShot(0, context, std::move(work));
}

// A picture cut to a frame from its top (the mascot peeking over the edge).
class Peek : public QWidget {
public:
    Peek(const QString& name, qreal width, qreal height, QWidget* parent) : QWidget(parent), m_art(name, width, this)
    {
        setFixedSize(int(width), int(height));
        m_art.move(0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

private:
    V3Art m_art;
};

} // namespace

SpendSheetBody::SpendSheetBody(SpendFlow& flow, qreal noticeHeightLimit, std::function<void()> close,
                               std::function<void()> done, QWidget* parent)
    : QWidget(parent), m_flow(flow), m_limit(noticeHeightLimit), m_close(std::move(close)), m_done(std::move(done))
{
    setFixedWidth(int(kWidth));
    m_layout = nvVStack(0, {}, this);
    connect(&m_flow, &SpendFlow::changed, this, &SpendSheetBody::refresh);
    refresh();
}

qreal SpendSheetBody::noticeRoom(qreal noticeHeightLimit)
{
    return std::max<qreal>(noticeHeightLimit - 120, 320);
}

void SpendSheetBody::setNoticeHeightLimit(qreal limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    if (m_notice)
        m_notice->setRoom(noticeRoom(limit));
}

void SpendSheetBody::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

void SpendSheetBody::show(QWidget* view)
{
    delete m_view;
    m_view = view;
    m_layout->addWidget(view);
    updateGeometry();
    if (QWidget* top = window(); top && top != this)
        top->adjustSize();
}

void SpendSheetBody::refresh()
{
    const SpendFlow::Phase phase = m_flow.phase();
    using K = SpendFlow::Phase::Kind;
    if (phase.kind == K::notice) {
        if (!m_flow.notice()) {
            m_shownPhase = phase;
            show(new QWidget(this)); // nothing to show but the ground
            return;
        }
        if (m_notice && m_shownPhase.kind == K::notice) {
            m_notice->setModel(*m_flow.notice());
            m_notice->setPhase(m_flow.noticePhase());
            const bool spent = std::holds_alternative<NVNoticePhase::Spent>(m_flow.noticePhase().value);
            if (spent != m_artSpent && m_art) {
                V3NoticeArt* art = noticeArt(spent, m_view);
                delete static_cast<QBoxLayout*>(m_view->layout())->replaceWidget(m_art, art);
                delete m_art;
                m_art = art;
                m_artSpent = spent;
            }
            return;
        }
        m_shownPhase = phase;
        show(noticeView());
        return;
    }
    // The picker redraws for a new choice; every other view only for a new phase.
    if (phase == m_shownPhase && m_view && (phase.kind != K::pick || m_flow.chosen() == m_shownChosen))
        return;
    m_shownPhase = phase;
    m_shownChosen = m_flow.chosen();
    switch (phase.kind) {
    case K::pick: show(pick()); break;
    case K::asking: show(working()); break;
    case K::paying:
        show(message(nv::tr(QStringLiteral("spend.payPageWait")), nv::tr(QStringLiteral("common.done")), m_close, true));
        break;
    case K::settled: show(message(phase.text, nv::tr(QStringLiteral("common.done")), m_close, false)); break;
    case K::failed: show(failed(phase.text, phase.askAgain)); break;
    case K::notice: break;
    }
}

QWidget* SpendSheetBody::notNow(QWidget* parent)
{
    auto* button = new QuobiButton(nv::tr(QStringLiteral("common.notNow")), {QuobiButtonKind::ghost, false, true}, parent);
    connect(button, &QAbstractButton::clicked, this, [this] { m_close(); });
    return button;
}

QWidget* SpendSheetBody::pick()
{
    const QString language = NVLanguage::current();
    const SpendContext context = m_flow.context();
    const std::optional<MoneyError> error = m_flow.store() ? m_flow.store()->error() : std::nullopt;
    const SpendPickData data = SpendPickData::make(m_flow.target(), TargetName::of(m_flow.target()), context.wallet,
                                                   context.pricing, error, language);
    const QString how = SpendPickData::how(m_flow.chosen(), m_flow.context().wallet, language);
    const QuobiColors& c = NVViewEnv::of(this).quobiColors;

    auto* frame = new QuobiSheetFrame(QuobiWorld::free, kWidth, this);
    QVBoxLayout* column = frame->content();

    auto* header = new QWidget(frame);
    auto* row = nvHStack(12, {}, header);
    if (const auto tile = NVAppTile::name(m_flow.target()))
        row->addWidget(new V3Art(*tile, kTile, header), 0, Qt::AlignVCenter);
    auto* names = new QWidget(header);
    auto* namesColumn = nvVStack(2, {}, names);
    auto* heading = sheetWords(data.heading, T::sheetTitle, c.ink, names);
    heading->setHeading(true);
    namesColumn->addWidget(heading);
    namesColumn->addWidget(sheetWords(data.have, T::subtitle, c.ink2, names));
    row->addWidget(names, 1, Qt::AlignVCenter);
    row->addWidget(new Peek(QStringLiteral("quobi_23_peeking_over_edge"), kMascotWidth, kMascotHeight, header), 0,
                   Qt::AlignTop);
    column->addWidget(header);

    if (data.options.isEmpty())
        column->addWidget(
            sheetWords(data.floorNote.value_or(nv::tr(QStringLiteral("spend.webWalletOnly"))), T::row, c.ink, frame));

    auto* grid = new QWidget(frame);
    auto* tiles = new QGridLayout(grid);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setHorizontalSpacing(12);
    tiles->setVerticalSpacing(12);
    for (qsizetype i = 0; i < data.options.size(); ++i)
        tiles->addWidget(option(data.options[i]), int(i / 2), int(i % 2));
    if (!data.options.isEmpty())
        column->addWidget(grid);
    else
        delete grid;

    column->addWidget(sheetWords(how, T::small, c.ink2, frame));
    if (!data.options.isEmpty() && data.floorNote) {
        column->addWidget(sheetWords(*data.floorNote, heavySmall(), c.ink, frame));
    }
    if (data.limitNote) {
        column->addWidget(sheetWords(*data.limitNote, heavySmall(), c.badInk, frame));
    }

    auto* buttons = new QWidget(frame);
    auto* pair = nvHStack(12, {}, buttons);
    pair->addWidget(notNow(buttons), 1);
    const std::optional<SpendOptionData> chosen = m_flow.chosen();
    auto* go = new QuobiButton(chosen ? nv::tr(QStringLiteral("pass.continue"), chosen->price)
                                      : nv::tr(QStringLiteral("common.continue")),
                               {QuobiButtonKind::gold, false, true}, buttons);
    go->setObjectName(QStringLiteral("nv.spend.continue"));
    go->setEnabled(chosen && chosen->enabled);
    connect(go, &QAbstractButton::clicked, this, [this] { later(&m_flow, [flow = &m_flow] { flow->ask(); }); });
    pair->addWidget(go, 1);
    column->addWidget(buttons);
    return frame;
}

QWidget* SpendSheetBody::option(const SpendOptionData& o)
{
    const bool selected = m_flow.chosen() && m_flow.chosen()->item == o.item;
    auto* tile = new SpendOptionTile(o, selected, this);
    connect(tile, &QAbstractButton::clicked, this, [this, o] {
        if (o.enabled && m_flow.phase().kind == SpendFlow::Phase::Kind::pick)
            m_flow.setChosen(o);
    });
    return tile;
}

QWidget* SpendSheetBody::working()
{
    auto* frame = new QuobiSheetFrame(QuobiWorld::free, kWidth, this);
    QuobiWait::Options wait;
    wait.compact = true;
    wait.language = NVLanguage::current();
    if (NVWaitSteps::mayRetry(NVWaitStep::notice))
        wait.onRetry = [this] { later(&m_flow, [flow = &m_flow] { flow->askOnceMore(); }); };
    frame->content()->addWidget(new QuobiWait(nv::tr(QStringLiteral("spend.x.asking")), wait, frame));
    frame->content()->addWidget(notNow(frame));
    return frame;
}

QWidget* SpendSheetBody::failed(const QString& text, bool askAgain)
{
    const QuobiColors& c = NVViewEnv::of(this).quobiColors;
    auto* frame = new QuobiSheetFrame(QuobiWorld::free, kWidth, this);
    frame->content()->addWidget(sheetWords(text, T::row, c.ink, frame));
    auto* buttons = new QWidget(frame);
    auto* pair = nvHStack(12, {}, buttons);
    pair->addWidget(notNow(buttons), 1);
    if (askAgain) {
        auto* again =
            new QuobiButton(nv::tr(QStringLiteral("spend.x.askAgain")), {QuobiButtonKind::gold, false, true}, buttons);
        connect(again, &QAbstractButton::clicked, this,
                [this] { later(&m_flow, [flow = &m_flow] { flow->askAgain(); }); });
        pair->addWidget(again, 1);
    }
    frame->content()->addWidget(buttons);
    return frame;
}

QWidget* SpendSheetBody::message(const QString& text, const QString& button, std::function<void()> action,
                                 bool waitsForPay)
{
    const QuobiColors& c = NVViewEnv::of(this).quobiColors;
    auto* frame = new QuobiSheetFrame(QuobiWorld::free, kWidth, this);
    frame->content()->addWidget(sheetWords(text, T::row, c.ink, frame));
    if (waitsForPay) {
        QuobiWait::Options wait;
        wait.compact = true;
        wait.language = NVLanguage::current();
        if (NVWaitSteps::mayRetry(NVWaitStep::payConfirm))
            wait.onRetry = [store = QPointer<MoneyStore>(m_flow.store())] {
                if (store)
                    store->load(true);
            };
        frame->content()->addWidget(new QuobiWait(NVWaitSteps::line(NVWaitStep::payConfirm), wait, frame));
    }
    auto* close = new QuobiButton(button, {QuobiButtonKind::ghost, false, true}, frame);
    connect(close, &QAbstractButton::clicked, this, [action] { action(); });
    frame->content()->addWidget(close);
    return frame;
}

V3NoticeArt* SpendSheetBody::noticeArt(bool spent, QWidget* parent)
{
    return spent ? new V3NoticeArt(QStringLiteral("bg_03_trapped_room_night"), QStringLiteral("quobi_15_in_cage_hypnotised"),
                                   kArtHeight, parent)
                 : new V3NoticeArt(QStringLiteral("bg_05_forest_edge"), QStringLiteral("quobi_20_worried_thinking"),
                                   kArtHeight, parent);
}

QWidget* SpendSheetBody::noticeView()
{
    auto* box = new QWidget(this);
    auto* column = nvVStack(0, {}, box);
    m_artSpent = std::holds_alternative<NVNoticePhase::Spent>(m_flow.noticePhase().value);
    m_art = noticeArt(m_artSpent, box);
    column->addWidget(m_art);
    NVSpendNotice::Options options;
    options.room = noticeRoom(m_limit);
    options.clock = m_flow.clock();
    m_notice = new NVSpendNotice(
        *m_flow.notice(), m_flow.noticePhase(),
        NVSpendNotice::Actions{
            [this] { m_close(); },
            [this] { later(&m_flow, [flow = &m_flow] { flow->yes(); }); },
            [this] { later(&m_flow, [flow = &m_flow] { flow->askAgain(); }); },
            [this] { m_done(); },
        },
        options, box);
    // Its natural height at the sheet's width, followed as it changes form.
    m_notice->setFixedWidth(int(kWidth));
    m_notice->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addWidget(m_notice);
    return box;
}

} // namespace nv
