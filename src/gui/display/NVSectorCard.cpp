/*
 * Shows one area's state as a card and keeps its times current. Inputs enter through the
 * constructor or setInputs, which call build to remake the child widgets; build then starts the
 * timer and calls retext. Each tick, or a change of view settings, calls retext alone, which asks
 * the const text methods for their values at the present moment and writes them into the widgets
 * that exist. The kind of state, and so the set of widgets, stays the same between builds: when a
 * countdown reaches zero, the card waits for new inputs.
 */
#include "gui/display/NVSectorCard.h"

#include "core/base/Clock.h"
#include "core/display/NVSeconds.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiTokens.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVDoorPair.h"
#include "gui/display/NVWalletSlotView.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/NVSurface.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {

using Key = NVSector::Key;
using SectorKind = NVSector::State::Kind;
namespace T = QuobiTokens::Typography;

constexpr qreal kSectorCardRadius = 22;
constexpr qreal kBarHeight = 12;

// Minutes and two-digit seconds as the minutes-and-seconds phrases read them.
struct MinSec {
    QString minutes, seconds;
};
// Rounds up, so a countdown reads zero only when nothing is left: 61.2 seconds becomes 62 and
// gives "1" and "02". NaN, infinite, negative and zero input give "0" and "00", as does a value
// that NVSeconds::whole yields nothing for.
MinSec mmss(double seconds)
{
    const double up = std::isfinite(seconds) ? std::ceil(seconds) : 0;
    const qint64 t = up < 1 ? 0 : NVSeconds::whole(up).value_or(0);
    return {QString::number(t / 60), QString::asprintf("%02lld", static_cast<long long>(t % 60))};
}

QString clockText(const std::optional<QDateTime>& t)
{
    return t ? NVFormat::hhmm(*t) : QString();
}

// The area's picture, filling a rounded square; a missing picture leaves its place empty.
class SectorTile : public QWidget {
public:
    SectorTile(Key key, QWidget* parent) : QWidget(parent), m_key(key)
    {
        setFixedSize(int(QuobiTokens::Size::appTile), int(QuobiTokens::Size::appTile));
        const QString name = NVAppTile::name(NVSector::rawValue(key)).value_or(QStringLiteral("card_04_short_video"));
        m_image = QuobiImages::image(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_image || m_image->isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setClipPath(NVShapes::continuousRect(rect(), 13));
        // The picture is scaled to cover the tile and centred, and the clip path set above cuts
        // the overflow. At 1.25 a square picture shows only its middle 80 percent in each
        // direction.
        const qreal scale = m_key == Key::vert ? 1.0 : 1.25;
        const QSizeF drawn = QSizeF(m_image->size()).scaled(QSizeF(size()) * scale, Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(QPointF(width() / 2.0 - drawn.width() / 2, height() / 2.0 - drawn.height() / 2), drawn),
                    *m_image);
    }

private:
    Key m_key;
    std::optional<QImage> m_image;
};

class Bar : public QWidget {
public:
    Bar(QColor fill, QWidget* parent) : QWidget(parent), m_fill(fill)
    {
        setFixedHeight(int(kBarHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Expects 0 to 1, as barFraction returns; painting skips the fill at zero or less and stops at
    // the full width.
    void setFraction(double f)
    {
        m_fraction = f;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(0, 0, width(), kBarHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(env.resolve(env.quobiColors.track));
        p.drawPath(NVShapes::capsule(r));
        // On a bar 200 wide, a fraction of 0.01 asks for 2 but gets 12, the bar's height, and 0.5
        // gets 100. Zero must skip the fill, or that minimum would draw a round end with no time
        // left.
        if (m_fraction > 0) {
            // Even a sliver of time left shows as a full round end.
            const qreal w = std::min<qreal>(r.width(), std::max(kBarHeight, m_fraction * r.width()));
            p.setBrush(m_fill);
            p.drawPath(NVShapes::capsule(QRectF(0, 0, w, kBarHeight)));
        }
    }

private:
    QColor m_fill;
    double m_fraction = 0;
};

// The caged mascot's picture; a missing one leaves its place empty.
class Picture : public QWidget {
public:
    Picture(const QString& name, int side, QWidget* parent) : QWidget(parent), m_image(QuobiImages::image(name))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_image || m_image->isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Fits the whole picture inside the square, where SectorTile crops: a 200 by 100 image in
        // a side of 64 is drawn 64 by 32, with 16 left empty above and below.
        const QSizeF s = QSizeF(m_image->size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s), *m_image);
    }

private:
    std::optional<QImage> m_image;
};

// The card's mascot styles are the scene's type, in the letters of the mascot's language.
QLabel* sceneLabel(const QuobiTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent)
{
    return NVDisplayText::mascotLabel(style, ink, wrap, parent, TextLanguage::mascot);
}

} // namespace

NVSectorCard::NVSectorCard(Inputs inputs, Actions actions, QWidget* parent)
    : QWidget(parent), m_in(std::move(inputs)), m_actions(std::move(actions))
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&m_tick, &QTimer::timeout, this, &NVSectorCard::retext);
    build();
}

// Equal inputs return early, so passing them again does not destroy and remake the widgets. Every
// field of Inputs is compared here; a field added there must join this test, or a change in it
// alone would go unseen. The actions stay as the constructor received them.
void NVSectorCard::setInputs(Inputs inputs)
{
    if (inputs.sector == m_in.sector && inputs.doors == m_in.doors && inputs.doorsLeft == m_in.doorsLeft
        && inputs.wallet == m_in.wallet && inputs.fillsRow == m_in.fillsRow)
        return;
    m_in = std::move(inputs);
    build();
}

// Tests only for yt, so vert would get the violet too, but build makes no bar for it.
QColor NVSectorCard::appColor(Key key)
{
    return key == Key::yt ? QColor(0xFF, 0x3B, 0x4E) : QColor(0xA3, 0x5B, 0xFF);
}

// build shows this text only for keys other than vert and states other than pending, so the empty
// result for pending never reaches a label.
QString NVSectorCard::figureText(const QDateTime& now) const
{
    const NVSector& s = m_in.sector;
    switch (s.state.kind) {
    case SectorKind::open: {
        // Minutes round up, so 61 seconds read as 2 and the last second still as 1; NaN, infinite
        // and negative values count as 0. unitText repeats this sum so that its phrase gets the
        // same number.
        const double left = std::isfinite(s.state.secondsLeft) && s.state.secondsLeft > 0 ? s.state.secondsLeft : 0;
        return QString::number(NVSeconds::whole(std::ceil(left / 60.0)).value_or(0));
    }
    case SectorKind::paid:
    case SectorKind::door:
        return NVFormat::ms(s.secondsLeft(now));
    case SectorKind::focusLock:
        return nv::tr(QStringLiteral("mac.sector.locked"));
    case SectorKind::closed:
        return QStringLiteral("0");
    case SectorKind::pending:
        break;
    }
    return {};
}

// Takes no moment because nothing in it depends on the clock. An empty result tells build to leave
// out the unit label, as for door and focusLock, whose figures are a countdown and a word.
std::optional<QString> NVSectorCard::unitText() const
{
    const NVSector& s = m_in.sector;
    switch (s.state.kind) {
    case SectorKind::open: {
        const double left = std::isfinite(s.state.secondsLeft) && s.state.secondsLeft > 0 ? s.state.secondsLeft : 0;
        return nv::tr(QStringLiteral("unit.minLeft"), NVSeconds::whole(std::ceil(left / 60.0)).value_or(0));
    }
    case SectorKind::paid:
        return nv::tr(QStringLiteral("today.paid"));
    case SectorKind::closed:
        return nv::tr(QStringLiteral("unit.minLeft"), qint64(0));
    default:
        return std::nullopt;
    }
}

// Gives the figure's accessible name, since a bare number says little when read aloud. Closed
// joins the figure "0" and its unit with a space, and pending, which has no figure, borrows the
// tag's text.
QString NVSectorCard::figureSpoken(const QDateTime& now) const
{
    const NVSector& s = m_in.sector;
    const double left = s.secondsLeft(now);
    switch (s.state.kind) {
    case SectorKind::open:
        return nv::tr(QStringLiteral("today.vertLeft"), NVFormat::words(s.state.secondsLeft));
    case SectorKind::paid:
        return nv::tr(QStringLiteral("mac.sector.paidLeft"), NVFormat::words(left));
    case SectorKind::door: {
        const MinSec t = mmss(left);
        return nv::tr(QStringLiteral("free.open"), s.name(), t.minutes, t.seconds);
    }
    case SectorKind::focusLock:
        return figureText(now);
    case SectorKind::closed:
        return figureText(now) + u' ' + unitText().value_or(QString());
    case SectorKind::pending:
        return tagText(now).value_or(QString());
    }
    return {};
}

std::optional<QString> NVSectorCard::tagText(const QDateTime& now) const
{
    const NVSector& s = m_in.sector;
    // Pending is tested before the key, so any area gets its opening countdown in the tag; after
    // this only vert has tag text. A missing opening time counts as 0 seconds.
    if (s.state.kind == SectorKind::pending)
        return nv::tr(QStringLiteral("mac.sector.opensIn"),
                  NVFormat::msShort(s.state.at ? NVSeconds::between(now, *s.state.at) : 0));
    if (s.key != Key::vert)
        return std::nullopt;
    switch (s.state.kind) {
    case SectorKind::open:
        return nv::tr(QStringLiteral("today.vertLeft"), NVFormat::ms(s.state.secondsLeft));
    case SectorKind::focusLock:
    case SectorKind::closed:
        return nv::tr(QStringLiteral("wallet.closed"));
    default:
        return std::nullopt;
    }
}

// Gives the share of time left, from 0 to 1: 900 seconds of an 1800 second allowance give 0.5. An
// allowance or total of zero gives an empty bar instead of a division by zero, and more time than
// the allowance is held at a full bar. Paid time is not measured, so its bar stays full.
double NVSectorCard::barFraction(const QDateTime& now) const
{
    const NVSector& s = m_in.sector;
    double f = 0;
    switch (s.state.kind) {
    case SectorKind::open:
        f = s.allowanceSeconds > 0 ? s.state.secondsLeft / s.allowanceSeconds : 0;
        break;
    case SectorKind::paid:
        f = 1;
        break;
    case SectorKind::door:
        f = s.state.totalSeconds > 0 ? s.secondsLeft(now) / s.state.totalSeconds : 0;
        break;
    default:
        break;
    }
    if (f > 1)
        f = 1;
    return f > 0 ? f : 0; // negative and NaN alike
}

// Builds the sentence as runs, each a piece of text with a flag, from which retext makes both the
// styled text and the plain accessible name. Where a phrase holds markers, marker(n) stands for
// the value at position n of the list that follows.
std::optional<QList<NVLineText::Run>> NVSectorCard::line(const QDateTime& now) const
{
    using NVLineText::marker;
    const NVSector& s = m_in.sector;
    const QString allowance = NVFormat::msShort(s.allowanceSeconds);
    const QString note = s.adjustNote ? QStringLiteral(" \u00B7 ") + *s.adjustNote : QString();
    const auto plain = [](const QString& text) { return QList<NVLineText::Run>{{text, false}}; };
    // Only the open and closed sentences carry the adjustment note, which goes last as a run of
    // its own.
    const auto withNote = [&](QList<NVLineText::Run> runs) {
        if (!note.isEmpty())
            runs.append({note, false});
        return runs;
    };
    switch (s.state.kind) {
    case SectorKind::open: {
        // vert shows its remaining time in the tag, and build makes no line label for this case.
        if (s.key == Key::vert)
            return std::nullopt;
        QList<NVLineText::Run> runs{{NVFormat::ms(s.state.secondsLeft), true}, {QStringLiteral(" "), false}};
        runs += NVLineText::make(nv::tr(QStringLiteral("mac.sector.leftOf"), marker(0)), {allowance});
        return withNote(runs);
    }
    case SectorKind::paid:
        return NVLineText::make(nv::tr(QStringLiteral("mac.sector.paidEnds"), marker(0)), {clockText(s.state.at)});
    case SectorKind::door: {
        const MinSec t = mmss(s.secondsLeft(now));
        return plain(nv::tr(QStringLiteral("free.open"), s.name(), t.minutes, t.seconds));
    }
    case SectorKind::pending: {
        const MinSec t = mmss(s.state.at ? NVSeconds::between(now, *s.state.at) : 0);
        return plain(nv::tr(QStringLiteral("free.waiting"), s.name(), t.minutes, t.seconds));
    }
    case SectorKind::focusLock: {
        if (s.deepFocus)
            return NVLineText::make(nv::tr(QStringLiteral("deep.activeTitle"), marker(0)), {clockText(s.state.at)});
        // An explicit allDevices value decides; without one, the mere presence of a device count
        // means all devices, even a count of 1.
        const bool all = s.allDevices ? *s.allDevices : s.sharedDevices.has_value();
        const QString where = nv::tr(all ? QStringLiteral("mac.where.all") : QStringLiteral("mac.where.mac"));
        return NVLineText::make(nv::tr(QStringLiteral("mac.sector.focusUntil"), marker(0), where), {clockText(s.state.at)});
    }
    case SectorKind::closed:
        // Without a known end of the day the sentence stops at the amount used; otherwise it adds
        // the clock time and the time until then, counted from now. The set picks values by
        // position: 0 is the first allowance and 2 the clock time.
        if (!s.dayEndsAt)
            return withNote(NVLineText::make(nv::tr(QStringLiteral("mac.sector.used"), marker(0), marker(1)),
                                             {allowance, allowance}, QSet<int>{0}));
        return withNote(NVLineText::make(
            nv::tr(QStringLiteral("mac.sector.usedBack"), marker(0), marker(1), marker(2), marker(3)),
            {allowance, allowance, clockText(s.dayEndsAt), NVFormat::duration(NVSeconds::between(now, *s.dayEndsAt))},
            QSet<int>{0, 2}));
    }
    return std::nullopt;
}

std::optional<QString> NVSectorCard::foot(const QDateTime& /*now*/) const
{
    const NVSector& s = m_in.sector;
    // Needs a count of at least 2. The text is appended below with no separator, so any space
    // before it must come from the phrase itself.
    const QString shared = s.sharedDevices && *s.sharedDevices >= 2
                               ? nv::tr(QStringLiteral("mac.sector.shared"), QString::number(*s.sharedDevices))
                               : QString();
    switch (s.state.kind) {
    case SectorKind::open:
        if (s.key == Key::vert)
            return nv::tr(QStringLiteral("mac.sector.vertFoot"));
        if (!s.dayEndsAt)
            return nv::tr(QStringLiteral("mac.sector.startsFirst")) + shared;
        return nv::tr(QStringLiteral("mac.sector.backTo"), NVFormat::msShort(s.backToSeconds.value_or(s.allowanceSeconds)),
                  clockText(s.dayEndsAt))
               + shared;
    case SectorKind::paid:
        return nv::tr(QStringLiteral("mac.sector.paidFoot"));
    case SectorKind::door:
        if (!s.dayEndsAt)
            return nv::tr(QStringLiteral("mac.sector.doorAgain"));
        return nv::tr(QStringLiteral("mac.sector.doorUntil"), clockText(s.dayEndsAt));
    case SectorKind::focusLock:
        if (s.deepFocus)
            return std::nullopt;
        return nv::tr(QStringLiteral("mac.sector.focusFoot"));
    case SectorKind::pending:
    case SectorKind::closed:
        break;
    }
    return std::nullopt;
}

bool NVSectorCard::showsCage() const
{
    return m_in.sector.key != Key::vert && m_in.doors && m_in.sector.state.kind == SectorKind::closed;
}

// Pending counts here but not in showsCage. vert passes without doors, and build then adds the
// wallet part alone; another key without doors gets neither actions nor cage.
bool NVSectorCard::showsActions() const
{
    const SectorKind k = m_in.sector.state.kind;
    return (k == SectorKind::closed || k == SectorKind::pending) && (m_in.doors || m_in.sector.key == Key::vert);
}

// Remakes the whole card from m_in. Only direct children are collected for deletion, since each
// takes its own children with it and those must not be deleted twice.
void NVSectorCard::build()
{
    // Rebuilt only when the inputs change; the tick only changes texts.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // Layouts are not widgets, so the old one outlives the sweep above, and Qt refuses a second
    // layout on a widget that still has one.
    delete layout();
    // The old widgets are gone, and the new state may not create each of them again, so retext
    // relies on null to tell which exist.
    m_figure = m_unit = m_line = m_foot = nullptr;
    m_tag = nullptr;
    m_bar = nullptr;

    const NVSector& s = m_in.sector;
    setSizePolicy(QSizePolicy::Expanding, m_in.fillsRow ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    setAccessibleName(s.name());

    auto* column = nvVStack(10, {16, 16, 16, 16}, this);
    column->setAlignment(Qt::AlignTop);
    auto* header = nvHStack(12);
    header->addWidget(new SectorTile(s.key, this), 0, Qt::AlignVCenter);
    auto* headText = nvVStack(6);
    auto* titleRow = nvHStack(8);
    QLabel* name = sceneLabel(T::doorTitle, NVRoleKey::text, false, this);
    name->setText(s.name());
    NVAccessible::markHeading(name);
    titleRow->addWidget(name, 0, Qt::AlignBottom);
    titleRow->addStretch(1);
    titleRow->addSpacing(6);

    // Just one of m_tag and m_figure exists after this choice.
    const bool tagFigure = s.key == Key::vert || s.state.kind == SectorKind::pending;
    if (tagFigure) {
        m_tag = new NVStateTag(s.tag(), tagText(Clock::now()), false, this);
        titleRow->addWidget(m_tag, 0, Qt::AlignBottom);
    } else {
        auto* figure = nvHStack(4);
        m_figure = sceneLabel(T::numberLg, NVRoleKey::text, false, this);
        m_figure->setObjectName(QStringLiteral("figure"));
        figure->addWidget(m_figure, 0, Qt::AlignBottom);
        if (unitText()) {
            m_unit = sceneLabel(T::label, NVRoleKey::text2, false, this);
            m_unit->setObjectName(QStringLiteral("unit"));
            figure->addWidget(m_unit, 0, Qt::AlignBottom);
        }
        titleRow->addLayout(figure);
    }
    headText->addLayout(titleRow);
    if (s.key == Key::vert) {
        QLabel* sub = sceneLabel(T::small, NVRoleKey::text2, true, this);
        sub->setText(nv::tr(QStringLiteral("today.vertSub")));
        headText->addWidget(sub);
    } else {
        auto* bar = new Bar(appColor(s.key), this);
        bar->setAccessibleName(QString());
        m_bar = bar;
        headText->addWidget(bar);
    }
    header->addLayout(headText, 1);
    column->addLayout(header);

    if (!(s.key == Key::vert && s.state.kind == SectorKind::open)) {
        m_line = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
        m_line->setTextFormat(Qt::RichText); // every run is escaped
        m_line->setObjectName(QStringLiteral("line"));
        column->addWidget(m_line);
    }
    if (showsCage()) {
        auto* cage = nvHStack(12);
        cage->addWidget(new Picture(QStringLiteral("quobi_14_in_cage_sad"), 64, this), 0, Qt::AlignVCenter);
        auto* words = nvVStack(2);
        QLabel* title = sceneLabel(T::section, NVRoleKey::text, true, this);
        title->setText(nv::tr(QStringLiteral("free.shield.title"), s.name()));
        QLabel* sub = sceneLabel(T::small, NVRoleKey::text2, true, this);
        sub->setText(nv::tr(QStringLiteral("free.shield.line")));
        words->addWidget(title);
        words->addWidget(sub);
        cage->addLayout(words, 1);
        column->addLayout(cage);
    }
    // Made for every state, even those with no foot text, because retext uses it without a null
    // test and hides it when there is nothing to say.
    m_foot = sceneLabel(T::small, NVRoleKey::text2, true, this);
    m_foot->setObjectName(QStringLiteral("foot"));
    column->addWidget(m_foot);
    if (showsActions()) {
        auto* actions = nvVStack(10, {0, 6, 0, 0});
        if (m_in.doors)
            actions->addWidget(new NVDoorPair(m_in.doors->now, m_in.doors->later, m_in.doorsLeft, m_actions.onDoor,
                                              false, this));
        actions->addWidget(new NVWalletSlotView(m_in.wallet, m_actions.onUseWallet, m_actions.onSignIn, this));
        column->addLayout(actions);
    }
    if (m_in.fillsRow)
        column->addStretch(1);

    const SectorKind k = s.state.kind;
    // These three states show times worked out from the current moment, so they tick each second.
    // The rest need less: a closed card counts down to the end of the day, and an open one reads a
    // stored number that only new inputs change. Starting a running timer restarts it with the new
    // interval.
    const bool fast = k == SectorKind::paid || k == SectorKind::door || k == SectorKind::pending;
    m_tick.start(fast ? 1000 : 30000);
    // Most labels are still blank here and would stay so until the first tick, up to 30 seconds
    // later.
    retext();
    update();
}

// Reads the clock once, so that the tag, figure, bar, sentence and foot all describe the same
// moment.
void NVSectorCard::retext()
{
    const QDateTime now = Clock::now();
    const NVViewEnv env = NVViewEnv::of(this);
    const NVSector& s = m_in.sector;
    if (m_tag) {
        m_tag->setState(s.tag(), tagText(now));
    }
    if (m_figure) {
        m_figure->setText(figureText(now));
        m_figure->setAccessibleName(figureSpoken(now));
    }
    if (m_unit)
        m_unit->setText(unitText().value_or(QString()));
    // m_bar is held as a plain QWidget because Bar is local to this source; build assigns nothing
    // but a Bar to it, which makes the cast valid.
    if (m_bar)
        static_cast<Bar*>(m_bar)->setFraction(barFraction(now));
    if (m_line) {
        const auto runs = line(now).value_or(QList<NVLineText::Run>());
        const Color bold = s.state.kind == SectorKind::paid ? env.palette.money : env.palette.text;
        m_line->setText(NVDisplayText::runsHtml(runs, env.resolve(bold)));
        // The label's text is markup, so the screen reader gets the same runs as plain words.
        m_line->setAccessibleName(NVDisplayText::runsPlain(runs));
    }
    const auto footText = foot(now);
    m_foot->setVisible(footText.has_value());
    m_foot->setText(footText.value_or(QString()));
}

void NVSectorCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    const Key key = m_in.sector.key;
    const Color& fill = key == Key::yt ? c.softPink : key == Key::ig ? c.softViolet : c.surface;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    NVSurface::fill(p, rect(), kSectorCardRadius, env.resolve(fill));
    if (key == Key::vert)
        NVSurface::insideBorder(p, rect(), kSectorCardRadius, env.resolve(c.line), 2);
}

bool NVSectorCard::event(QEvent* event)
{
    // The sentence has its bold colour written into its markup, so a change of view settings needs
    // new text and not just a repaint. The test of m_foot holds back changes that arrive during
    // the first build: it is the last of the widgets retext uses to be made, so once it exists the
    // others are ready.
    if (NVScope::isChange(this, event) && m_foot)
        retext();
    return QWidget::event(event);
}

} // namespace nv
