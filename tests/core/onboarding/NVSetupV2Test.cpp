// The first run's small rules: the order of the language buttons and who
// counts as an administrator of this machine.
#include "core/onboarding/NVSetupV2.h"

#include "platform/UserGroups.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
QuobiLanguages::Language language(const char* code)
{
    QuobiLanguages::Language l;
    l.code = QString::fromLatin1(code);
    return l;
}

QStringList codes(const QList<QuobiLanguages::Language>& rows)
{
    QStringList out;
    for (const auto& l : rows)
        out << l.code;
    return out;
}
} // namespace

TEST(NVSetupV2Test, TheCurrentLanguageComesFirstAndTheRestKeepTheirOrder)
{
    const QList<QuobiLanguages::Language> ready{language("en"), language("de"), language("fr"), language("es")};
    EXPECT_EQ(codes(NVSetupV2::languageRows("fr", ready)), (QStringList{"fr", "en", "de", "es"}));
    EXPECT_EQ(codes(NVSetupV2::languageRows("pt-BR", ready)), (QStringList{"en", "de", "fr", "es"}));
    EXPECT_TRUE(NVSetupV2::languageRows("en", {}).isEmpty());
}

TEST(NVSetupV2Test, AdministratorsAreRootAndTheSudoWheelAndAdminGroupsAndAFailedLookupCountsAsOne)
{
    struct Case {
        std::optional<QStringList> groups;
        bool admin;
    };
    const Case cases[] = {
        {QStringList{"people", "sudo"}, true},
        {QStringList{"wheel"}, true},
        {QStringList{"admin", "audio"}, true},
        {QStringList{"people", "audio", "sudoers"}, false},
        {QStringList{}, false},
        {std::nullopt, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVSetupV2::isAdmin(c.groups), c.admin) << (c.groups ? c.groups->join(',').toStdString() : "none");
    EXPECT_TRUE(NVSetupV2::isAdmin(QStringLiteral("no-such-user-here-7f3a")));
    // root reads its groups from the real databases.
    const auto rootGroups = platform::UserGroups::groupsOf(QStringLiteral("root"));
    ASSERT_TRUE(rootGroups.has_value());
    EXPECT_TRUE(rootGroups->contains(QStringLiteral("root")));
    // Debian's root is in none of those groups, and is the administrator all the same.
    EXPECT_TRUE(NVSetupV2::isAdmin(QStringLiteral("root")));
}
