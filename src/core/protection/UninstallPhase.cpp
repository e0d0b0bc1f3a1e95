/*
 * Works out from the text of a removal request whether the removal is waiting, open or neither.
 * The text is split into numbers, request() turns them into a start, a wait and a window, and
 * phase() places the current time among them. read, of and early share this path, so they agree on
 * what a valid request is. Text without a usable number, or with times out of range, ends as none
 * or false.
 */
#include "core/protection/UninstallPhase.h"

#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"

#include <QLocale>

#include <cmath>

namespace nv {

namespace {

constexpr double kDefaultWait = 3600;
constexpr double kDefaultWindow = 10800;
constexpr double kWindowAfterWait = 5400;

// `requested` is in engine time; `wait` and `window` are lengths in seconds that follow it one
// after the other.
struct Request {
    double requested;
    double wait;
    double window;
};

// A request whose every moment is a real time. A time or wait that is not one
// would reach a clock text; such a file reads as nothing requested.
std::optional<Request> request(const QString& raw)
{
    const QList<double> n = RemovalFiles::numbers(raw);
    if (n.isEmpty())
        return std::nullopt;
    // A lone "1000" opens at 4600 and closes at 15400. With a second number the window changes
    // too: "1000 60" opens at 1060 and closes at 6460. Further numbers are ignored.
    Request r{n[0], kDefaultWait, kDefaultWindow};
    if (n.size() >= 2) {
        r.wait = n[1];
        r.window = kWindowAfterWait;
    }
    if (!EngineTime::isTime(r.requested) || !EngineTime::isTime(r.requested + r.wait)
        || !EngineTime::isTime(r.requested + r.wait + r.window))
        return std::nullopt;
    return r;
}

// The opening moment belongs to the window and the closing moment does not. For "1000" with a skew
// of 100, a clock of 5000 is engine time 4900: open, closing at 15500 on the wall clock.
UninstallPhase phase(const Request& r, double now, double skew)
{
    const double opens = r.requested + r.wait;
    const double engineNow = now - skew;
    if (opens > engineNow) {
        if (const auto at = EngineTime::date(skew + opens))
            return UninstallPhase::waiting(*at);
        return UninstallPhase::none();
    }
    if (engineNow < opens + r.window) {
        if (const auto at = EngineTime::date(skew + opens + r.window))
            return UninstallPhase::open(*at);
    }
    return UninstallPhase::none();
}

} // namespace

namespace RemovalFiles {

namespace {

// ASCII digits only; QChar::isDigit would also accept those of other scripts.
bool digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Returns `i` unchanged when no digit stands there, which is how isDecimal notices an empty run.
qsizetype digits(QStringView s, qsizetype i)
{
    while (i < s.size() && digit(s[i]))
        ++i;
    return i;
}

// [+-]? (digits .? digits* | . digits) ([eE] [+-]? digits)?, the whole piece.
bool isDecimal(QStringView s)
{
    qsizetype i = !s.isEmpty() && (s[0] == u'+' || s[0] == u'-') ? 1 : 0;
    const qsizetype whole = digits(s, i);
    // "5." and ".5" both pass, a lone "." does not.
    if (whole > i) {
        i = whole;
        if (i < s.size() && s[i] == u'.')
            i = digits(s, i + 1);
    } else {
        if (i >= s.size() || s[i] != u'.')
            return false;
        const qsizetype fraction = digits(s, i + 1);
        if (fraction == i + 1)
            return false;
        i = fraction;
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < s.size() && (s[e] == u'+' || s[e] == u'-'))
            ++e;
        const qsizetype exponent = digits(s, e);
        if (exponent == e)
            return false;
        i = exponent;
    }
    // Leftover characters refuse the whole piece, so "12x" is not read as 12.
    return i == s.size();
}

} // namespace

QList<double> numbers(const QString& raw)
{
    // Read on every refresh pass: plain scanning, no regular expressions.
    QList<double> out;
    const QStringView text(raw);
    qsizetype start = 0;
    // Runs one step past the end so that a last piece without a separator after it is still taken.
    // A tab does not separate: "1000\t60" is one piece and gets skipped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n' && text[i] != u'\r')
            continue;
        const QStringView piece = text.sliced(start, i - start);
        start = i + 1;
        if (piece.isEmpty() || !isDecimal(piece))
            continue;
        // A well-formed piece can still be too large for a double, such as "1e999"; it is left
        // out.
        bool ok = false;
        const double v = QLocale::c().toDouble(piece, &ok);
        if (ok && std::isfinite(v))
            out.append(v);
    }
    return out;
}

// A skew that is not a number would make both comparisons in phase() false and turn a pending
// removal into none.
double skewOrZero(double skew)
{
    return std::isfinite(skew) ? skew : 0;
}

} // namespace RemovalFiles

std::optional<QString> UninstallPhase::requestText(const EnginePaths& paths)
{
    return EngineFile::text(paths.file(QStringLiteral("uninstall.request")));
}

UninstallPhase UninstallPhase::read(double now, double skew, const EnginePaths& paths)
{
    const auto raw = requestText(paths);
    return raw ? of(*raw, now, skew) : none();
}

UninstallPhase UninstallPhase::of(const QString& raw, double now, double skew)
{
    const auto r = request(raw);
    return r ? phase(*r, now, RemovalFiles::skewOrZero(skew)) : none();
}

bool UninstallPhase::early(const QString& raw, double now, double skew)
{
    const QList<double> n = RemovalFiles::numbers(raw);
    // The wait must be written in the file; the default never counts. "1000 1" is early from 1001
    // until just before 6401.
    if (n.size() < 2 || n[1] != 1)
        return false;
    const auto r = request(raw);
    return r && phase(*r, now, RemovalFiles::skewOrZero(skew)).kind == Kind::open;
}

} // namespace nv
