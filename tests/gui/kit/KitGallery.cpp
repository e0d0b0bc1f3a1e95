/*
 * Draws the kit's buttons, icons, cards and toasts as a captioned column, pairs a light and a dark
 * column in one widget, and saves a gallery widget as a picture. The column builder walks the
 * kit's lists of sizes, kinds and glyphs where it can, so a kind added to such a list turns up
 * here too, while small name tables supply the captions. Saving is separate from building and
 * takes any widget, which is how the controls gallery uses it as well. It reports failure by
 * returning false, never by a test assertion of its own.
 */
#include "KitGallery.h"

#include "core/kit/NVToast.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/kit/NVSymbols.h"
#include "support/Screens.h"
#include "gui/design/NVMetrics.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVToastView.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QPainter>

namespace nv::test {
namespace {

// Gives the sample words on a button, not the name of its kind. The switch has no default, so a
// compiler can warn about a kind left out; the empty string after it covers values outside the
// enum.
const char* kindName(NVButtonStyle::Kind kind)
{
    switch (kind) {
    case NVButtonStyle::Kind::primary: return "Continue";
    case NVButtonStyle::Kind::secondary: return "Not now";
    case NVButtonStyle::Kind::quiet: return "Learn more";
    case NVButtonStyle::Kind::priced: return "Open for $0.99";
    case NVButtonStyle::Kind::spend: return "Spend $2.00";
    }
    return "";
}

} // namespace

QWidget* kitGalleryColumn(bool dark)
{
    QWidget* column = galleryCanvas(dark);
    auto* stack = nvVStack(14, {28, 24, 28, 28}, column);

    // Looked up by the enum's number, so the names must keep the order of NVButtonStyle::Size, and
    // a new size needs a name here before it joins kAllButtonSizes.
    static const char* sizeNames[] = {"compact", "regular", "touch"};
    for (NVButtonStyle::Size size : kAllButtonSizes) {
        stack->addWidget(galleryCaption(QString::fromLatin1(sizeNames[int(size)]), column));
        auto* row = nvHStack(10);
        for (NVButtonStyle::Kind kind : kAllButtonKinds)
            nvAdd(row, new NVButton(QString::fromLatin1(kindName(kind)), {kind, size, false}, column), Qt::AlignTop);
        nvSpacer(row);
        stack->addLayout(row);
    }

    stack->addWidget(galleryCaption(QStringLiteral("disabled · full width · icon buttons"), column));
    auto* states = nvHStack(10);
    for (NVButtonStyle::Kind kind : {NVButtonStyle::Kind::primary, NVButtonStyle::Kind::secondary}) {
        auto* off = new NVButton(QStringLiteral("Disabled"), {kind, NVButtonStyle::Size::regular, false}, column);
        // Disabling is done on the widget, as the style has no part in it. Two kinds are enough to
        // show it here.
        off->setEnabled(false);
        nvAdd(states, off, Qt::AlignTop);
    }
    for (NVIconKind icon : {NVIconKind::settings, NVIconKind::share, NVIconKind::plus, NVIconKind::wallet})
        nvAdd(states, new NVIconButton(icon, rawValue(icon), column), Qt::AlignTop);
    nvSpacer(states);
    stack->addLayout(states);
    // Added straight to the stack and not to a row with a spacer, so the button can take the whole
    // width of the column.
    stack->addWidget(new NVButton(QStringLiteral("Start focus"),
                                  {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, column));

    stack->addWidget(galleryCaption(QStringLiteral("icons · filled · state glyphs"), column));
    auto* icons = nvHStack(8);
    for (NVIconKind kind : kAllIconKinds)
        icons->addWidget(new NVIcon(kind, 20, false, true, column));
    nvSpacer(icons);
    stack->addLayout(icons);
    auto* glyphs = nvHStack(12);
    // These five icons are drawn with the third argument true, the filled form, where the row
    // above passes false for the whole list.
    for (NVIconKind kind : {NVIconKind::info, NVIconKind::today, NVIconKind::progress, NVIconKind::blocklist,
                            NVIconKind::settings})
        glyphs->addWidget(new NVIcon(kind, 20, true, true, column));
    glyphs->addSpacing(16);
    for (NVStateGlyphKind kind : kAllStateGlyphKinds)
        glyphs->addWidget(new NVStateGlyph(kind, 18, column));
    nvSpacer(glyphs);
    stack->addLayout(glyphs);

    stack->addWidget(galleryCaption(QStringLiteral("cards · raised card"), column));
    auto* cards = nvHStack(12);
    // "closed" is not among the styles drawn below, but its entry has to stay: names are found by
    // the enum's number, and removing it would shift "money", "alert" and "dashed" by one.
    static const char* cardNames[] = {"plain", "closed", "money", "alert", "dashed"};
    for (NVCardStyle style : {NVCardStyle::plain, NVCardStyle::money, NVCardStyle::alert, NVCardStyle::dashed}) {
        auto* card = new NVCard(style, 14, 14, false, column);
        card->content()->addWidget(galleryCaption(QString::fromLatin1(cardNames[int(style)]), card));
        card->setMinimumHeight(64);
        cards->addWidget(card);
    }
    stack->addLayout(cards);
    auto* raised = new NVCard(NVCardStyle::plain, 18, 22, false, column);
    // The shadow depends on the theme, so it is picked from the same flag as the canvas.
    raised->setShadow(dark ? NV::Shadow::e2 : NV::Shadow::e2Light, true);
    raised->content()->addWidget(galleryCaption(QStringLiteral("A raised card with its shadow"), raised));
    raised->content()->addWidget(new NVButton(QStringLiteral("Open Today"),
                                              {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false},
                                              raised));
    stack->addWidget(raised);

    stack->addWidget(galleryCaption(QStringLiteral("toasts"), column));
    NVToast done;
    done.glyph = NVStateGlyphKind::check;
    done.lead = QStringLiteral("Door opened.");
    done.text = QStringLiteral("YouTube is open for 3 minutes.");
    stack->addWidget(new NVToastView(done, column), 0, Qt::AlignHCenter);
    // The second toast has a much longer text than the first and sets the money flag, so the pair
    // shows a short plain toast and a long one about money.
    NVToast money;
    money.glyph = NVStateGlyphKind::paid;
    money.lead = QStringLiteral("Money added.");
    money.text = QStringLiteral("$10.00 is in your wallet and ready whenever you need a little more time "
                                "on the sites you chose.");
    money.money = true;
    stack->addWidget(new NVToastView(money, column), 0, Qt::AlignHCenter);
    return column;
}

QWidget* kitGallery()
{
    auto* sheet = new QWidget;
    auto* row = nvHStack(0, {}, sheet);
    row->addWidget(kitGalleryColumn(false));
    row->addWidget(kitGalleryColumn(true));
    return sheet;
}

// The gallery stays the caller's; it is resized and left showing. False means that the icons are
// missing, the window did not appear in time, or the picture was not saved.
bool saveGallery(QWidget* gallery, const QString& name)
{
    // One icon stands for the whole set. Checking it first makes a missing download fail plainly,
    // before a window is opened, instead of yielding a picture with gaps.
    if (!QFile::exists(NVSymbols::folder() + QStringLiteral("/lock.svg")))
        return false; // scripts/setup.sh fetches the icons
    // The size is taken from the layouts before the window is shown, and the picture waits until
    // the window is exposed, so that it is not taken of a window that has yet to appear.
    gallery->resize(gallery->sizeHint());
    gallery->show();
    if (!QTest::qWaitForWindowExposed(gallery))
        return false;
    return !saveScreen(gallery, name, 2).isEmpty();
}

} // namespace nv::test
