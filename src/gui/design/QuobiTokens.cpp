/*
 * Keeps one fixed table from mood name to idle-motion names and answers for a single mood by
 * scanning it, so both functions read the same data.
 */
#include "gui/design/QuobiTokens.h"

namespace nv::QuobiTokens::Life {

const QList<std::pair<QString, QStringList>>& moods()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<std::pair<QString, QStringList>> table{
        {QStringLiteral("free"), {QStringLiteral("breath-calm"), QStringLiteral("breath-alt")}},
        {QStringLiteral("watching"),
         {QStringLiteral("lurk"), QStringLiteral("sway"), QStringLiteral("shiver")}},
        {QStringLiteral("creeping"), {QStringLiteral("lurk"), QStringLiteral("shiver")}},
        {QStringLiteral("chase"), {QStringLiteral("run"), QStringLiteral("flap")}},
        {QStringLiteral("caged"), {QStringLiteral("breath-calm"), QStringLiteral("swing")}},
        {QStringLiteral("hooked"),
         {QStringLiteral("breath-calm"), QStringLiteral("swing"), QStringLiteral("floaty"),
          QStringLiteral("floaty-alt")}},
        {QStringLiteral("focus"), {QStringLiteral("breath-sleep")}},
    };
    return table;
}

QStringList motionsOf(const QString& mood)
{
    // The match is exact and case-sensitive: "chase" gives run and flap, while "Chase" falls
    // through to the empty list.
    for (const auto& [name, motions] : moods())
        if (name == mood)
            return motions;
    return {};
}

} // namespace nv::QuobiTokens::Life
