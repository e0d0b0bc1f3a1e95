/*
 * Turns path text into a QPainterPath in two passes: the text is first cut into tokens, then a
 * reader walks them once, keeping a command, a current point and the start of the open subpath. A
 * command letter sets the command, and numbers that follow a finished command run it again. Arcs
 * are converted to cubics. On top of this sits a process-wide hash from text to finished path,
 * with a counter of the parses it caused.
 */
#include "gui/kit/NVSVGPath.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace nv::NVSVGPath {

namespace {

// Command letters are cut off alone, so length one is enough to know them. A stray lone "e" passes
// as well and ends up in the default case of perform().
bool isLetterToken(const QString& token)
{
    return token.size() == 1 && token.at(0).isLetter();
}

// The whole token as a number, else nothing.
std::optional<double> number(const QString& token)
{
    // The whole token or nothing: toDouble refuses trailing text, but passes
    // white space at either end (a carriage return stays in its token), which
    // a strict reading does not. Tokens never hold letters other than an
    // exponent's, so no "inf" or "nan".
    if (token.isEmpty() || token.front().isSpace() || token.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = token.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Made for one text and run once: m_index only moves forward. Each turn of the loop in run() uses
// up at least one token, which is what ends it on any input.
class Reader {
public:
    explicit Reader(const QString& data) : m_tokens(tokens(data)) {}

    QPainterPath run()
    {
        while (m_index < m_tokens.size()) {
            const QString& token = m_tokens.at(m_index);
            if (isLetterToken(token)) {
                m_command = token.at(0);
                ++m_index;
                perform();
            } else if (m_command == u'Z' || m_command == u'z') {
                // Closing takes no numbers, so repeating it for a number would use up no token and
                // the loop would never end. The number is dropped instead.
                ++m_index;
            } else if (number(token)) {
                perform();
            } else {
                ++m_index;
            }
        }
        return m_path;
    }

private:
    // Uses up a token even when it is not a number, a letter included, and gives 0 for it; past
    // the end it gives 0 too. So "L 5" draws to (5, 0).
    double arg()
    {
        if (m_index >= m_tokens.size())
            return 0;
        const auto value = number(m_tokens.at(m_index++));
        return value.value_or(0);
    }

    QPointF point(bool relative)
    {
        // Two statements, because the order in which arguments of a call are evaluated is not
        // fixed, and x must be read before y.
        const double x = arg();
        const double y = arg();
        return relative ? QPointF(x, y) + m_current : QPointF(x, y);
    }

    void perform()
    {
        // Copied, as a move changes m_command while the case still runs.
        const QChar c = m_command;
        const bool rel = c.isLower();
        switch (c.toUpper().unicode()) {
        case 'M': {
            m_current = point(rel);
            m_start = m_current;
            m_path.moveTo(m_current);
            // Further pairs after a move are lines: "M0 0 10 0" moves to (0, 0), then draws to
            // (10, 0).
            m_command = rel ? QChar(u'l') : QChar(u'L');
            break;
        }
        case 'L': m_current = point(rel); m_path.lineTo(m_current); break;
        case 'H': {
            const double x = arg();
            m_current.setX(rel ? m_current.x() + x : x);
            m_path.lineTo(m_current);
            break;
        }
        case 'V': {
            const double y = arg();
            m_current.setY(rel ? m_current.y() + y : y);
            m_path.lineTo(m_current);
            break;
        }
        case 'Q': {
            // m_current changes only once the end point is read, so relative control points count
            // from where the curve starts.
            const QPointF c1 = point(rel);
            m_current = point(rel);
            m_path.quadTo(c1, m_current);
            break;
        }
        case 'C': {
            const QPointF c1 = point(rel);
            const QPointF c2 = point(rel);
            m_current = point(rel);
            m_path.cubicTo(c1, c2, m_current);
            break;
        }
        case 'A': {
            const double rx = arg();
            const double ry = arg();
            const double phi = arg();
            const bool large = arg() != 0;
            const bool sweep = arg() != 0;
            // Kept before point() overwrites m_current, since the arc needs both ends.
            const QPointF from = m_current;
            m_current = point(rel);
            arcTo(from, rx, ry, phi, large, sweep, m_current);
            break;
        }
        case 'Z':
            m_path.closeSubpath();
            // A relative command after the close counts from the subpath's start, not from the
            // last point drawn.
            m_current = m_start;
            break;
        default:
            // Not a command: the token after it goes too, then the numbers
            // that follow are skipped by the loop until a letter comes.
            ++m_index;
            break;
        }
    }

    // Endpoint arc to centre form, then one cubic per quarter turn at most.
    void arcTo(QPointF p1, double rx, double ry, double phiDeg, bool large, bool sweep, QPointF p2)
    {
        const bool finite = std::isfinite(rx) && std::isfinite(ry) && std::isfinite(phiDeg)
                            && std::isfinite(p1.x()) && std::isfinite(p1.y()) && std::isfinite(p2.x())
                            && std::isfinite(p2.y());
        if (!finite || rx == 0 || ry == 0 || p1 == p2) {
            m_path.lineTo(p2);
            return;
        }
        rx = std::abs(rx);
        ry = std::abs(ry);
        const double phi = phiDeg * std::numbers::pi / 180;
        const double sinP = std::sin(phi);
        const double cosP = std::cos(phi);
        const double dx = (p1.x() - p2.x()) / 2;
        const double dy = (p1.y() - p2.y()) / 2;
        // Half the chord, turned into the ellipse's own axes.
        const double x1 = cosP * dx + sinP * dy;
        const double y1 = cosP * dy - sinP * dx;
        const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // Radii too short to span the chord grow in proportion until they just do. From (0, 0) to
        // (10, 0) with radii 1, lambda is 25 and both become 5.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double rx2 = rx * rx;
        const double ry2 = ry * ry;
        const double s = (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1);
        // After such growth s should be 0, but rounding can take it just below, and the root would
        // be NaN.
        double k = std::sqrt(std::max(s, 0.0));
        // Two ellipses fit both ends; the flags pick the centre. From (10, 0) to (0, 10) with
        // radii 10 and large off, k is 1 with sweep on, centre (0, 0), and -1 with it off, centre
        // (10, 10).
        if (large == sweep)
            k = -k;
        const double cxp = k * rx * y1 / ry;
        const double cyp = -k * ry * x1 / rx;
        const double cx = cosP * cxp - sinP * cyp + (p1.x() + p2.x()) / 2;
        const double cy = sinP * cxp + cosP * cyp + (p1.y() + p2.y()) / 2;
        const double ux = (x1 - cxp) / rx;
        const double uy = (y1 - cyp) / ry;
        const double vx = (-x1 - cxp) / rx;
        const double vy = (-y1 - cyp) / ry;
        const double theta1 = std::atan2(uy, ux);
        // The signed angle between the two radii, at most half a turn either way. The full turn
        // added or taken below makes its sign agree with sweep, so -90 degrees becomes 270 with
        // sweep on.
        double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        if (sweep && delta < 0)
            delta += 2 * std::numbers::pi;
        else if (!sweep && delta > 0)
            delta -= 2 * std::numbers::pi;
        // Huge radii can still overflow on the way; a count from a value
        // that is not finite would be undefined, so such an arc is a line.
        if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx)
            || !std::isfinite(ry)) {
            m_path.lineTo(p2);
            return;
        }
        // At least 1, so step never divides by zero; 4 covers a full turn even if rounding lifts
        // the quotient past it. 200 degrees gives 3 pieces.
        const int n = std::clamp(static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2))), 1, 4);
        const double step = delta / n;
        // Handle length as a share of the slope: about 0.5523 for a quarter turn, so on a circle
        // of radius 10 the handle is 5.523 long.
        const double h = 4.0 / 3.0 * std::tan(step / 4);
        const auto at = [&](double t) {
            return QPointF(cx + cosP * rx * std::cos(t) - sinP * ry * std::sin(t),
                           cy + sinP * rx * std::cos(t) + cosP * ry * std::sin(t));
        };
        const auto slope = [&](double t) {
            return QPointF(-cosP * rx * std::sin(t) - sinP * ry * std::cos(t),
                           -sinP * rx * std::sin(t) + cosP * ry * std::cos(t));
        };
        double t1 = theta1;
        for (int i = 0; i < n; ++i) {
            const double t2 = t1 + step;
            m_path.cubicTo(at(t1) + h * slope(t1), at(t2) - h * slope(t2), at(t2));
            t1 = t2;
        }
    }

    QStringList m_tokens;
    qsizetype m_index = 0;
    // Text that opens with numbers is read as an absolute move.
    QChar m_command = u'M';
    QPointF m_current;
    QPointF m_start;
    QPainterPath m_path;
};

QHash<QString, QPainterPath>& cache()
{
    static QHash<QString, QPainterPath> paths;
    return paths;
}

int& misses()
{
    static int count = 0;
    return count;
}

} // namespace

QStringList tokens(const QString& data)
{
    QStringList list;
    QString token;
    QChar previous = u' ';
    const auto flush = [&] {
        if (!token.isEmpty()) {
            list.append(token);
            token.clear();
        }
    };
    for (const QChar c : data) {
        if (c.isLetter() && c != u'e' && c != u'E') {
            flush();
            list.append(QString(c));
        } else if (c == u',' || c == u' ' || c == u'\n' || c == u'\t') {
            // Only the built-in artwork comes here, and it has no carriage
            // returns: one stays inside its token like any other character.
            flush();
        } else if (c == u'-') {
            // A minus starts a new number unless it signs an exponent: "10-5" gives "10" and "-5",
            // while "1e-5" stays whole.
            if (previous == u'e' || previous == u'E') {
                token.append(c);
            } else {
                flush();
                token.append(c);
            }
        } else if (c == u'.') {
            // A second point starts a new number: "1.5.5" gives "1.5" and ".5".
            if (token.contains(u'.') && !token.contains(u'e')) {
                flush();
            }
            token.append(c);
        } else {
            token.append(c);
        }
        previous = c;
    }
    // The last number has no separator after it to push it out.
    flush();
    return list;
}

QPainterPath parse(const QString& data)
{
    return Reader(data).run();
}

// The reference points into the hash, and a later call that inserts may move its entries, so use
// or copy the path before asking for another. An empty text is kept like any other, as an empty
// path.
const QPainterPath& cached(const QString& data)
{
    auto& paths = cache();
    auto it = paths.find(data);
    if (it == paths.end()) {
        ++misses();
        it = paths.insert(data, parse(data));
    }
    return *it;
}

int cacheMisses()
{
    return misses();
}

} // namespace nv::NVSVGPath
