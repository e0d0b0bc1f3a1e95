/*
 * Fills the shared tester frame with the agreement's words and turns its two buttons into writes
 * on the desk: one records an acceptance, the other a refusal. The screen keeps no answer itself
 * and does not close or replace itself, so whoever shows it has to follow the desk.
 */
#include "gui/demo/TesterAgreementScreen.h"

#include "core/install/NVMakerPage.h"
#include "core/install/NVTesterAgreement.h"
#include "core/install/TestBuildDesk.h"
#include "gui/kit/NVButton.h"

namespace nv {

QUrl TesterAgreementScreen::builtInURL()
{
    return NVMakerPage::url(QStringLiteral("/norvale/legal/tester-agreement"));
}

TesterAgreementScreen::TesterAgreementScreen(TestBuildDesk& desk, const QUrl& agreement, std::function<QDateTime()> now,
                                             QWidget* parent)
    : TesterScreen({QStringLiteral("nv.testerAgreement"), QStringLiteral("quobi_18_perched_singing"),
                    QStringLiteral("Before you test Norvale Test"),
                    {QStringLiteral("Norvale Test is a test edition. It may break, it always sends detailed technical "
                                    "diagnostics, and the team may contact you about what you tried."),
                     QStringLiteral("Tester agreement, version ") + NVTesterAgreement::kCurrent + u'.'},
                    QPair<QString, QUrl>{QStringLiteral("Read the tester agreement"), agreement},
                    QStringLiteral("Agree"), QStringLiteral("Decline")},
                   parent)
{
    // The clock is asked at the click, not when the screen is built, so the time kept is that of
    // agreeing. The version kept is the same constant the text above shows.
    connect(agreeButton(), &QAbstractButton::clicked, this,
            [&desk, now = std::move(now)] { desk.accept(NVTesterAgreement::kCurrent, now()); });
    connect(declineButton(), &QAbstractButton::clicked, this, [&desk] { desk.setDeclined(true); });
}

} // namespace nv
