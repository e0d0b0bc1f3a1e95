/*
 * Turns the desk's current offer and stage into a small window and sends the person's answers back
 * to the desk. Four static functions pick the picture and the wording for an offer. The
 * constructor builds the rows and connects the controls straight to the desk; update then fills,
 * shows, hides and locks them from the desk's state, once at construction and again at each
 * changed signal. RelocateWindow keeps at most one such sheet and builds a new one after the last
 * was closed.
 */
#include "gui/install/RelocateSheet.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/install/InstallLabel.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVSetupCheckbox.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/kit/QuobiWait.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nv {

namespace {
const QString kApp = QStringLiteral("Norvale");
constexpr qreal kSpacing = 16;
constexpr qreal kPadding = 32;
constexpr int kWidth = 560;
constexpr qreal kArtSize = 72;
constexpr qreal kFailureSpacing = 4;
constexpr qreal kButtonSpacing = 8;
using K = NVRelocate::Offer::Kind;
} // namespace

QString RelocateSheet::art(const NVRelocate::Offer& offer)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. The kinds that only break share the picture returned at the end.
    switch (offer.kind) {
    case K::replace: return QStringLiteral("quobi_28_back_to_freedom");
    case K::openNewer: return QStringLiteral("quobi_17_waving_hello");
    case K::move: return QStringLiteral("quobi_08_flying_free");
    case K::restartInPlace: return QStringLiteral("quobi_29_soaring");
    case K::none:
    case K::byHand:
    case K::notOurs: break;
    }
    return QStringLiteral("quobi_20_worried_thinking");
}

QString RelocateSheet::title(const NVRelocate::Offer& offer, const QString& app)
{
    switch (offer.kind) {
    case K::replace: return nv::tr(QStringLiteral("relocate.replace.title"), app);
    case K::openNewer: return nv::tr(QStringLiteral("relocate.newer.title"), app);
    case K::restartInPlace: return nv::tr(QStringLiteral("relocate.restart.title"), app);
    case K::byHand: return nv::tr(QStringLiteral("relocate.byHand.title"), app);
    case K::notOurs: return nv::tr(QStringLiteral("relocate.notOurs.title"));
    case K::move:
    case K::none: break;
    }
    // A kind of none gets the same wording as move, here and in line and button, so a call made
    // without a real offer still returns text.
    return nv::tr(QStringLiteral("relocate.move.title"), app);
}

QString RelocateSheet::line(const NVRelocate::Offer& offer, const NVRelocate::Facts& facts, const QString& app)
{
    const QString& mine = facts.mine.version;
    switch (offer.kind) {
    case K::replace:
        // The order matters: offer.old can be empty and is dereferenced in the last return, so the
        // empty case has to leave first. With 1.2 as old and 1.3 as mine, the last line names both
        // in that order; when same is set, only mine is named.
        if (!offer.old)
            return nv::tr(QStringLiteral("relocate.replace.lineRunning"), app);
        if (offer.same)
            return nv::tr(QStringLiteral("relocate.replace.lineSame"), app, mine);
        return nv::tr(QStringLiteral("relocate.replace.line"), app, *offer.old, mine);
    case K::openNewer: return nv::tr(QStringLiteral("relocate.newer.line"), app, offer.version, mine);
    case K::restartInPlace: return nv::tr(QStringLiteral("relocate.restart.line"), app);
    case K::byHand: return nv::tr(QStringLiteral("relocate.byHand.line"), app);
    case K::notOurs: return nv::tr(QStringLiteral("relocate.notOurs.line"), app);
    case K::move:
    case K::none: break;
    }
    return nv::tr(QStringLiteral("relocate.move.line"), app);
}

QString RelocateSheet::button(const NVRelocate::Offer& offer, const QString& app)
{
    switch (offer.kind) {
    case K::replace: return nv::tr(QStringLiteral("relocate.replace.button"), app);
    case K::openNewer: return nv::tr(QStringLiteral("relocate.newer.button"), app, offer.version);
    case K::restartInPlace: return nv::tr(QStringLiteral("relocate.restart.button"), app);
    case K::byHand:
    case K::notOurs: return nv::tr(QStringLiteral("relocate.openApplications"));
    case K::move:
    case K::none: break;
    }
    return nv::tr(QStringLiteral("relocate.move.button"), app);
}

// The desk is kept by reference, so it must outlive the sheet.
RelocateSheet::RelocateSheet(RelocateDesk& desk, QWidget* parent)
    : QWidget(parent), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.relocate.sheet"));
    setFixedWidth(kWidth);
    nvFill(this, NVRoleKey::canvas);
    auto* column = nvVStack(kSpacing, {kPadding, kPadding, kPadding, kPadding}, this);
    // The layout takes the sheet's size limits from its contents each time it is activated, so
    // they follow the rows that update shows and hides.
    column->setSizeConstraint(QLayout::SetMinAndMaxSize);

    m_line = installLabel(this, NV::Typography::bodyDesktop, NVRoleKey::text2);
    m_password = installLabel(this, NV::Typography::callout, NVRoleKey::text2);
    m_password->setText(nv::tr(QStringLiteral("relocate.password")));
    m_ownFolder = new NVButton(nv::tr(QStringLiteral("relocate.forMe")),
                               {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, this);
    m_ownFolder->setObjectName(QStringLiteral("nv.relocate.forMe"));
    connect(m_ownFolder, &QAbstractButton::clicked, &desk, &RelocateDesk::useOwnFolder);
    // The relocation window keeps the platform's own check box.
    m_eject = new NVSetupCheckbox(nv::tr(QStringLiteral("relocate.eject")), false, this);
    m_eject->setObjectName(QStringLiteral("nv.relocate.eject"));
    nvType(m_eject, NV::Typography::callout);
    // The signal also fires when update calls setChecked, and setEject then receives the value the
    // desk already reports. Setting an unchanged state emits nothing, which ends the round trip.
    connect(m_eject, &QCheckBox::toggled, &desk, &RelocateDesk::setEject);

    m_wait = new QuobiWait(QString(), QuobiWaitOptions{.compact = true}, this);
    m_failure = new QWidget(this);
    auto* failureColumn = nvVStack(kFailureSpacing, {}, m_failure);
    NVTextStyle failStyle = NV::Typography::bodyDesktop;
    // The style is a copy, so the heavier face stays with this title and the shared body style is
    // untouched.
    failStyle.face = NV::FontFace::sansSemibold;
    QLabel* failTitle = installLabel(m_failure, failStyle, NVRoleKey::text);
    failTitle->setText(nv::tr(QStringLiteral("relocate.fail.title")));
    m_failureText = installLabel(m_failure, NV::Typography::callout, NVRoleKey::text2);
    failureColumn->addWidget(failTitle);
    failureColumn->addWidget(m_failureText);

    auto* buttons = new QWidget(this);
    auto* buttonColumn = nvVStack(kButtonSpacing, {}, buttons);
    // Created without a label, because the wording depends on the offer and the stage; update sets
    // it before the constructor returns.
    m_accept = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true}, buttons);
    m_accept->setObjectName(QStringLiteral("nv.relocate.go"));
    m_decline = new NVButton(nv::tr(QStringLiteral("common.not_now")),
                             {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, buttons);
    m_decline->setObjectName(QStringLiteral("nv.relocate.notNow"));
    buttonColumn->addWidget(m_accept);
    buttonColumn->addWidget(m_decline);
    connect(m_accept, &QAbstractButton::clicked, &desk, &RelocateDesk::go);
    connect(m_decline, &QAbstractButton::clicked, &desk, &RelocateDesk::notNow);

    // The list order is the order from top to bottom. The head is absent here because update
    // inserts it above these rows. The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(m_line), static_cast<QWidget*>(m_password),
                       static_cast<QWidget*>(m_ownFolder), static_cast<QWidget*>(m_eject),
                       static_cast<QWidget*>(m_wait), m_failure, buttons})
        column->addWidget(w);
    setAccessibleName(kApp);
    // Inside this class the name update hides QWidget::update, so the signal refills the rows
    // rather than just scheduling a repaint.
    connect(&desk, &RelocateDesk::changed, this, &RelocateSheet::update);
    // Has to run after the layout and all rows exist, since it inserts the head into the layout
    // and writes to the rows.
    update();
}

QString RelocateSheet::titleText() const
{
    return title(m_desk.offer(), kApp);
}

void RelocateSheet::update()
{
    const NVRelocate::Offer& offer = m_desk.offer();
    const RelocateDesk::Stage& stage = m_desk.stage();
    // The head takes its picture and title when it is made, so a different offer needs a new one,
    // while a mere change of stage keeps the old. Deleting the widget also takes it out of the
    // layout, and index 0 puts its successor back on top.
    if (!m_head || m_headOffer != offer) {
        delete m_head;
        m_head = new QuobiSheetHead(art(offer), title(offer, kApp), std::nullopt, std::nullopt, kArtSize, this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_head);
        m_headOffer = offer;
    }
    m_line->setText(line(offer, m_desk.facts(), kApp));
    // Both rows depend on the same test: an offer that copies into a folder this user cannot write
    // shows the note and the button that picks the user's own folder; with a writable folder, or
    // nothing to copy, both are hidden.
    const bool needsPassword = offer.copies() && !m_desk.facts().folderWritable;
    m_password->setVisible(needsPassword);
    m_ownFolder->setVisible(needsPassword);
    // Stays usable after a failure, so the person can switch folders before trying again. The
    // eject box below is stricter and can be changed only in the offer stage.
    m_ownFolder->setEnabled(stage.kind != RelocateDesk::Stage::Kind::working);
    m_eject->setVisible(offer.copies() && m_desk.facts().place == NVRelocate::Place::diskImage);
    m_eject->setChecked(m_desk.eject());
    m_eject->setEnabled(stage.kind == RelocateDesk::Stage::Kind::offer);

    const bool working = stage.kind == RelocateDesk::Stage::Kind::working;
    const bool failed = stage.kind == RelocateDesk::Stage::Kind::failed;
    if (working && m_wait->line() != stage.text)
        m_wait->setLine(stage.text);
    m_wait->setVisible(working);
    // Cleared outside the failed stage, so an earlier reason is not left in the hidden row.
    m_failureText->setText(failed ? stage.text : QString());
    m_failure->setVisible(failed);
    // Only the label changes after a failure. The click still goes to the desk's go, so a retry
    // takes the same route as the first acceptance.
    m_accept->setText(failed ? nv::tr(QStringLiteral("common.try_again")) : button(offer, kApp));
    m_accept->setEnabled(!working);
    m_decline->setEnabled(!working);
}

// The keys click the buttons instead of calling the desk, so mouse and keyboard share one path.
// Key_Enter is the keypad's key. While the desk works, both keys fall through to QWidget like any
// other.
void RelocateSheet::keyPressEvent(QKeyEvent* event)
{
    const bool working = m_desk.stage().kind == RelocateDesk::Stage::Kind::working;
    if (!working && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_accept->click();
        return;
    }
    if (!working && event->key() == Qt::Key_Escape) {
        m_decline->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace RelocateWindow {

namespace {
// The pointer clears itself when the widget is destroyed, so it never dangles. It is returned by
// reference because show assigns to it.
QPointer<QWidget>& held()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

// Null before the first show and again once the closed window has been deleted.
QWidget* window()
{
    return held();
}

// While a window exists the desk argument goes unused: the window stays bound to the desk it was
// created with.
void show(RelocateDesk& desk)
{
    if (!held()) {
        auto* sheet = new RelocateSheet(desk);
        // Floating above ordinary windows, with no close box: declining is the way out.
        sheet->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        sheet->setWindowTitle(kApp);
        // Closing must delete the sheet, not just hide it: that empties held, and the next show
        // builds a fresh sheet for the desk it is given.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        nvRoot(sheet);
        QObject::connect(&desk, &RelocateDesk::closeWanted, sheet, &QWidget::close);
        held() = sheet;
    }
    held()->show();
    held()->raise();
    held()->activateWindow();
}

} // namespace RelocateWindow

} // namespace nv
