/*
 * Puts the sheet together from a head, a list of cards and a foot, which NVFitSheet takes as
 * finished widgets. The Done button is made in foot(), found again by its object name in the
 * constructor, and runs the caller's onDone; Return and Enter press that same button. Done does
 * not close the sheet from here: that is left to the callback.
 */
#include "gui/settings/WhatsNewSheet.h"

#include "core/install/BuildConfig.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/settings/RequiredUpdateScreen.h"

#include <QKeyEvent>
#include <QLabel>

namespace nv {

namespace {

// The prefix keeps card names apart from the button's: an entry with the id done becomes
// note.done. The names title and body repeat on each card, so they must be looked up within one
// card.
QWidget* noteCard(const NVWhatsNew& entry)
{
    auto* card = new NVCard(NVCardStyle::plain, 16, 14);
    card->setObjectName(QStringLiteral("note.") + entry.id);
    auto* row = nvHStack(12);
    row->addWidget(new QuobiArt(QStringLiteral("fx_06_sparkle"), 28, 28, false, card), 0, Qt::AlignTop);
    auto* words = nvVStack(4);
    NVTextStyle headline = NV::Typography::headline;
    headline.size = 17;
    // The server's own words: plain text, never looked up.
    QLabel* title = NVDisplayText::productLabel(headline, NVRoleKey::text, true, card);
    title->setObjectName(QStringLiteral("title"));
    title->setText(entry.title);
    NVAccessible::markHeading(title);
    words->addWidget(title);
    if (!entry.body.isEmpty()) {
        QLabel* body = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, true, card);
        body->setObjectName(QStringLiteral("body"));
        body->setText(entry.body);
        words->addWidget(body);
    }
    row->addLayout(words, 1);
    card->content()->addLayout(row);
    // Title "Faster start" with body "Opens sooner" gives "Faster start. Opens sooner"; without a
    // body the title stands alone.
    card->setAccessibleName(entry.body.isEmpty() ? entry.title : entry.title + QStringLiteral(". ") + entry.body);
    return card;
}

// The base is given a padding of 0, so each part brings its own: 32 on both sides, which leaves
// 456 of the 520 width. The top margin is set here and the bottom one in foot().
QWidget* head()
{
    auto* w = new QWidget;
    auto* column = nvVStack(0, QMarginsF(WhatsNewSheet::kPadding, WhatsNewSheet::kPadding, WhatsNewSheet::kPadding, 0), w);
    column->addWidget(new QuobiSheetHead(QStringLiteral("quobi_19_victory_dance"), nv::tr(QStringLiteral("What's new")),
                                         BuildConfig::nameAndVersion(RequiredUpdateScreen::productName()), std::nullopt,
                                         72));
    return w;
}

QWidget* list(const QList<NVWhatsNew>& items)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("notes"));
    auto* column = nvVStack(16, QMarginsF(WhatsNewSheet::kPadding, 0, WhatsNewSheet::kPadding, 0), w);
    for (const NVWhatsNew& entry : items)
        column->addWidget(noteCard(entry));
    return w;
}

QWidget* foot()
{
    auto* w = new QWidget;
    auto* column = nvVStack(0, QMarginsF(WhatsNewSheet::kPadding, 0, WhatsNewSheet::kPadding, WhatsNewSheet::kPadding), w);
    auto* done = new NVButton(nv::tr(QStringLiteral("Done")), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true}, w);
    done->setObjectName(QStringLiteral("done"));
    column->addWidget(done);
    return w;
}

} // namespace

WhatsNewSheet::WhatsNewSheet(const QList<NVWhatsNew>& items, std::function<void()> onDone, bool whole, QWidget* parent)
    : NVFitSheet(kWidth, 0, kSpacing, whole, {}, head(), list(items), foot(), parent)
{
    // The name must match the one set in foot(); otherwise m_done is null, and the connection
    // below and the key handler have no button.
    m_done = findChild<NVButton*>(QStringLiteral("done"));
    setObjectName(QStringLiteral("nv.whatsNew"));
    setAccessibleName(nv::tr(QStringLiteral("What's new")));
    nvFill(this, NVRoleKey::canvas);
    if (!whole)
        setHeightRange(kMinHeight, kMaxHeight);
    // The callback may be empty, and calling an empty std::function would throw.
    connect(m_done, &QAbstractButton::clicked, this, [onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
}

void WhatsNewSheet::keyPressEvent(QKeyEvent* event)
{
    // Key_Enter is the keypad's key. Returning early keeps the base from handling the same press
    // again; other keys, Escape among them, go on to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_done->click();
        event->accept();
        return;
    }
    NVFitSheet::keyPressEvent(event);
}

} // namespace nv
