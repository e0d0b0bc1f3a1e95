/*
 * Wraps the step view in a dialog that starts at the later door's confirmation and is rejected
 * when the steps are closed or reset to none. Other step changes renew the title and refit the
 * height. open() adds the two ways that lead elsewhere and sees to it that the wallet way does not
 * also call `done`.
 */
#include "gui/today/FreeSiteSheet.h"

#include "core/shell/AppRouter.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/today/FreeStepView.h"

#include <QTimer>

#include <memory>

namespace nv {

FreeSiteSheet::FreeSiteSheet(QString domain, GuardState& state, DoorDesk& doors, Actions actions, QWidget* parent)
    : QDialog(parent), m_domain(std::move(domain)), m_actions(std::move(actions))
{
    setModal(true);
    setObjectName(QStringLiteral("nv.freeSite"));
    setFixedWidth(kWidth);
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this);

    auto* column = nvVStack(0, {20, 20, 20, 20}, this);
    m_steps = new FreeStepView(m_domain, state, doors,
                               {[this] { reject(); },
                                [this] {
                                    if (m_actions.onSignIn)
                                        m_actions.onSignIn();
                                },
                                [this] {
                                    if (m_actions.onUseWallet)
                                        m_actions.onUseWallet();
                                },
                                [this](const std::optional<FreeStep>& step) {
                                    if (!step)
                                        return reject();
                                    retitle();
                                    // each step has its own height
                                    QTimer::singleShot(0, this, [this] { fitHeight(); });
                                }},
                               this);
    column->addWidget(m_steps);
    retitle();
    // Comes after m_steps is assigned, since the step callback calls retitle(), which reads it.
    // This first step also queues the first fitHeight().
    m_steps->setStep(FreeStep::confirm(NVDoorKind::later));
}

void FreeSiteSheet::fitHeight()
{
    // Measured at the sheet's one width: its size hint's own width would lay
    // the wrapped lines of a large text size out wider, and so shorter.
    resize(kWidth, layout()->totalHeightForWidth(kWidth));
}

void FreeSiteSheet::retitle()
{
    setWindowTitle(m_steps->sheetTitle(std::nullopt));
    setAccessibleName(windowTitle());
}

FreeSiteSheet* FreeSiteSheet::open(QWidget* page, GuardState& state, DoorDesk& doors, const QString& domain,
                                   std::function<void()> done, std::function<void()> useWallet)
{
    // Shared by the wallet action and the finished handler. reject() emits finished before it
    // returns, so the flag has to be raised first, or `done` would run as well as `useWallet`.
    auto handedOver = std::make_shared<bool>(false);
    auto* sheet = new FreeSiteSheet(domain, state, doors, {}, page);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Filled in after construction because the actions need the sheet's pointer; the step view's
    // lambdas read m_actions only at the press. The flag stays down here, so `done` runs during
    // reject(), before the account page is opened.
    sheet->m_actions.onSignIn = [sheet] {
        sheet->reject();
        AppRouter::shared().open(AppRouter::Destination::account, true);
    };
    sheet->m_actions.onUseWallet = [sheet, handedOver, useWallet = std::move(useWallet)] {
        *handedOver = true;
        // Qt defers the deletion on close, so this closure and its `useWallet` are still there
        // after the call.
        sheet->reject();
        if (useWallet)
            useWallet();
    };
    QObject::connect(sheet, &QDialog::finished, sheet, [handedOver, done = std::move(done)] {
        if (!*handedOver && done)
            done();
    });
    // Qualified because the static open() of this class hides the one of QDialog.
    sheet->QDialog::open();
    return sheet;
}

} // namespace nv
