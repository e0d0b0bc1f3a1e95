/*
 * Pins the wait steps' raw names and their order, the text key behind each step, and which steps
 * may be retried.
 */
#include "core/kit/NVWaitStep.h"

#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVWaitStepTest, RawValuesAreTheCaseNamesInOrderAndExact)
{
    const QStringList expected{"install",   "engineStart", "permissions", "signInSend", "signInCheck", "wallet",
                               "payOpening", "payConfirm", "notice",      "deepStart",  "deepEnd",     "sync",
                               "place",      "regions",    "save",        "focusLock"};
    // Checked first, so that the loop's index stays inside both lists.
    ASSERT_EQ(NVWaitSteps::all().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const NVWaitStep step = NVWaitSteps::all()[i];
        EXPECT_EQ(NVWaitSteps::rawValue(step), expected[i]);
        EXPECT_EQ(NVWaitSteps::from(expected[i]), step);
    }
    // Wrong capitals, a trailing space, an empty string and a full text key are all refused.
    for (const char* raw : {"Wallet", "SignInSend", "wallet ", "", "wait.mac.save"})
        EXPECT_FALSE(NVWaitSteps::from(QString::fromLatin1(raw))) << raw;
}

TEST(NVWaitStepTest, LinesRetriesAndTheTwoBorrowedTexts)
{
    for (NVWaitStep step : NVWaitSteps::all()) {
        const QString key = NVWaitSteps::lineKey(step);
        // Wallet and notice use keys from elsewhere; the others put their raw name after a fixed
        // prefix, so `save` gives "wait.mac.save".
        if (step == NVWaitStep::wallet)
            EXPECT_EQ(key, "wallet.x.loading");
        else if (step == NVWaitStep::notice)
            EXPECT_EQ(key, "spend.x.asking");
        else
            EXPECT_EQ(key, "wait.mac." + NVWaitSteps::rawValue(step));
        // Every line has a text of its own, in the current language and in a named one.
        EXPECT_NE(NVWaitSteps::line(step), key);
        EXPECT_EQ(NVWaitSteps::line(step, QStringLiteral("en")), tr(key, inLanguage("en")));
        // Install and payOpening are the two steps that offer no retry.
        const bool once = step == NVWaitStep::install || step == NVWaitStep::payOpening;
        EXPECT_EQ(NVWaitSteps::mayRetry(step), !once) << key.toStdString();
    }
}

} // namespace
} // namespace nv
