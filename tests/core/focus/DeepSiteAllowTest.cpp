// Adding a typed site to the Deep Focus list: not a domain, already there,
// room for one more at 19, full at 20.
#include "core/focus/DeepSiteAllow.h"

#include <gtest/gtest.h>

using namespace nv;
using Kind = DeepSiteAllow::Adding::Kind;

namespace {
QStringList sites(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("site%1.com").arg(i);
    return out;
}
} // namespace

TEST(DeepSiteAllowTest, Adding)
{
    struct Case {
        const char* typed;
        int listed;
        Kind kind;
    };
    const Case cases[] = {
        {"not a site", 0, Kind::invalid},
        {"localhost", 3, Kind::invalid},
        {" HTTPS://www.Site1.com/path ", 3, Kind::listed},
        {"site1.com", 25, Kind::listed}, // listed wins over full
        {"new.org", 19, Kind::added},
        {"new.org", 20, Kind::full},
        {"nonsense", 20, Kind::invalid}, // invalid wins over full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList list = sites(c.listed);
        const DeepSiteAllow::Adding r = DeepSiteAllow::adding(QString::fromLatin1(c.typed), list);
        EXPECT_EQ(r.kind, c.kind);
        if (c.kind == Kind::added) {
            EXPECT_EQ(r.list.size(), c.listed + 1);
            EXPECT_EQ(r.list.last(), u"new.org");
            EXPECT_EQ(r.list.mid(0, c.listed), list);
        } else {
            EXPECT_TRUE(r.list.isEmpty());
        }
    }
    EXPECT_EQ(DeepSiteAllow::normalize(QStringLiteral("WWW.Example.COM.")), u"example.com");
}
