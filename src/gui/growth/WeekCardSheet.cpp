#include "gui/growth/WeekCardSheet.h"

#include "core/accountdesks/DeskKit.h"
#include "core/base/Async.h"
#include "core/base/FileRead.h"
#include "core/growth/InviteDesk.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/growth/NVWeekCardExport.h"
#include "gui/growth/NVWeekCardView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "platform/Clipboard.h"
#include "platform/FileManager.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QStandardPaths>
#include <QTimer>

namespace nv {

namespace {

std::optional<QString> askWhereToSave(QWidget* parent, const QString& proposed)
{
    const QString chosen = QFileDialog::getSaveFileName(
        parent, nv::tr(QStringLiteral("growth.mac.card.save")),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + u'/' + proposed,
        QStringLiteral("PNG (*.png)"));
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

NVButton* cardButton(const QString& key, const QString& name, QWidget* parent)
{
    auto* button = new NVButton(nv::tr(key), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, parent);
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
    if (!m_parts.makeFile)
        m_parts.makeFile = [](const NVWeekCardModel& model) { return NVWeekCardExport::file(model); };
    if (!m_parts.askWhere)
        m_parts.askWhere = askWhereToSave;
    setObjectName(QStringLiteral("nv.weekCard"));
    setAccessibleName(nv::tr(QStringLiteral("growth.mac.card.sheetTitle")));
    nvFill(this, NVRoleKey::canvas);
    setFixedSize(int(kMargin * 2 + kPreviewW + kGap + kSideW), int(kMargin * 2 + kPreviewH));

    auto* row = nvHStack(kGap, {kMargin, kMargin, kMargin, kMargin}, this);
    auto* frame = new QWidget(this);
    frame->setFixedSize(int(kPreviewW), int(kPreviewH));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kPreviewW, kPreviewH), kRadius, kRadius);
    frame->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    m_preview = new NVWeekCardView(model(), kScale, frame);
    m_preview->setObjectName(QStringLiteral("nv.weekCard.preview"));
    row->addWidget(frame, 0, Qt::AlignTop);

    auto* side = new QWidget(this);
    side->setFixedWidth(int(kSideW));
    auto* column = nvVStack(kSideGap, {}, side);
    QLabel* title = NVDisplayText::productLabel(NV::Typography::title, NVRoleKey::text, true, side);
    title->setText(nv::tr(QStringLiteral("growth.mac.card.sheetTitle")));
    column->addWidget(title);
    QLabel* line = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, side);
    line->setText(nv::tr(QStringLiteral("growth.mac.card.sheetLine")));
    column->addWidget(line);
    column->addStretch(1);
    column->addSpacing(int(kSideGap));

    m_status = new QWidget(side);
    auto* status = nvVStack(0, {}, m_status);
    m_failedLine = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, m_status);
    m_failedLine->setObjectName(QStringLiteral("nv.weekCard.failed"));
    m_failedLine->setText(nv::tr(QStringLiteral("growth.mac.card.failed")));
    status->addWidget(m_failedLine);
    QuobiWaitOptions wait;
    wait.compact = true;
    wait.onRetry = [this] { render(model()); };
    m_wait = new QuobiWait(nv::tr(QStringLiteral("growth.mac.card.making")), wait, m_status);
    status->addWidget(m_wait);
    column->addWidget(m_status);

    auto* buttons = nvVStack(kButtonGap);
    m_share = cardButton(QStringLiteral("growth.mac.card.share"), QStringLiteral("nv.weekCard.share"), side);
    m_save = cardButton(QStringLiteral("growth.mac.card.save"), QStringLiteral("nv.weekCard.save"), side);
    m_copy = cardButton(QStringLiteral("growth.mac.card.copy"), QStringLiteral("nv.weekCard.copy"), side);
    NVButton* close = cardButton(QStringLiteral("growth.mac.close"), QStringLiteral("nv.weekCard.close"), side);
    m_share->setAccessibleDescription(nv::tr(QStringLiteral("growth.mac.card.shareHint")));
    for (NVButton* b : {m_share, m_save, m_copy, close})
        buttons->addWidget(b);
    column->addLayout(buttons);
    row->addWidget(side, 0, Qt::AlignTop);
    side->setFixedHeight(int(kPreviewH));

    connect(m_share, &QAbstractButton::clicked, this, &WeekCardSheet::share);
    connect(m_save, &QAbstractButton::clicked, this, &WeekCardSheet::save);
    connect(m_copy, &QAbstractButton::clicked, this, &WeekCardSheet::copy);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject); // Escape does the same

    connect(&m_state, &GuardState::changed, this, &WeekCardSheet::follow);
    connect(&m_stats, &StatsDesk::changed, this, &WeekCardSheet::follow);
    connect(&m_invite, &InviteDesk::changed, this, &WeekCardSheet::follow);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &WeekCardSheet::follow);
    showState();
}

NVWeekCardModel WeekCardSheet::model() const
{
    return NVWeekCardModel::make(m_state, m_stats.summary(), m_invite.current(), NVLanguage::current());
}

bool WeekCardSheet::ready() const
{
    return m_file && m_renderedFor && *m_renderedFor == model();
}

NVButton* WeekCardSheet::button(const QString& name) const
{
    return findChild<NVButton*>(name);
}

void WeekCardSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_invite.refresh(m_state.account().linked);
    follow();
}

void WeekCardSheet::follow()
{
    const NVWeekCardModel now = model();
    m_preview->setModel(now);
    showState();
    if (m_renderQueued || (m_file && m_renderedFor == now))
        return;
    // Made one turn later, so a burst of changes makes one file.
    m_renderQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_renderQueued = false;
        render(model());
    });
}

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
    m_status->setVisible(!m_file);
    m_failedLine->setVisible(m_failed);
    m_wait->setVisible(!m_failed);
}

void WeekCardSheet::share()
{
    if (ready())
        platform::FileManager::shared().showItem(*m_file);
}

void WeekCardSheet::save()
{
    if (!ready())
        return;
    const std::optional<QString> where = m_parts.askWhere(this, NVWeekCardExport::kFileName);
    if (!where)
        return;
    const QString card = *m_file;
    const QString destination = *where;
    NVToastCenter* toasts = m_parts.toasts;
    inBackground(
        this, [card, destination] { return NVWeekCardExport::saveCopy(card, destination); },
        [toasts](const std::optional<QString>& problem) {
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
    const std::optional<QByteArray> bytes = FileRead::capped(*m_file, 64LL * 1024 * 1024);
    QImage image;
    if (!bytes || !image.loadFromData(*bytes, "PNG"))
        return;
    platform::Clipboard::shared().setImage(image);
    DeskKit::toast(m_parts.toasts, true, nv::tr(QStringLiteral("growth.mac.card.copied")),
                   nv::tr(QStringLiteral("growth.mac.card.copiedText")));
}

} // namespace nv
