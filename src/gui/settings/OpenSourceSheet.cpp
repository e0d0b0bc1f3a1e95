/*
 * Builds a fixed-size dialog with a head, a scrolling list of font notices and a Done button. The
 * list is made once from NVFonts::notices(), in that order, and ends with a link that opens the
 * full list in the browser. Licence texts pass through a helper that lets long rules wrap, since
 * the sheet cannot grow wider. Done and Return both end in QDialog::accept.
 */
#include "gui/settings/OpenSourceSheet.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiSheetHead.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>

namespace nv {

namespace {

// A licence's rule of dashes is one word wider than the sheet at a large text
// size, and a label breaks only between words: the rule may break every few dashes.
QString breakableRules(const QString& words)
{
    // One character followed by at least 15 more of the same, so 16 or more in a row: 15 dashes
    // stay as they are, and so does a mixed run such as "-=-=". Static, so the pattern is compiled
    // once.
    static const QRegularExpression rule(QStringLiteral("([-=_*~])\\1{15,}"));
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = rule.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += words.mid(from, m.capturedStart() - from);
        const QString run = m.captured(0);
        // Cuts the run into pieces of eight with a zero-width space (U+200B) between them, none
        // after the last. A rule of 20 dashes becomes 8, 8 and 4 with two break points and looks
        // the same when it fits on one line.
        for (qsizetype i = 0; i < run.size(); i += 8)
            out += run.mid(i, 8) + (i + 8 < run.size() ? QString(QChar(0x200B)) : QString());
        from = m.capturedEnd();
    }
    // Adds what follows the last rule. Without any match from is still 0, and the words come back
    // unchanged.
    return out + words.mid(from);
}

QLabel* text(const QString& words, NVTextStyle style, NVRoleKey ink, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true, parent);
    label->setText(breakableRules(words));
    return label;
}

} // namespace

OpenSourceSheet::OpenSourceSheet(QWidget* parent) : QDialog(parent)
{
    const QString title = nv::tr(QStringLiteral("mac.set.openSource"));
    setObjectName(QStringLiteral("nv.openSource"));
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedSize(kWidth, kHeight);
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this, std::nullopt);
    // The notices' view clips what it scrolls, so it reaches into the padding
    // by the room the link's ring takes; head and Done stand as far in as the text.
    const qreal ring = NVFocusRing::reach();
    // The ring's room taken off the sides here is given back inside each row: with kPadding 32 and
    // a ring of 4, the column starts at 28 and the head's row adds 4, so its text stands at 32.
    // Change one and the other must follow.
    auto* column = nvVStack(kSpacing, {kPadding - ring, kPadding, kPadding - ring, kPadding}, this);
    auto* headRow = nvVStack(0, {ring, 0, ring, 0});
    headRow->addWidget(new QuobiSheetHead(QStringLiteral("quobi_18_perched_singing"), title, std::nullopt, std::nullopt, 52, this));
    column->addLayout(headRow);

    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("notices"));
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* list = new QWidget;
    nvFill(list, NVRoleKey::canvas);
    auto* notices = nvVStack(20, {ring, 0, 8, ring}, list);
    NVTextStyle family = NV::Typography::headline;
    // family is a copy, so the shared headline style keeps its own size. The same holds for small
    // further down.
    family.size = 15;
    for (const NVFonts::Notice& n : NVFonts::notices()) {
        // This layout has no parent until it is added to notices below; the labels get list as
        // their parent from the start.
        auto* one = nvVStack(4);
        one->addWidget(text(n.family + u' ' + n.version, family, NVRoleKey::text, list));
        one->addWidget(text(QStringList{n.copyright, n.licence, n.source}.join(QStringLiteral(" · ")),
                            NV::Typography::callout, NVRoleKey::text2, list));
        QLabel* licence = text(n.licenceText, NV::Typography::ref, NVRoleKey::text3, list);
        // Selectable by keyboard as well as by mouse, so a licence can be copied without a
        // pointer.
        licence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        one->addWidget(licence);
        notices->addLayout(one);
    }
    NVTextStyle small = NV::Typography::callout;
    small.size = 12;
    auto* every = new NVTextLink(nv::tr(QStringLiteral("mac.set.everyNotice")),
                                 NVMakerPage::url(QStringLiteral("/norvale/legal/open-source")), &NVPalette::text2, small,
                                 {}, QStringLiteral("Opens in your browser"), list);
    every->setObjectName(QStringLiteral("everyNotice"));
    notices->addWidget(every, 0, Qt::AlignLeft);
    // Takes up spare height, so a short list stays at the top instead of spreading out.
    notices->addStretch(1);
    nvPlainScroll(scroller, list, NVScrollFill::content);
    // Only one link among the licences: the text itself is what Tab reaches, to read by keys.
    nvReadingScroll(scroller);
    // The only stretching part of the column: the list gets whatever height the head and Done
    // leave in the fixed sheet.
    column->addWidget(scroller, 1);

    m_done = new NVButton(nv::tr(QStringLiteral("mac.set.done")),
                          {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, false}, this);
    m_done->setObjectName(QStringLiteral("done"));
    auto* doneRow = nvHStack(0, {ring, 0, ring, 0});
    doneRow->addWidget(m_done);
    doneRow->addStretch(1);
    column->addLayout(doneRow);
    connect(m_done, &QAbstractButton::clicked, this, &QDialog::accept);
}

// Clicks the button rather than calling accept, so both ways run the same handler. The event is
// consumed here, before QDialog's own handling of Return; Escape and the rest go to QDialog, where
// Escape rejects the dialog.
void OpenSourceSheet::keyPressEvent(QKeyEvent* event)
{
    // Return is Done, wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_done->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace nv
