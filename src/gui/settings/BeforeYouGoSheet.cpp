/*
 * Asks a person who is about to remove the application to choose between a lighter setup, keeping
 * it, and going on with the removal. parts() builds head, body and foot first, because the base
 * sheet takes them in its constructor; the private constructor then finds the buttons and fact
 * lines again by object name. Each button closes the sheet before its action runs, and dismissing
 * the sheet counts as keeping. The buttons stand in a row or a column, decided anew when the
 * foot's size or content changes.
 */
#include "gui/settings/BeforeYouGoSheet.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/settingscontent/NVBeforeYouGo.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace nv {

namespace {

QLabel* wrapped(const QString& text, const NVTextStyle& style, NVRoleKey ink, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true, parent);
    label->setText(text);
    return label;
}

} // namespace

// The object names of the buttons and fact lines set here are what the constructor searches for.
// Renaming one in a single place would leave a null button or an empty list of facts.
BeforeYouGoSheet::Parts BeforeYouGoSheet::parts(qint64 streak, bool signedIn, bool shield)
{
    Parts parts;
    auto* head = nvHStack(12, {}, parts.head);
    auto* art = new QuobiArt(QStringLiteral("quobi_20_worried_thinking"), std::nullopt, 72.0, false, parts.head);
    head->addWidget(art, 0, Qt::AlignVCenter);
    auto* words = nvVStack(4);
    auto* title = new NVRunsText(nv::tr(QStringLiteral("mac.bye.title")), parts.head);
    nvType(title, NV::Typography::displayM);
    title->setObjectName(QStringLiteral("title"));
    title->setHeading(true);
    words->addWidget(title);
    words->addWidget(wrapped(nv::tr(QStringLiteral("mac.bye.lead")), NV::Typography::body, NVRoleKey::text2, parts.head));
    head->addLayout(words, 1);

    auto* column = nvVStack(0, {}, parts.body);
    auto* card = new NVCard(NVCardStyle::plain, 16, 14, false, parts.body);
    card->setObjectName(QStringLiteral("facts"));
    // As tall as its facts at the sheet's width, not capped at their one-line hints.
    QSizePolicy grows(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grows.setHeightForWidth(true);
    card->setSizePolicy(grows);
    card->content()->setSpacing(8);
    for (const QString& fact : NVBeforeYouGo::facts(streak, signedIn, shield, NVLanguage::current())) {
        auto* row = nvHStack(8);
        QLabel* dot = wrapped(QStringLiteral("•"), NV::Typography::callout, NVRoleKey::text2, card);
        // wrapped() makes labels that may break; the bullet is a single character and should take
        // no more width than that.
        dot->setWordWrap(false);
        dot->setAccessibleName(QString());
        row->addWidget(dot, 0, Qt::AlignTop);
        QLabel* line = wrapped(fact, NV::Typography::callout, NVRoleKey::text, card);
        line->setObjectName(QStringLiteral("fact"));
        row->addWidget(line, 1);
        card->content()->addLayout(row);
    }
    column->addWidget(card);

    auto* buttons = nvHStack(12, {}, parts.foot);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true};
    auto* lighter = new NVButton(nv::tr(QStringLiteral("mac.bye.lighter")), style, parts.foot);
    lighter->setObjectName(QStringLiteral("nv.bye.lighter"));
    auto* keep = new NVButton(nv::tr(QStringLiteral("mac.set.keepNorvale")), style, parts.foot);
    keep->setObjectName(QStringLiteral("nv.bye.keep"));
    // With the shield the removal begins with a wait, without it the button says remove now. The
    // object name stays the same in both cases, so the lookup does not depend on the shield.
    auto* startWait = new NVButton(nv::tr(shield ? QStringLiteral("mac.set.startWait") : QStringLiteral("mac.set.removeNow")),
                                   style, parts.foot);
    startWait->setObjectName(QStringLiteral("nv.bye.startWait"));
    // One height for the three, however their words wrap.
    for (NVButton* b : {lighter, keep, startWait}) {
        // Expanding vertically lets a one-line button grow to the height of a neighbour whose
        // words take two lines.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons->addWidget(b, 1);
    }
    return parts;
}

// Delegates so that the finished parts have a name and can serve both the base class and the
// lookups by name.
BeforeYouGoSheet::BeforeYouGoSheet(qint64 streak, bool signedIn, bool shield, std::function<void()> lighter,
                                   std::function<void()> keep, std::function<void()> startWait, QWidget* parent)
    : BeforeYouGoSheet(parts(streak, signedIn, shield), std::move(lighter), std::move(keep), std::move(startWait), parent)
{
}

// The keep action is needed twice, by its button and by reject(). It is copied into m_keepAction
// here, before the body moves the parameter into the button's handler.
BeforeYouGoSheet::BeforeYouGoSheet(Parts parts, std::function<void()> lighter, std::function<void()> keep,
                                   std::function<void()> startWait, QWidget* parent)
    : NVFitSheet(kWidth, kMargin, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent),
      m_lighter(parts.foot->findChild<NVButton*>(QStringLiteral("nv.bye.lighter"))),
      m_keep(parts.foot->findChild<NVButton*>(QStringLiteral("nv.bye.keep"))),
      m_startWait(parts.foot->findChild<NVButton*>(QStringLiteral("nv.bye.startWait"))),
      m_facts(parts.body->findChildren<QLabel*>(QStringLiteral("fact"))), m_keepAction(keep)
{
    setObjectName(QStringLiteral("nv.beforeYouGo"));
    // Without a parent there is no window to lie over, so the sheet becomes a modal dialog.
    if (!parent)
        setModal(true);
    setAccessibleName(nv::tr(QStringLiteral("mac.bye.title")));
    nvRoot(this, std::nullopt);

    // Each choice closes the sheet first, then acts.
    const auto choose = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            // Closes with done() and not reject(), which would run the keep action as well,
            // whichever button was pressed.
            done(QDialog::Accepted);
            if (action)
                action();
        };
    };
    connect(m_lighter, &QAbstractButton::clicked, this, choose(std::move(lighter)));
    connect(m_keep, &QAbstractButton::clicked, this, choose(std::move(keep)));
    connect(m_startWait, &QAbstractButton::clicked, this, choose(std::move(startWait)));
    // The foot has no real width yet, so the first arrangement uses the sheet's width less both
    // margins.
    arrangeButtons(int(kWidth - 2 * kMargin));
}

void BeforeYouGoSheet::arrangeButtons(int width)
{
    auto* row = qobject_cast<QBoxLayout*>(footPart()->layout());
    // Two gaps lie between three buttons: at a width of 384 and a spacing of 12, (384 - 24) / 3
    // leaves 120 for each.
    const qreal third = (width - 2 * row->spacing()) / 3.0;
    const NVButton* const buttons[] = {m_lighter, m_keep, m_startWait};
    // One button whose unbroken words need more than its third is enough to stack all three.
    const bool fit = std::all_of(std::begin(buttons), std::end(buttons),
                                 [third](const NVButton* b) { return b->unbrokenWidth() <= third; });
    row->setDirection(fit ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Until the foot has been given a size, width() would return Qt's default, so the planned width is
// used instead. Setting the direction the row already has does nothing in Qt, so answering a
// layout request here does not start another.
bool BeforeYouGoSheet::eventFilter(QObject* watched, QEvent* event)
{
    // A new width, or words grown with the text size, may change what fits.
    if (watched == footPart() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        arrangeButtons(footPart()->testAttribute(Qt::WA_Resized) ? footPart()->width() : int(kWidth - 2 * kMargin));
    return NVFitSheet::eventFilter(watched, event);
}

// Closes first and acts second, in the same order as the buttons.
void BeforeYouGoSheet::reject()
{
    // Escape is Keep Norvale.
    QDialog::reject();
    if (m_keepAction)
        m_keepAction();
}

} // namespace nv
