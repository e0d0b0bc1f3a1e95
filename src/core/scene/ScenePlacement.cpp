/*
 * Turns a mood's fractions and units into stage points in one pass through core. placeBoxes lays
 * the cast out in background coordinates for a given scale, and constraints measures how far the
 * key actors then overrun their room, so the scale search repeats both for each trial. Only when
 * the scale is settled does align choose the shift that carries background and cast together into
 * stage coordinates. The bubble comes after that, because it is measured from the shifted head and
 * faces.
 */
#include "core/scene/ScenePlacement.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace nv::ScenePlacement {

// The pointer leads into this result's own list, so it lasts only while that list lives unchanged.
// An id that was not placed gives null.
const Actor* Result::actor(const QString& id) const
{
    for (const Actor& a : actors)
        if (a.id == id)
            return &a;
    return nullptr;
}

// Interpolates linearly between the two points around x, so the points must run in ascending x.
// With (0, 0.8) and (0.5, 0.6), x = 0.25 gives 0.7; beyond either end the line stays level.
double surfaceV(const QList<Numbers>& points, double x)
{
    if (points.isEmpty())
        return 0;
    if (x <= points.first()[0])
        return points.first()[1];
    if (x >= points.last()[0])
        return points.last()[1];
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const Numbers& a = points[i];
        const Numbers& b = points[i + 1];
        if (a[0] <= x && x <= b[0])
            return b[0] == a[0] ? a[1] : a[1] + (x - a[0]) * (b[1] - a[1]) / (b[0] - a[0]);
    }
    return points.last()[1];
}

// Works in a single pass over the cast, so an attached actor must come after the one it hangs on.
// An actor with no known picture, no known surface and no host placed before it gets no box, and
// callers have to check for that.
QMap<QString, Box> placeBoxes(const Anchors::Mood& mood, const Anchors::Background& bg, const Anchors& data, double dw,
                              double dh, double m)
{
    const Anchors::Rules& rules = data.rules;
    // One actor unit in points. Heights and vertical offsets are multiples of it, so they shrink
    // together with m.
    const double U = mood.unit * dh * m;
    QMap<QString, Box> boxes;
    for (const Anchors::MoodActor& a : mood.actors) {
        const auto pic = data.actors.constFind(a.image);
        if (pic == data.actors.cend())
            continue;
        const double pw = pic->px[0], ph = pic->px[1];
        const auto surface = a.on ? bg.surfaces.constFind(*a.on) : bg.surfaces.cend();
        if (surface != bg.surfaces.cend()) {
            const double u0 = a.u.value_or(0);
            // Draws the cast closer together or further apart as the scale changes, around
            // compactCentre. With centre 0.5, compact 0.5 and m = 0.25 the factor is 0.5, so an
            // actor at 0.9 moves to 0.7; at m = 1 nobody moves.
            const double u = rules.compactCentre + (u0 - rules.compactCentre) * std::pow(m, rules.compact);
            const double v = surfaceV(surface->points, u);
            // The height in units spans from the top of the content to the foot, not the whole
            // picture, so transparent margins do not make an actor smaller. With height 2, U = 50,
            // content top 0.1 and foot 0.9, the picture is 100 / 0.8 = 125 points high.
            const double h = a.height * U / (pic->foot[1] - pic->content[1]);
            const double w = pw * h / ph;
            const double x = u * dw - w * pic->foot[0];
            // Puts the foot, not the picture's bottom edge, on the line. Positive dv and sink
            // lower the actor and lift raises it.
            const double y = v * dh + (a.dv.value_or(0) + surface->sink.value_or(0) - a.lift.value_or(0)) * U -
                             h * pic->foot[1];
            boxes.insert(a.id, {x, y, w, h});
        } else if (a.attach && boxes.contains(a.attach->to)) {
            const Box t = boxes.value(a.attach->to);
            // A hanging actor has no foot on a line, so its height is measured over the content
            // from top to bottom. The box is then set so that its own point falls on the host's at
            // point.
            const double h = a.height * U / (pic->content[3] - pic->content[1]);
            const double w = pw * h / ph;
            boxes.insert(a.id, {t.x + t.w * a.attach->at[0] - w * a.attach->own[0],
                                t.y + t.h * a.attach->at[1] - h * a.attach->own[1], w, h});
        }
    }
    return boxes;
}

namespace {

struct Frame {
    double W, H, T, R, B, L;
    double usableW, usableH, safeTop, safeBottom, safeH;
    double dw, dh, leastDx, leastDy;
};

// One room rule at a trial scale. The amount is the overrun in points, so zero or less means that
// the rule holds.
struct Constraint {
    QString name;
    double amount;
};

// Dereferences the lookup unchecked; core has already refused any mood whose cast names an unknown
// picture.
const Anchors::Picture& pictureOf(const Anchors& data, const Anchors::MoodActor& a)
{
    return *data.actors.constFind(a.image);
}

Edges keepOf(const Anchors& data, const Anchors::MoodActor& a, const Box& b)
{
    const Numbers& f = a.keep ? *a.keep : pictureOf(data, a).content;
    return {b.x + b.w * f[0], b.y + b.h * f[1], b.x + b.w * f[2], b.y + b.h * f[3]};
}

QList<const Anchors::MoodActor*> keyActors(const Anchors::Mood& mood)
{
    QList<const Anchors::MoodActor*> keys;
    for (const Anchors::MoodActor& a : mood.actors)
        if (a.key.value_or(false))
            keys.append(&a);
    return keys;
}

// Tests whether one shift can suit all key actors, without choosing it. A shift lies between
// leastDx or leastDy and 0, so top and left are tested at shift 0 and bottom and right at the
// least shift. The pair rules limit the span of the group, and pairing an actor with itself limits
// its own size. When every rule holds, align finds its two ranges meeting.
QList<Constraint> constraints(const Anchors::Mood& mood, const Anchors::Background& bg, const Anchors& data,
                              const Frame& f, double m)
{
    const QMap<QString, Box> boxes = placeBoxes(mood, bg, data, f.dw, f.dh, m);
    QList<std::pair<QString, Edges>> keys;
    for (const Anchors::MoodActor* a : keyActors(mood))
        if (boxes.contains(a->id))
            keys.append({a->id, keepOf(data, *a, boxes.value(a->id))});
    QList<Constraint> out;
    for (const auto& [id, e] : keys) {
        out.append({id + QLatin1String(":top"), f.safeTop - e.t});
        out.append({id + QLatin1String(":bottom"), f.leastDy + e.b - f.safeBottom});
        out.append({id + QLatin1String(":left"), f.L - e.l});
        out.append({id + QLatin1String(":right"), f.leastDx + e.r - (f.W - f.R)});
        for (const auto& [other, o] : keys) {
            const QString pair = id + QLatin1Char('/') + other;
            out.append({pair + QLatin1String(":height"), e.b - o.t - f.safeH});
            out.append({pair + QLatin1String(":width"), e.r - o.l - f.usableW});
        }
    }
    return out;
}

// Rules that are not in held are ignored, so one that already failed at the smallest scale cannot
// block the search.
bool passes(const QList<Constraint>& all, const QSet<QString>& held)
{
    return std::all_of(all.begin(), all.end(),
                       [&](const Constraint& c) { return !held.contains(c.name) || c.amount <= kHolds; });
}

// Where to put the key actors along one axis: inside both the cover range and the safe room when they meet.
double align(double least, double lo, double hi, double a)
{
    // With least -100, lo -60, hi 20 and a 0.5 the ranges meet in -60 to 0 and the shift is -30.
    const double low = std::max(least, lo);
    const double high = std::min(0.0, hi);
    if (low <= high)
        return low + a * (high - low);
    // When they do not meet, covering the stage wins: the middle of lo and hi is clamped to the
    // cover range.
    return std::min(0.0, std::max(least, (lo + hi) * 0.5));
}

Box box(const QMap<QString, Box>& boxes, const QString& id)
{
    return boxes.value(id);
}

} // namespace

std::optional<Result> core(const QString& moodName, bool dark, double width, double height, const Insets& insets,
                           const Anchors& data)
{
    const auto moodIt = data.moods.constFind(moodName);
    if (moodIt == data.moods.cend())
        return std::nullopt;
    const Anchors::Mood& mood = *moodIt;
    const QString bgName = mood.background.pick(dark);
    const auto bgIt = data.backgrounds.constFind(bgName);
    if (bgIt == data.backgrounds.cend() || bgIt->px.size() != 2)
        return std::nullopt;
    const Anchors::Background& bg = *bgIt;
    // Checked for the whole cast up front, since the later steps look pictures up without a test.
    for (const Anchors::MoodActor& a : mood.actors)
        if (!data.actors.contains(a.image))
            return std::nullopt;
    if (mood.actors.isEmpty())
        return std::nullopt;
    const Anchors::MoodActor* speaker = nullptr;
    for (const Anchors::MoodActor& a : mood.actors)
        if (!speaker && a.id == mood.bubble.to)
            speaker = &a;
    if (!speaker)
        return std::nullopt;

    const Anchors::Rules& rules = data.rules;
    Frame f;
    f.W = width;
    f.H = height;
    f.T = insets.top;
    f.R = insets.right;
    f.B = insets.bottom;
    f.L = insets.left;
    f.usableH = f.H - f.T - f.B;
    f.usableW = f.W - f.L - f.R;
    f.safeTop = f.T + rules.marginTop * f.usableH;
    f.safeBottom = (f.H - f.B) - rules.marginBottom * f.usableH;
    f.safeH = f.safeBottom - f.safeTop;
    // The larger ratio makes the background cover both axes. A 1000 by 1000 picture on a 400 by
    // 800 stage gets s = 0.8, which leaves leastDx at -400 and leastDy at 0.
    const double s = std::max(f.W / bg.px[0], f.H / bg.px[1]);
    f.dw = bg.px[0] * s;
    f.dh = bg.px[1] * s;
    f.leastDx = f.W - f.dw;
    f.leastDy = f.H - f.dh;

    // What holds at the smallest scale must go on holding; what fails there is cut.
    QSet<QString> held;
    QStringList cut;
    for (const Constraint& c : constraints(mood, bg, data, f, rules.mMin)) {
        if (c.amount <= kHolds) {
            held.insert(c.name);
            continue;
        }
        // Reduces a rule's name to the first actor in it: both a:top and a/b:height give a. Actors
        // listed in cut are reported but still placed.
        QString name = c.name.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('/'), 0, 0);
        if (!cut.contains(name))
            cut.append(name);
    }
    std::sort(cut.begin(), cut.end());

    // The scale at which one unit fills the heroFill share of the safe height, kept between mMin
    // and 1. With heroFill 0.5, safeH 600, unit 0.4 and dh 1000 it is 300 / 400 = 0.75.
    const double mHero = std::max(rules.mMin, std::min(1.0, rules.heroFill * f.safeH / (mood.unit * f.dh)));
    double m = mHero;
    if (!passes(constraints(mood, bg, data, f, mHero), held)) {
        // lo passes from the start, because held was collected at mMin, and hi is known to fail.
        // Each step keeps that true, so taking lo at the end gives a scale that was tested and
        // passed.
        double lo = rules.mMin, hi = mHero;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) * 0.5;
            (passes(constraints(mood, bg, data, f, mid), held) ? lo : hi) = mid;
        }
        m = lo;
    }

    QMap<QString, Box> boxes = placeBoxes(mood, bg, data, f.dw, f.dh, m);
    const Numbers& a = mood.align ? *mood.align : rules.align;
    // Centres the background when no key actor has a box to align by.
    double dx = f.leastDx * 0.5, dy = f.leastDy * 0.5;
    QList<Edges> keeps;
    for (const Anchors::MoodActor* k : keyActors(mood))
        if (boxes.contains(k->id))
            keeps.append(keepOf(data, *k, boxes.value(k->id)));
    if (!keeps.isEmpty()) {
        double top = keeps[0].t, bottom = keeps[0].b, left = keeps[0].l, right = keeps[0].r;
        for (const Edges& e : keeps) {
            top = std::min(top, e.t);
            bottom = std::max(bottom, e.b);
            left = std::min(left, e.l);
            right = std::max(right, e.r);
        }
        dy = align(f.leastDy, f.safeTop - top, f.safeBottom - bottom, a[1]);
        dx = align(f.leastDx, f.L - left, (f.W - f.R) - right, a[0]);
    }
    for (const Anchors::MoodActor& member : mood.actors) {
        auto it = boxes.find(member.id);
        if (it == boxes.end())
            continue;
        // The same shift goes into backgroundRect, which keeps feet on the lines they were placed
        // on.
        it->x += dx;
        it->y += dy;
        if (member.attach) {
            // Something hung on another actor is pulled back inside the inset area.
            const Numbers& c = pictureOf(data, member).content;
            const double overX = f.L - (it->x + it->w * c[0]), overY = f.T - (it->y + it->h * c[1]);
            const double underX = (it->x + it->w * c[2]) - (f.W - f.R), underY = (it->y + it->h * c[3]) - (f.H - f.B);
            it->x += std::max(overX, 0.0) - std::max(underX, 0.0);
            it->y += std::max(overY, 0.0) - std::max(underY, 0.0);
        }
    }

    Result r;
    QList<const Anchors::MoodActor*> order;
    for (const Anchors::MoodActor& member : mood.actors)
        order.append(&member);
    // Lower z comes first, and the stable sort leaves actors of equal z in cast order.
    std::stable_sort(order.begin(), order.end(), [](const Anchors::MoodActor* x, const Anchors::MoodActor* y) {
        return x->z.value_or(1) < y->z.value_or(1);
    });
    for (const Anchors::MoodActor* member : order) {
        if (!boxes.contains(member->id))
            continue;
        const Box b = boxes.value(member->id);
        const Anchors::Picture& pic = pictureOf(data, *member);
        r.actors.append({member->id, member->role, member->image, member->z.value_or(1), QRectF(b.x, b.y, b.w, b.h),
                         QPointF(b.x + b.w * pic.foot[0], b.y + b.h * pic.foot[1]), member->entrance, member->delay,
                         member->idle, member->side, member->head, member->tappable.value_or(true)});
    }

    const double U = mood.unit * f.dh * m;
    const Anchors::BubbleRules& br = rules.bubble;
    const auto headOf = [&](const Anchors::MoodActor& member) {
        const Box b = box(boxes, member.id);
        return QPointF(b.x + b.w * member.head[0], b.y + b.h * member.head[1]);
    };
    const auto faceOf = [&](const Anchors::MoodActor& member) -> Edges {
        const Box b = box(boxes, member.id);
        if (const auto& face = pictureOf(data, member).face)
            return {b.x + b.w * (*face)[0], b.y + b.h * (*face)[1], b.x + b.w * (*face)[2], b.y + b.h * (*face)[3]};
        const QPointF h = headOf(member);
        // Without a face box, a square around the head stands in, 32 points wide for a picture 100
        // points high.
        const double e = 0.16 * b.h;
        return {h.x() - e, h.y() - e, h.x() + e, h.y() + e};
    };
    QList<Edges> obstacles;
    for (const Anchors::MoodActor* k : keyActors(mood))
        if (k->id != speaker->id)
            obstacles.append(faceOf(*k));
    const QPointF head = headOf(*speaker);
    // Measures the free width from the tip towards one side. Only faces that overlap the bubble's
    // vertical band shorten it: with the tip at 150 and the limit at 390, a face starting at 300
    // with a gap of 8 cuts the room from 240 to 142. Room turns negative when a face reaches over
    // the tip.
    const auto placeBubble = [&](int side) {
        const QPointF tip(head.x() + br.dx * side * U, head.y() - br.dy * U);
        const double bottom = std::min(std::max(tip.y(), f.T + br.edge + br.height), f.H - f.B - br.edge);
        const double top = bottom - br.height;
        double limit = side > 0 ? f.W - f.R - br.edge : f.L + br.edge;
        for (const Edges& o : obstacles) {
            if (top > o.b || o.t > bottom)
                continue;
            if (side > 0 && o.r > tip.x())
                limit = std::min(limit, o.l - br.faceGap);
            else if (side < 0 && tip.x() > o.l)
                limit = std::max(limit, o.r + br.faceGap);
        }
        return std::pair<QPointF, double>(tip, (limit - tip.x()) * side);
    };
    int side = int(mood.bubble.side);
    auto [tip, room] = placeBubble(side);
    // The preferred side is given up only if it is too narrow and the other has strictly more
    // room.
    if (br.minWidth > room) {
        const auto [otherTip, otherRoom] = placeBubble(-side);
        if (otherRoom > room) {
            side = -side;
            tip = otherTip;
            room = otherRoom;
        }
    }
    const double cap = std::min(f.usableW - 2 * br.edge, std::min(br.maxWidth, std::max(br.minWidth, br.maxShare * f.usableW)));
    // The floor is applied last, so the width never falls below it, even when room is negative.
    r.bubble = {mood.bubble.to, tip, side, std::max(br.floor, std::min(room, cap)),
                QRectF(f.L + br.edge, f.T + br.edge, (f.W - f.R - br.edge) - (f.L + br.edge),
                       (f.H - f.B - br.edge) - (f.T + br.edge))};
    r.chip = {mood.chip.value_or(QStringLiteral("bottom-left")), 0, 0};

    r.mood = moodName;
    r.dark = dark;
    r.size = QSizeF(f.W, f.H);
    r.insets = insets;
    r.stage = QRectF(0, 0, f.W, f.H);
    r.background = bgName;
    r.backgroundRect = QRectF(dx, dy, f.dw, f.dh);
    r.dim = mood.dim.pick(dark);
    r.glow = mood.glow.value_or(false);
    r.m = m;
    r.unit = U;
    r.k = f.dh * m / rules.prototypeBgHeight;
    r.creepStep = rules.creepStep * U;
    r.safe = QRectF(f.L, f.T, f.usableW, f.usableH);
    r.cut = cut;
    return r;
}

} // namespace nv::ScenePlacement
