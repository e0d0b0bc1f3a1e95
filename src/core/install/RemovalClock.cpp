#include "core/install/RemovalClock.h"

#include "core/base/FileRead.h"
#include "core/base/WholeNumber.h"
#include "platform/BootClock.h"

#include <QStringDecoder>

#include <cmath>

namespace nv::RemovalClock {

namespace {

constexpr qint64 kMaxLedgerBytes = 64 * 1024;
constexpr double kDriftSlack = 60;

// The ledger's next field from `at` on, empty past the last one. Fields are
// separated by runs of spaces, tabs and line feeds; a carriage return or any
// other blank belongs to its field.
QStringView nextField(QStringView text, qsizetype& at)
{
    const auto separates = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; };
    while (at < text.size() && separates(text[at]))
        ++at;
    const qsizetype from = at;
    while (at < text.size() && !separates(text[at]))
        ++at;
    return text.sliced(from, at - from);
}

} // namespace

std::optional<Ledger> parse(const QString& text)
{
    // A text with a broken surrogate pair is no ledger.
    if (!text.isValidUtf16())
        return std::nullopt;
    qsizetype at = 0;
    const QStringView bootID = nextField(text, at);
    // A missing field reads as empty, which is no number.
    const auto bootTime = WholeNumber::parse(nextField(text, at));
    const auto skew = WholeNumber::parse(nextField(text, at));
    if (!bootTime || *bootTime < 0 || !skew)
        return std::nullopt;
    return Ledger{bootID.toString(), double(*bootTime), double(*skew)};
}

double liveSkew(const std::optional<Ledger>& ledger, const std::optional<QString>& bootID,
                const std::optional<double>& bootMoment)
{
    if (!ledger)
        return 0;
    // A skew that made the clock run behind only holds within its own boot.
    if (!bootID || *bootID != ledger->bootID)
        return ledger->skew >= 0 ? ledger->skew : 0;
    if (!bootMoment)
        return ledger->skew;
    const double drift = *bootMoment - ledger->bootTime;
    return std::abs(drift) > kDriftSlack ? ledger->skew + drift : ledger->skew;
}

double liveSkew(double, const EnginePaths& paths)
{
    QString text;
    if (const auto bytes = FileRead::capped(paths.file(QStringLiteral("clock-ledger")), kMaxLedgerBytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(*bytes);
        if (!utf8.hasError())
            text = decoded;
    }
    const auto ledger = parse(text);
    if (!ledger)
        return 0;
    return liveSkew(ledger, platform::BootClock::bootID(), platform::BootClock::bootMoment());
}

} // namespace nv::RemovalClock
