/*
 * Shows a required legal update as a dialog and keeps that dialog in step with a LegalUpdateDesk.
 * The buttons and Escape only tell the desk what was chosen; they do not close the sheet. The desk
 * then emits changed, on which refresh() updates the error, the wait and the buttons, and the
 * handler set up by the static follow() opens, replaces or closes the sheet according to the
 * record presented.
 */
#include "gui/support/LegalUpdateSheet.h"

#include "core/l10n/NVText.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/kit/QuobiWait.h"
#include "gui/support/SupportLabels.h"
#include "platform/UrlOpener.h"

#include <QKeyEvent>
#include <QLabel>

namespace nv {

namespace {

QString legalText(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

} // namespace

// Parts{} is made here as an argument so that the private constructor has it by name: the same
// head, body and foot go to the base class and are then filled in the constructor's body.
LegalUpdateSheet::LegalUpdateSheet(const NVLegalRequired& required, LegalUpdateDesk& desk, OnMeasure onMeasure,
                                   OnMeasure onFit, QWidget* parent)
    : LegalUpdateSheet(required, desk, std::move(onMeasure), std::move(onFit), parent, Parts{})
{
}

LegalUpdateSheet::LegalUpdateSheet(const NVLegalRequired& required, LegalUpdateDesk& desk, OnMeasure onMeasure,
                                   OnMeasure onFit, QWidget* parent, Parts parts)
    : NVFitSheet(kWidth, 32, 16, false,
                 // The presenter's measure sees the two choices under their own names.
                 [onMeasure = std::move(onMeasure), onFit = std::move(onFit)](const NVSheetFrames& frames) {
                     // onFit receives the frames as they were measured. onMeasure is called only
                     // once "main" is among them, and gets "main" as "agree" and "cancel" as
                     // "not-now"; those two names are given to the buttons by nvSheetMeasure()
                     // further down.
                     if (onFit)
                         onFit(frames);
                     if (onMeasure && frames.contains(QStringLiteral("main")))
                         onMeasure({{QStringLiteral("agree"), frames.value(QStringLiteral("main"))},
                                    {QStringLiteral("not-now"), frames.value(QStringLiteral("cancel"))}});
                 },
                 parts.head, parts.body, parts.foot, parent)
    , m_desk(&desk)
{
    setObjectName(QStringLiteral("nv.legal"));
    setWindowTitle(required.title());
    nvFill(this, NVRoleKey::canvas);
    auto* head = nvVStack(0, {}, parts.head);
    head->addWidget(new QuobiSheetHead(QStringLiteral("quobi_32_reading_letter"), required.title(), std::nullopt,
                                       required.eyebrow(), 64, parts.head));

    auto* body = nvVStack(16, {}, parts.body);
    // No label is made for an empty line, which would otherwise leave a gap in the column.
    if (!required.changeLine().isEmpty()) {
        QLabel* change = SupportLabels::wrapped(NV::Typography::bodyDesktop, NVRoleKey::text2, parts.body, true);
        change->setText(required.changeLine());
        body->addWidget(change);
    }
    auto* linkHolder = new QWidget(parts.body);
    auto* flow = new NVFlowLayout(8, 4, linkHolder);
    for (const NVLegalRequired::ReadLink& link : required.readLinks()) {
        auto* button = new NVButton(link.title, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false},
                                    linkHolder);
        button->setAccessibleDescription(legalText("mac.legal.opensBrowser", "Opens in your browser"));
        // The address is copied into the handler, because `link` ends with this pass of the loop.
        connect(button, &QAbstractButton::clicked, this, [url = link.url] { platform::openOutsideLink(url); });
        flow->addWidget(button);
        m_links << button;
    }
    body->addWidget(linkHolder);
    QLabel* keeps = SupportLabels::wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, parts.body);
    keeps->setText(legalText("mac.legal.keepsWorking",
                             "Your protection, your rules, the free doors and the minutes in your wallet keep working."));
    body->addWidget(keeps);

    auto* foot = nvVStack(12, {}, parts.foot);
    m_errorRow = new QWidget(parts.foot);
    auto* errorLine = nvHStack(8, {}, m_errorRow);
    errorLine->addWidget(new NVStateGlyph(NVStateGlyphKind::warning, 12, m_errorRow), 0, Qt::AlignTop);
    m_error = SupportLabels::wrapped(NV::Typography::callout, NVRoleKey::text, m_errorRow);
    errorLine->addWidget(m_error, 1);
    foot->addWidget(m_errorRow);
    m_wait = new QuobiWait(nv::tr(QStringLiteral("wait.mac.save")), {.compact = true}, parts.foot);
    foot->addWidget(m_wait);
    auto* choices = new QWidget(parts.foot);
    auto* columns = new NVEqualColumns(2, 360, 12, 1, choices);
    // One style for both buttons, so neither choice stands out.
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true};
    m_notNow = new NVButton(legalText("mac.legal.notNow", "Not now"), style, choices);
    m_notNow->setObjectName(QStringLiteral("nv.legal.notNow"));
    m_notNow->setAccessibleDescription(legalText("mac.legal.asksAgain", "Asks again the next time Norvale opens"));
    connect(m_notNow, &QAbstractButton::clicked, this, [this] {
        if (m_desk)
            m_desk->notNowPressed();
    });
    // Made without a label; refresh() sets it, as it changes while the agreement is being saved.
    m_agree = new NVButton(QString(), style, choices);
    m_agree->setObjectName(QStringLiteral("nv.legal.agree"));
    m_agree->setAccessibleDescription(
        legalText("mac.legal.savesAgree", "Saves on your account that you agree to the updated version"));
    connect(m_agree, &QAbstractButton::clicked, this, [this] {
        if (m_desk)
            m_desk->agree();
    });
    nvSheetMeasure(m_notNow, QStringLiteral("cancel"));
    nvSheetMeasure(m_agree, QStringLiteral("main"));
    columns->addWidget(m_notNow);
    columns->addWidget(m_agree);
    foot->addWidget(choices);

    connect(&desk, &LegalUpdateDesk::changed, this, &LegalUpdateSheet::refresh);
    // Has to come last, since it writes to the error row, the wait and both buttons.
    refresh();
}

void LegalUpdateSheet::keyPressEvent(QKeyEvent* event)
{
    // Escape is Not now, and does nothing while the agreement is saved.
    if (event->key() == Qt::Key_Escape) {
        // Left to QDialog, Escape would reject the sheet and close it at once, even in the middle
        // of saving. Here the desk decides, and the event counts as handled in either case.
        if (m_desk && !m_desk->accepting())
            m_desk->notNowPressed();
        event->accept();
        return;
    }
    NVFitSheet::keyPressEvent(event);
}

void LegalUpdateSheet::refresh()
{
    if (!m_desk)
        return;
    const bool accepting = m_desk->accepting();
    m_errorRow->setVisible(m_desk->error().has_value());
    m_error->setText(m_desk->error().value_or(QString()));
    m_errorRow->setAccessibleName(m_desk->error().value_or(QString()));
    m_wait->setVisible(accepting);
    m_agree->setText(accepting ? legalText("mac.legal.agreeing", "Agreeing…") : legalText("mac.legal.agree", "Agree"));
    m_agree->setEnabled(!accepting);
    m_notNow->setEnabled(!accepting);
    // Speaks an error once, however often refresh() runs while it stands. When the desk clears the
    // error, m_announced is cleared too, so the same words after a second failed try are spoken
    // again.
    if (m_desk->error() != m_announced) {
        m_announced = m_desk->error();
        if (m_announced)
            NVAnnounce::polite(*m_announced);
    }
}

// Call it once per window: each call has its own record of the sheet shown, so two calls would
// open two sheets. Nothing appears until the first changed after the call. The desk is held by
// reference and must outlive the window.
void LegalUpdateSheet::follow(LegalUpdateDesk& desk, QWidget* window)
{
    auto sheet = std::make_shared<QPointer<LegalUpdateSheet>>();
    auto shownKey = std::make_shared<QString>();
    QObject::connect(&desk, &LegalUpdateDesk::changed, window, [&desk, window, sheet, shownKey] {
        const std::optional<NVLegalRequired>& presented = desk.presented();
        // A newer record replaces the sheet's texts: the sheet is made again for it.
        if (*sheet && (!presented || presented->key() != *shownKey)) {
            // Forgetting the sheet and cutting its connections come before close(), because
            // closing a visible dialog emits rejected, and the handler below would then tell the
            // desk that the person had dismissed it.
            LegalUpdateSheet* old = *sheet;
            *sheet = nullptr;
            old->disconnect(window);
            old->close();
        }
        // With record A on show and A still presented, the sheet stays and refresh() does the
        // rest. With B presented, A's sheet was closed above and a new one follows. With none, it
        // ends here.
        if (!presented || *sheet)
            return;
        *shownKey = presented->key();
        auto* made = new LegalUpdateSheet(*presented, desk, {}, {}, window);
        made->setAttribute(Qt::WA_DeleteOnClose);
        // Closed by the window manager: the desk withdraws it too.
        QObject::connect(made, &QDialog::rejected, window, [&desk, sheet, made] {
            // Only the sheet now on record may withdraw the desk's record, not one that has been
            // replaced.
            if (*sheet == made)
                desk.dismissed();
        });
        *sheet = made;
        // Opened after it is recorded, so a changed signal that arrives during opening finds the
        // sheet and does not make a second.
        made->open();
    });
    // A door or a Focus Lock asked for from the tray or a link comes first: the terms
    // step aside, and come back only when asked again.
    QObject::connect(&AppRouter::shared(), &AppRouter::sheetAsked, window, [&desk] { desk.stepAside(); });
}

} // namespace nv
