/*
 * Shows the week card beside its Share, Save, Copy and Close buttons and keeps a PNG file of it up
 * to date while the sheet is open. Changes in the guard state, statistics, invitation or language
 * lead to follow(), which updates the preview at once and queues one render() for the next turn of
 * the event loop. render() records the file together with the model it was made for, and ready()
 * compares that model with the current one. The three actions work only when the two match, so
 * what leaves the sheet is what the preview shows.
 */
#include "gui/growth/WeekCardSheet.h"

#include "core/accountdesks/DeskKit.h"
#include "core/base/Async.h"
#include "core/growth/InviteDesk.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/growth/NVWeekCardExport.h"
#include "gui/growth/NVWeekCardView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVRoundedClip.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "platform/Clipboard.h"
#include "platform/FileManager.h"
#include "platform/PictureSaveDialog.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace nv {

namespace {

std::optional<QString> askWhereToSave(QWidget* parent, const QString& proposed)
{
    return platform::PictureSaveDialog::ask(parent, nv::tr(QStringLiteral("growth.mac.card.save")), proposed);
}

// The text stays empty here; retranslate() fills it, at the start and after each language change.
NVButton* cardButton(const QString& name, QWidget* parent)
{
    auto* button = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

WeekCardSheet::WeekCardSheet(GuardState& state, StatsDesk& stats, InviteDesk& invite, QWidget* parent)
    : WeekCardSheet(state, stats, invite, Parts{}, parent)
{
}

WeekCardSheet::WeekCardSheet(GuardState& state, StatsDesk& stats, InviteDesk& invite, Parts parts, QWidget* parent)
    : QDialog(parent), m_state(state), m_stats(stats), m_invite(invite), m_parts(std::move(parts))
{
    // Parts left out get the real export and save dialog, so later code can call both without
    // testing them.
    if (!m_parts.makeFile)
        m_parts.makeFile = [](const NVWeekCardModel& model) { return NVWeekCardExport::file(model); };
    if (!m_parts.askWhere)
        m_parts.askWhere = askWhereToSave;
    setObjectName(QStringLiteral("nv.weekCard"));
    nvRoot(this);
    nvFill(this, NVRoleKey::canvas);

    auto* row = nvHStack(kGap, {kMargin, kMargin, kMargin, kMargin}, this);
    m_preview = new NVWeekCardView(model(), kScale, this);
    m_preview->setObjectName(QStringLiteral("nv.weekCard.preview"));
    m_preview->setGraphicsEffect(new NVRoundedClip(kRadius, m_preview));
    row->addWidget(m_preview, 0, Qt::AlignTop);

    auto* side = m_side = new QWidget(this);
    side->setFixedWidth(int(kSideW));
    auto* column = nvVStack(kSideGap, {}, side);
    m_title = new NVRunsText(QString(), side);
    m_title->setObjectName(QStringLiteral("nv.weekCard.title"));
    nvType(m_title, NV::Typography::title);
    m_title->setHeading(true);
    column->addWidget(m_title);
    m_line = new NVRunsText(QString(), side);
    nvType(m_line, NV::Typography::callout);
    m_line->setColor(&NVPalette::text2);
    column->addWidget(m_line);
    // The stretch pushes the status and buttons to the bottom; the fixed spacing after it keeps a
    // gap when the words leave the stretch no room.
    column->addStretch(1);
    column->addSpacing(int(kSideGap));

    m_status = new QWidget(side);
    auto* status = nvVStack(0, {}, m_status);
    m_failedLine = new NVRunsText(QString(), m_status);
    m_failedLine->setObjectName(QStringLiteral("nv.weekCard.failed"));
    nvType(m_failedLine, NV::Typography::callout);
    status->addWidget(m_failedLine);
    QuobiWaitOptions wait;
    wait.compact = true;
    wait.onRetry = [this] { render(model()); };
    m_wait = new QuobiWait(QString(), wait, m_status);
    status->addWidget(m_wait);
    column->addWidget(m_status);

    auto* buttons = nvVStack(kButtonGap);
    m_share = cardButton(QStringLiteral("nv.weekCard.share"), side);
    m_save = cardButton(QStringLiteral("nv.weekCard.save"), side);
    m_copy = cardButton(QStringLiteral("nv.weekCard.copy"), side);
    m_close = cardButton(QStringLiteral("nv.weekCard.close"), side);
    for (NVButton* b : {m_share, m_save, m_copy, m_close})
        buttons->addWidget(b);
    column->addLayout(buttons);
    row->addWidget(side, 0, Qt::AlignTop);
    // The texts go in before fitHeight(), which measures them.
    retranslate();
    nvTitleSheetWindow(this);
    fitHeight();

    connect(m_share, &QAbstractButton::clicked, this, &WeekCardSheet::share);
    connect(m_save, &QAbstractButton::clicked, this, &WeekCardSheet::save);
    connect(m_copy, &QAbstractButton::clicked, this, &WeekCardSheet::copy);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject); // Escape does the same

    // Connected only now, since follow() touches the preview, the buttons and the status line
    // built above.
    connect(&m_state, &GuardState::changed, this, &WeekCardSheet::follow);
    connect(&m_stats, &StatsDesk::changed, this, &WeekCardSheet::follow);
    connect(&m_invite, &InviteDesk::changed, this, &WeekCardSheet::follow);
    // The model carries the language too, so after the sheet's own texts are replaced, follow()
    // finds a different model and has a card made in the new language.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        retranslate();
        follow();
    });
    showState();
}

void WeekCardSheet::retranslate()
{
    const QString title = nv::tr(QStringLiteral("growth.mac.card.sheetTitle"));
    setAccessibleName(title);
    m_title->setText(title);
    m_line->setText(nv::tr(QStringLiteral("growth.mac.card.sheetLine")));
    m_failedLine->setText(nv::tr(QStringLiteral("growth.mac.card.failed")));
    m_wait->setLine(nv::tr(QStringLiteral("growth.mac.card.making")));
    m_share->setText(nv::tr(QStringLiteral("growth.mac.card.share")));
    m_share->setAccessibleDescription(nv::tr(QStringLiteral("growth.mac.card.shareHint")));
    m_save->setText(nv::tr(QStringLiteral("growth.mac.card.save")));
    m_copy->setText(nv::tr(QStringLiteral("growth.mac.card.copy")));
    m_close->setText(nv::tr(QStringLiteral("growth.mac.close")));
}

// Made afresh from the live sources at each call and not cached, so comparing it with
// m_renderedFor tells whether the file is out of date.
NVWeekCardModel WeekCardSheet::model() const
{
    return NVWeekCardModel::make(m_state, m_stats.summary(), m_invite.current(), NVLanguage::current());
}

// Having a file is not enough: one made at 4 days on track no longer counts once the model says 5,
// and the actions stay off until the new file is there.
bool WeekCardSheet::ready() const
{
    return m_file && m_renderedFor && *m_renderedFor == model();
}

// Finds a button by its object name, such as "nv.weekCard.share"; null when no button has that
// name.
NVButton* WeekCardSheet::button(const QString& name) const
{
    return findChild<NVButton*>(name);
}

// Gives the side column the preview's height, or more when its words need it, and fixes the whole
// sheet to match. The sheet cannot be resized by hand, so this has to run again whenever the words
// change size.
void WeekCardSheet::fitHeight()
{
    QLayout* column = m_side->layout();
    const int width = int(kSideW);
    // Wrapped text reports its height only for a given width, so the column is asked at its fixed
    // width. The minimum size is the floor, and the only measure when the layout has no height for
    // width.
    const int words = std::max(column->hasHeightForWidth() ? column->totalHeightForWidth(width) : 0,
                               column->totalMinimumSize().height());
    const int height = std::max(int(kPreviewH), words);
    // Setting a fixed height can itself cause a layout request, which comes back here through
    // event(); stopping at an unchanged height ends that round.
    if (m_side->height() == height && m_side->minimumHeight() == height)
        return;
    m_side->setFixedHeight(height);
    setFixedSize(int(kMargin * 2 + kPreviewW + kGap + kSideW), int(kMargin * 2) + height);
}

// Layout requests can arrive while the constructor is still at work, hence the test of m_side.
bool WeekCardSheet::event(QEvent* event)
{
    // A new text size lays the words out again.
    if (event->type() == QEvent::LayoutRequest && m_side)
        fitHeight();
    return QDialog::event(event);
}

// The constructor makes no file, so the first one is queued here. By the time of this event the
// widget counts as visible, which follow() requires. The invitation is asked for as well, and its
// answer, if it changes the model, comes back through follow().
void WeekCardSheet::showEvent(QShowEvent* event)
{
    fitHeight();
    QDialog::showEvent(event);
    m_invite.refresh(m_state.account().linked);
    follow();
}

void WeekCardSheet::follow()
{
    // The preview and the buttons follow at once, even when hidden or when a render is already
    // queued; only the making of the file waits.
    const NVWeekCardModel now = model();
    m_preview->setModel(now);
    showState();
    // The file is made for a sheet the person has open, never behind their back.
    if (!isVisible() || m_renderQueued || (m_file && m_renderedFor == now))
        return;
    // Made one turn later, so a burst of changes makes one file.
    m_renderQueued = true;
    // With the sheet as the timer's context, nothing runs if the sheet is destroyed first. The
    // model is read again inside, so after three changes in one turn the one file shows the third.
    QTimer::singleShot(0, this, [this] {
        // Cleared before rendering, so that a change from here on can queue the next file.
        m_renderQueued = false;
        render(model());
    });
}

// Sets m_file and m_renderedFor together or clears them together, so a path is never paired with
// the wrong model. After a failure no file is held, so the next change or showing makes follow()
// try again, even for an unchanged model.
void WeekCardSheet::render(const NVWeekCardModel& model)
{
    if (m_renderedFor == model && m_file)
        return;
    if (const std::optional<QString> made = m_parts.makeFile(model)) {
        m_file = made;
        m_renderedFor = model;
        m_failed = false;
    } else {
        m_file.reset();
        m_renderedFor.reset();
        m_failed = true;
    }
    showState();
}

void WeekCardSheet::showState()
{
    const bool isReady = ready();
    for (NVButton* b : {m_share, m_save, m_copy})
        b->setEnabled(isReady);
    // The status shows only while there is no file at all, as the failure line or the wait, never
    // both. While an outdated file is being replaced, the buttons go off but the status stays
    // hidden.
    m_status->setVisible(!m_file);
    m_failedLine->setVisible(m_failed);
    m_wait->setVisible(!m_failed);
}

void WeekCardSheet::share()
{
    if (!ready())
        return;
    // The path and the toast centre are copied out, so the callback does not need the sheet, which
    // may be closed before the file manager answers.
    const QString file = *m_file;
    NVToastCenter* toasts = m_parts.toasts;
    platform::FileManager::shared().showItem(file, [file, toasts](bool shown) {
        if (shown)
            return;
        // A desktop with no file manager to show it still gets where the card is.
        platform::Clipboard::shared().setPlainText(file);
        DeskKit::toast(toasts, false, nv::tr(QStringLiteral("growth.mac.card.notShown")),
                       nv::tr(QStringLiteral("growth.mac.card.notShownText"), file));
    });
}

void WeekCardSheet::save()
{
    if (!ready())
        return;
    // An empty answer means the person cancelled, and nothing is written or reported.
    const std::optional<QString> where = m_parts.askWhere(this, NVWeekCardExport::kFileName);
    if (!where)
        return;
    const QString card = *m_file;
    const QString destination = NVWeekCardExport::pngName(*where);
    NVToastCenter* toasts = m_parts.toasts;
    // The copy is read and written in the background, so a slow disk does not hold up the window.
    // The work gets its own copies of both paths and touches no member of the sheet.
    inBackground(
        this, [card, destination] { return NVWeekCardExport::saveCopy(card, destination); },
        [toasts](const std::optional<QString>& problem) {
            // saveCopy() returns the reason for a failure, so no value is the good case. The toast
            // says only that saving failed and does not pass the reason on.
            if (!problem)
                DeskKit::toast(toasts, true, nv::tr(QStringLiteral("growth.mac.card.saved")),
                               nv::tr(QStringLiteral("growth.mac.card.savedText")));
            else
                DeskKit::toast(toasts, false, nv::tr(QStringLiteral("growth.mac.card.saveFailed")),
                               nv::tr(QStringLiteral("growth.mac.card.saveFailedText")));
        });
}

void WeekCardSheet::copy()
{
    if (!ready())
        return;
    // The picture is read back from the finished file and not drawn again, so the clipboard gets
    // the same image that Share and Save hand out. If it cannot be read, the clipboard keeps what
    // it had.
    const std::optional<QImage> image = NVWeekCardExport::picture(*m_file);
    if (!image)
        return;
    platform::Clipboard::shared().setImage(*image);
    DeskKit::toast(m_parts.toasts, true, nv::tr(QStringLiteral("growth.mac.card.copied")),
                   nv::tr(QStringLiteral("growth.mac.card.copiedText")));
}

} // namespace nv
