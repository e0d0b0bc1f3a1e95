/*
 * Checks the default engine paths, the environment's overrides and a test folder that stands in as
 * the current paths until it is destroyed.
 */
#include "core/base/EnginePaths.h"
#include "support/EngineFolder.h"

#include <gtest/gtest.h>

using nv::EnginePaths;

TEST(EnginePathsTest, DefaultsAreTheRealOnes)
{
    const EnginePaths p;
    EXPECT_EQ(p.engineDir, "/usr/local/norvale");
    EXPECT_EQ(p.dataDir(), "/usr/local/norvale/data");
    EXPECT_EQ(p.tokenPath(), "/usr/local/norvale/app-token");
    EXPECT_EQ(p.port, 8080);
}

TEST(EnginePathsTest, EnvironmentOnlyCountsInDevBuilds)
{
    // The doubled and the trailing slash are there to be cleaned away, which leaves /tmp/engine/x.
    qputenv("NORVALE_ENGINE_DIR", "/tmp/engine//x/");
    qputenv("NORVALE_ENGINE_PORT", "9191");
    const EnginePaths p = EnginePaths::fromEnvironment();
#ifdef NV_DEV_OVERRIDES
    EXPECT_EQ(p.engineDir, "/tmp/engine/x");
    EXPECT_EQ(p.port, 9191);
    // Ports end at 65535, so this value is refused and the default 8080 stays.
    qputenv("NORVALE_ENGINE_PORT", "70000");
    EXPECT_EQ(EnginePaths::fromEnvironment().port, 8080);
#else
    EXPECT_EQ(p, EnginePaths());
#endif
    // The environment belongs to the whole process, so later tests would see these values.
    qunsetenv("NORVALE_ENGINE_DIR");
    qunsetenv("NORVALE_ENGINE_PORT");
}

TEST(EnginePathsTest, ATestFolderBecomesCurrentForItsLifetime)
{
    {
        nv::test::EngineFolder folder(4321);
        folder.version("34").token("secret").makeCurrent();
        EXPECT_EQ(EnginePaths::current().engineDir, folder.path());
        EXPECT_EQ(EnginePaths::current().port, 4321);
    }
    EXPECT_EQ(EnginePaths::current(), EnginePaths::fromEnvironment());
}
