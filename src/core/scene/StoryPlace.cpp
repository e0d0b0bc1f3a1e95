#include "core/scene/StoryPlace.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace nv {

namespace {

const char* const kMoveNames[] = {"pop", "drop", "slideL", "slideR", "fade", "rise", "float"};

// Spaces and tabs only: a line break is part of the text it stands in.
QString placeBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s[a] == QLatin1Char(' ') || s[a] == QLatin1Char('\t')))
        ++a;
    while (b > a && (s[b - 1] == QLatin1Char(' ') || s[b - 1] == QLatin1Char('\t')))
        --b;
    return s.mid(a, b - a);
}

} // namespace

QString StoryMoves::rawValue(StoryMove move)
{
    return QLatin1String(kMoveNames[int(move)]);
}

std::optional<StoryMove> StoryMoves::from(const QString& raw)
{
    for (int i = 0; i < int(std::size(kMoveNames)); ++i)
        if (raw == QLatin1String(kMoveNames[i]))
            return StoryMove(i);
    return std::nullopt;
}

StoryMoves::Entrance StoryMoves::entrance(StoryMove move)
{
    switch (move) {
    case StoryMove::pop: return {0.6, 0, 20, 0.2, 1.5, 0.4, 1.0, 0.65, 0, false};
    case StoryMove::drop: return {0.9, 0, -40, 0.2, 1.4, 0.4, 1.0, 0.7, 0, false};
    case StoryMove::slideL: return {1, -0.6, 0, 0.2, 1.2, 0.4, 1.0, 0.8, 0, false};
    case StoryMove::slideR: return {1, 0.6, 0, 0.2, 1.2, 0.4, 1.0, 0.8, 0, false};
    case StoryMove::fade: return {1, 0, 0, 0.25, 0.1, 0.25, 1.0, 0.5, 0.15, false};
    case StoryMove::rise: return {1, 0, 24, 0.2, 1.2, 0.4, 1.0, 0.35, 0.15, false};
    case StoryMove::float_: return {1, 0, 0, 0.25, 0.1, 0.25, 1.0, 0.5, 0.15, true};
    }
    return {};
}

StoryMoves::Entrance StoryMoves::entrance(SceneEntrance entrance)
{
    switch (entrance) {
    case SceneEntrance::pop: return StoryMoves::entrance(StoryMove::pop);
    case SceneEntrance::drop: return StoryMoves::entrance(StoryMove::drop);
    case SceneEntrance::slideL: return StoryMoves::entrance(StoryMove::slideL);
    case SceneEntrance::slideR: return StoryMoves::entrance(StoryMove::slideR);
    case SceneEntrance::fade: return StoryMoves::entrance(StoryMove::fade);
    case SceneEntrance::rise: break;
    }
    return StoryMoves::entrance(StoryMove::rise);
}

StoryPlace StoryPlace::css(const QString& text)
{
    QHash<QString, double> values;
    for (const QString& piece : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        QStringList parts;
        if (colon < 0)
            parts = {piece};
        else
            parts = {piece.left(colon), piece.mid(colon + 1)};
        parts.removeIf([](const QString& p) { return p.isEmpty(); });
        if (parts.size() != 2)
            continue;
        const QString key = placeBlanks(parts[0]);
        QString value = placeBlanks(parts[1]);
        value.remove(QLatin1Char('%'));
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            continue;
        values.insert(key, number / 100);
    }
    const auto get = [&](const char* key) -> std::optional<double> {
        const auto it = values.constFind(QLatin1String(key));
        return it == values.cend() ? std::nullopt : std::optional<double>(*it);
    };
    return {get("left"), get("right"), get("top"), get("bottom"), get("width").value_or(0.5)};
}

StoryPlace::Box StoryPlace::box(double panelW, double panelH, double aspect) const
{
    Box b;
    b.w = width * panelW;
    b.h = aspect * b.w;
    if (left)
        b.x = *left * panelW;
    else if (right)
        b.x = ((1 - *right) - width) * panelW;
    else
        b.x = (1 - width) * panelW;
    if (top)
        b.y = *top * panelH;
    else
        b.y = panelH - bottom.value_or(0) * panelH - b.h;
    return b;
}

} // namespace nv
