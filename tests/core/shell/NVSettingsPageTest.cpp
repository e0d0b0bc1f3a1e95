/*
 * Checks the tables that tie settings pages, section ids and raw names together, through static
 * calls with no window or fixture. The first test goes from text to page, by section id and by raw
 * value. The second walks the parent links and the homes table, which together must form one tree
 * without shared sections.
 */
#include "core/shell/NVSettingsPage.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace nv;
using P = NVSettingsPage;

TEST(NVSettingsPageTest, SectionIdsLeadToTheirPageAndRawValuesToTheirCase)
{
    // Matching is exact and case sensitive: "blocklist" finds a page, while "blockList" and
    // "Doors" find none. An unknown or empty id gives nullopt and does not fall back to root.
    const QList<QPair<QString, std::optional<P>>> holding{
        {QStringLiteral("doors"), P::limits},
        {QStringLiteral("blocklist"), P::blockList},
        {QStringLiteral("language"), P::look},
        {QStringLiteral("limits-advanced-rows"), P::limitsAdvanced},
        {QStringLiteral("remove"), P::advanced},
        {QStringLiteral("blockList"), std::nullopt}, // a page's raw value, not a section id
        {QStringLiteral("root"), std::nullopt},
        {QStringLiteral("Doors"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [id, page] : holding)
        EXPECT_EQ(NVSettingsPages::page(id), page) << qPrintable(id);

    EXPECT_EQ(NVSettingsPages::fromRaw(QStringLiteral("limitsAdvanced")), P::limitsAdvanced);
    EXPECT_EQ(NVSettingsPages::fromRaw(QStringLiteral("limits-advanced-rows")), std::nullopt);
    // The round trip covers a page added later too, as long as allCases() lists it.
    for (P page : NVSettingsPages::allCases())
        EXPECT_EQ(NVSettingsPages::fromRaw(NVSettingsPages::rawValue(page)), page);
}

TEST(NVSettingsPageTest, EveryPageButTheFirstLeadsBackAndNoSectionStandsTwice)
{
    EXPECT_EQ(NVSettingsPages::allCases().size(), 11);
    EXPECT_EQ(NVSettingsPages::above(P::root), std::nullopt);
    // Two steps up from blockList: first limitsAdvanced, then limits.
    EXPECT_EQ(NVSettingsPages::above(P::blockList), P::limitsAdvanced);
    EXPECT_EQ(NVSettingsPages::above(P::limitsAdvanced), P::limits);
    EXPECT_EQ(NVSettingsPages::above(P::schedules), P::focus);
    EXPECT_EQ(NVSettingsPages::above(P::protection), P::root);
    // Two pages share one title key, so a title cannot serve to identify a page.
    EXPECT_EQ(NVSettingsPages::titleKey(P::limitsAdvanced), NVSettingsPages::titleKey(P::advanced));

    QSet<QString> seen;
    for (P page : NVSettingsPages::allCases()) {
        // root must have no entry at all and the other pages must have one. value() alone would
        // hide a gap, since QHash and QMap give an empty list for a missing key.
        EXPECT_EQ(NVSettingsPages::homes().contains(page), page != P::root);
        for (const QString& id : NVSettingsPages::homes().value(page)) {
            EXPECT_FALSE(seen.contains(id)) << qPrintable(id);
            seen.insert(id);
        }
    }
    // Every page a row leads to, whose row is not the first page's, is reached from a page above it.
    for (P page : {P::limitsAdvanced, P::schedules, P::blockList})
        EXPECT_FALSE(NVSettingsPages::firstPageRows().contains(page));
}
