/*
 * Composes the sentences shown while an email address is added or replaced, from the kind of
 * contact, its masked form and the proofs required. The functions keep no state between calls, and
 * any kind other than "phone" is worded as the current email address.
 */
#include "core/accountdesks/NVAddEmailWords.h"

#include "core/install/NVCodeLifetime.h"

#include <QRegularExpression>

// Email first suits proofText(), whose email wording can announce a phone code still to come.
const QStringList nv::NVAddEmailWords::proofOrder{QStringLiteral("email"), QStringLiteral("phone")};

namespace nv::NVAddEmailWords {

namespace {
// An empty masked form counts as none, so the sentence never ends in a blank.
QString target(const QString& kind, const std::optional<QString>& masked)
{
    return masked && !masked->isEmpty() ? *masked : kindName(kind);
}
} // namespace

QString kindName(const QString& kind)
{
    return kind == u"phone" ? QStringLiteral("your phone number") : QStringLiteral("your current email address");
}

std::optional<QString> reason(const QString& fromServer)
{
    // Matches only a link that ends the text and follows a colon, so a link in mid-sentence stays.
    // "Prove it first" plus a colon and link becomes "Prove it first."
    static const QRegularExpression link(QStringLiteral(":\\s*https?://\\S+\\s*$"));
    QString text = fromServer.trimmed();
    const QRegularExpressionMatch m = link.match(text);
    if (m.hasMatch())
        text = text.left(m.capturedStart());
    text = text.trimmed();
    // Text that was blank, or nothing but a colon and a link, gives no reason rather than a lone
    // full stop.
    if (text.isEmpty())
        return std::nullopt;
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

QString proofCount(qsizetype position, qsizetype total)
{
    // A single proof needs no counter; the first of two gives "Code 1 of 2".
    if (total < 2)
        return {};
    return QStringLiteral("Code %1 of %2").arg(position).arg(total);
}

QString proofText(const QString& verify, const std::optional<QString>& masked, const QStringList& needs)
{
    const QString to = target(verify, masked);
    if (verify == u"phone")
        return QStringLiteral("Your account also has a phone number, so changing its email address needs a code sent to ")
             + to + QStringLiteral(" first.");
    return QStringLiteral("Changing your email address needs a code sent to ") + to
         + (needs.contains(QStringLiteral("phone")) ? QStringLiteral(" and one sent to your phone number first.")
                                                    : QStringLiteral(" first."));
}

QString proofRanOut(const QStringList& kinds)
{
    // An empty list is worded as one email code, through the default of value().
    if (kinds.size() < 2)
        return QStringLiteral("Nothing was changed yet: the code sent to ")
             + kindName(kinds.value(0, QStringLiteral("email")))
             + QStringLiteral(" ran out before the change, so it is asked for again.");
    QStringList names;
    for (const QString& k : kinds)
        names << kindName(k);
    return QStringLiteral("Nothing was changed yet: the codes sent to ") + names.join(QStringLiteral(" and "))
         + QStringLiteral(" ran out before the change, so they are asked for again.");
}

QString proofCodeLine(const QString& verify, const std::optional<QString>& masked, std::optional<double> expiresIn)
{
    QString line = QStringLiteral("We sent it to ") + kindName(verify);
    if (masked && !masked->isEmpty())
        line += QStringLiteral(", ") + *masked;
    // The lifetime sentence comes from NVCodeLifetime, which also receives an absent expiry.
    return line + QStringLiteral(". ") + NVCodeLifetime::line(expiresIn);
}

QString proofButton(const QString& verify, const std::optional<QString>& masked)
{
    return QStringLiteral("Send the code to ") + target(verify, masked);
}

} // namespace nv::NVAddEmailWords
