/*
 * Compares dotted versions piece by piece, where the first difference decides and a missing piece
 * counts as 0. runs() reads the pieces as integers, while isNewer() keeps them as digit strings
 * and looks at the build numbers only on a tie.
 */
#include "core/install/UpdateManifest.h"

#include <QStringList>

namespace nv {

namespace {

// The digits of each piece with leading zeros gone; "" stands for 0.
QStringList digitPieces(const QString& version)
{
    QStringList out;
    for (const QString& piece : version.split(u'.', Qt::SkipEmptyParts)) {
        QString digits;
        // Other characters are dropped without ending the piece: "1.04b2" gives "1" and "42".
        for (const QChar c : piece)
            if (c >= u'0' && c <= u'9')
                digits += c;
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits[zeros] == u'0')
            ++zeros;
        out << digits.mid(zeros);
    }
    return out;
}

// -1, 0 or 1 for two digit strings without leading zeros.
int compareDigits(const QString& a, const QString& b)
{
    // Without leading zeros the longer string is the larger number, so "10" beats "9", which plain
    // text order would reverse.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool UpdateManifest::runs(const QList<int>& systemVersion) const
{
    const QStringList pieces = minOS.split(u'.', Qt::SkipEmptyParts);
    const qsizetype n = std::max(pieces.size(), systemVersion.size());
    for (qsizetype i = 0; i < n; ++i) {
        bool ok = false;
        const qint64 need = i < pieces.size() ? pieces[i].toLongLong(&ok) : 0;
        const qint64 want = ok ? need : 0;
        const qint64 have = i < systemVersion.size() ? systemVersion[i] : 0;
        // With minOS 13.0, system 12.6 fails at the first piece, and 13 alone passes because its
        // missing piece equals 0.
        if (have != want)
            return have > want;
    }
    return true;
}

bool UpdateManifest::isNewer(const QString& a, qint64 aBuild, const QString& b, qint64 bBuild)
{
    const QStringList x = digitPieces(a);
    const QStringList y = digitPieces(b);
    const qsizetype n = std::max(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int c = compareDigits(i < x.size() ? x[i] : QString(), i < y.size() ? y[i] : QString());
        if (c != 0)
            return c > 0;
    }
    return aBuild > bBuild;
}

} // namespace nv
