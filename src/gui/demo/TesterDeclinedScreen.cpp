/*
 * Fills the shared tester frame for a tester who declined, with no link, and offers a way back
 * through the desk or a way out through the given callback.
 */
#include "gui/demo/TesterDeclinedScreen.h"

#include "core/install/TestBuildDesk.h"
#include "gui/kit/NVButton.h"

namespace nv {

TesterDeclinedScreen::TesterDeclinedScreen(TestBuildDesk& desk, std::function<void()> quit, QWidget* parent)
    : TesterScreen({QStringLiteral("nv.testerDeclined"), QStringLiteral("quobi_20_worried_thinking"),
                    QStringLiteral("Norvale Test needs the tester agreement"),
                    {QStringLiteral("Without it this test edition cannot run. You can read the agreement again, or "
                                    "quit and use Norvale instead.")},
                    std::nullopt, QStringLiteral("Read it again"), QStringLiteral("Quit Norvale Test")},
                   parent)
{
    // Withdraws the refusal only; nothing is accepted here.
    connect(readAgainButton(), &QAbstractButton::clicked, this, [&desk] { desk.setDeclined(false); });
    // The callback is called without a check, so it must not be empty.
    connect(quitButton(), &QAbstractButton::clicked, this, [quit = std::move(quit)] { quit(); });
}

} // namespace nv
