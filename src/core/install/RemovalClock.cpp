#include "core/install/RemovalClock.h"

#include "core/base/FileRead.h"
#include "core/base/WholeNumber.h"
#include "platform/BootClock.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace nv::RemovalClock {

namespace {

constexpr qint64 kMaxLedgerBytes = 64 * 1024;
constexpr double kDriftSlack = 60;

} // namespace

std::optional<Ledger> parse(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[ \\t\\n]+"));
    const QStringList fields = text.split(separators, Qt::SkipEmptyParts);
    if (fields.size() < 3)
        return std::nullopt;
    const auto bootTime = WholeNumber::parse(fields[1]);
    const auto skew = WholeNumber::parse(fields[2]);
    if (!bootTime || *bootTime < 0 || !skew)
        return std::nullopt;
    return Ledger{fields[0], double(*bootTime), double(*skew)};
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
