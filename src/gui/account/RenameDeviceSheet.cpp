/*
 * Offers one name field in a modal sheet and passes the cleaned name to the account store. Both
 * the Save button and the wait line's retry go through save(), whose callback shows the toast and
 * then closes the sheet or reports the failure. m_busy and m_error hold the state in between, and
 * render() has to run after either changes for the widgets to follow.
 */
#include "gui/account/RenameDeviceSheet.h"

#include "core/account/AccountStore.h"
#include "core/base/TextCut.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/NVWaitStep.h"
#include "core/l10n/NVText.h"
#include "gui/account/AccountSheetKit.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/kit/QuobiWait.h"
#include "gui/setup/NVSheetPair.h"

#include <QLineEdit>
#include <QPointer>

namespace nv {

namespace {
constexpr qreal kRenameGap = 12;
}

// Trimming comes before the cut, so leading spaces don't use up the limit: "  Desk PC " becomes
// "Desk PC", and 70 letters become the first 64. Blank input gives an empty string, which save()
// refuses.
QString RenameDeviceSheet::cleaned(const QString& typed)
{
    return graphemePrefix(typed.trimmed(), kMaxName);
}

RenameDeviceSheet::RenameDeviceSheet(NVDevice device, AccountStore& store, NVToastCenter& toasts, QWidget* parent)
    : RenameDeviceSheet(Parts{}, std::move(device), store, toasts, parent)
{
}

RenameDeviceSheet::RenameDeviceSheet(Parts parts, NVDevice device, AccountStore& store, NVToastCenter& toasts,
                                     QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent),
      m_device(std::move(device)), m_store(store), m_toasts(toasts)
{
    setObjectName(QStringLiteral("nv.rename.sheet"));
    nvFill(this, NVRoleKey::canvas);
    setModal(true);
    const QString title = nv::tr(QStringLiteral("mac.rename.title"), m_device.name);
    setAccessibleName(title);
    nvVStack(0, {}, parts.head)
        ->addWidget(new QuobiSheetHead(QStringLiteral("quobi_17_waving_hello"), title, std::nullopt, std::nullopt, kArt));

    auto* body = nvVStack(kRenameGap, {}, parts.body);
    m_field = new NVField(nv::tr(QStringLiteral("mac.rename.label")), m_device.name,
                          nv::tr(QStringLiteral("mac.rename.hint")), false, parts.body);
    m_field->setObjectName(QStringLiteral("nv.rename.field"));
    // Set before textChanged is connected below. render() uses the error text, the wait line and
    // the Save button, and none of those exists yet at this point.
    m_field->setText(m_device.name);
    body->addWidget(m_field);
    m_errorText = new NVRunsText(QString(), parts.body);
    nvType(m_errorText, NV::Typography::callout);
    m_errorText->setColor(&NVPalette::text2);
    m_errorText->setObjectName(QStringLiteral("nv.rename.error"));
    body->addWidget(m_errorText);

    auto* foot = nvVStack(kRenameGap, {}, parts.foot);
    // The retry passes true because the wait line is visible only while m_busy is set, and
    // save(false) would return at once.
    m_wait = new QuobiWait(NVWaitSteps::line(NVWaitStep::save),
                           QuobiWaitOptions{.onRetry = [this] { save(true); }, .compact = true}, parts.foot);
    m_wait->setObjectName(QStringLiteral("nv.rename.wait"));
    foot->addWidget(m_wait);
    const NVSheetPair pair = nvSheetPair(this, nv::tr(QStringLiteral("common.cancel")),
                                         nv::tr(QStringLiteral("common.save")), kPairMin);
    m_cancel = pair.cancel;
    m_save = pair.main;
    m_cancel->setObjectName(QStringLiteral("nv.rename.cancel"));
    m_save->setObjectName(QStringLiteral("nv.rename.save"));
    foot->addWidget(pair.widget);

    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_save, &QAbstractButton::clicked, this, [this] { save(false); });
    connect(m_field, &NVField::textChanged, this, &RenameDeviceSheet::render);
    render();
}

// An empty name is dropped without a message, even on a retry. Otherwise m_busy blocks a second
// request unless again is true.
void RenameDeviceSheet::save(bool again)
{
    const QString name = cleaned(m_field->text());
    if (name.isEmpty() || (!again && m_busy))
        return;
    m_busy = true;
    m_error.clear();
    render();
    // The sheet may be gone when the answer comes: the toast still shows.
    QPointer<RenameDeviceSheet> self(this);
    // The callback takes this pointer and copies of both names, so the toast needs nothing from
    // the sheet. The toast center itself must still exist when the answer comes.
    NVToastCenter* toasts = &m_toasts;
    const QString oldName = m_device.name;
    m_store.renameDevice(m_device.id, name, [self, toasts, oldName, name](const std::optional<QString>& failure) {
        if (!failure) {
            toasts->show(NVToast{QUuid::createUuid(), NVStateGlyphKind::check, nv::tr(QStringLiteral("mac.rename.doneLead")),
                                 nv::tr(QStringLiteral("mac.rename.doneText"), oldName, name), false});
        }
        // Cancel stays enabled during a request, so the sheet can be closed and destroyed before
        // the answer. Everything below touches its members.
        if (!self)
            return;
        self->m_busy = false;
        if (failure) {
            // The sheet stays open with the typed name still in the field, ready for another Save.
            self->m_error = *failure;
            self->render();
        } else {
            self->accept();
        }
    });
}

void RenameDeviceSheet::render()
{
    m_errorText->setText(m_error);
    m_errorText->setVisible(!m_error.isEmpty());
    m_wait->setVisible(m_busy);
    // Uses the same blank test as save(), so an enabled button always has a name to send.
    m_save->setEnabled(!m_busy && !m_field->text().trimmed().isEmpty());
    refit();
}

} // namespace nv
