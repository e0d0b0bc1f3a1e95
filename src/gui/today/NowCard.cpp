/*
 * Turns one item into a line of text with an optional button, then builds the widget for it. The
 * wording is a static function apart from the layout, so it can be had without a widget, and the
 * constructor draws its text and button from that one answer. Presses go straight to the two
 * functions handed in; the card keeps no state and changes nothing on itself afterwards, so a new
 * item, detail or busy text needs a new card.
 */
#include "gui/today/NowCard.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/NVStack.h"
#include "gui/today/TodayText.h"

#include <QLabel>
#include <QPainter>

namespace nv {

namespace {
using Arg = QuobiStrings::Arg;
using K = NVNowItem::Kind;
constexpr qreal kNowCardPad = 16;
constexpr qreal kNowCardRadius = 14;
constexpr int kHideSide = 28;
constexpr qreal kHideGlyph = 12;

// The plain hide control: the close mark in the second ink, in a square that takes presses whole.
class HideButton : public NVPressable {
public:
    HideButton(const QString& label, QWidget* parent) : NVPressable(parent)
    {
        setFixedSize(kHideSide, kHideSide);
        setAccessibleName(label);
        setToolTip(label);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Centres the glyph: in the 28 square a glyph of 12 leaves 8 on each side.
        const QRectF glyph((width() - kHideGlyph) / 2, (height() - kHideGlyph) / 2, kHideGlyph, kHideGlyph);
        NVSymbols::paint(p, QStringLiteral("xmark"), glyph, NVViewEnv::of(this)[NVRoleKey::text2],
                         NVSymbols::Weight::semibold);
    }
};
} // namespace

// An absent button text means the item offers no action, and the constructor then creates no
// button even if it was given a function to run.
NowCard::Words NowCard::words(const NVNowItem& item)
{
    const auto page = [](const char* key, const QuobiStrings::Args& args = {}) {
        return TodayText::page(QString::fromLatin1(key), args);
    };
    switch (item.kind) {
    case K::deviceOff: return {page("today2.deviceOff", {Arg::text(item.name)}), page("today2.see")};
    case K::reopenBrowser: {
        const InLanguage in = inLanguage(QuobiLocale::current());
        return {nv::tr(QStringLiteral("mac.today.reopenText"), item.name, in),
                nv::tr(QStringLiteral("mac.today.reopenButton"), item.name, in)};
    }
    case K::resting:
        return {page("today2.restingNow", {Arg::text(item.app), Arg::text(NVFormat::hhmm(item.until))}),
                page("today2.extra")};
    case K::protectionOff: return {page("today2.protOff", {Arg::text(QStringLiteral("computer"))}), page("today2.fix")};
    case K::finishProtection:
        return {nv::tr(QStringLiteral("mac.today.finishText")),
                nv::trEn(QStringLiteral("mac.set.trustTheCert"), QStringLiteral("Trust the certificate"))};
    // Both kinds share the calm line and have nothing to press.
    case K::deepFocus:
    case K::allGood: return {page("today2.allGood"), std::nullopt};
    case K::notifications: return {page("today2.notif"), page("today2.fix")};
    case K::signIn: return {page("today2.signIn"), page("settings.signIn")};
    }
    // Reached only by a value that no case names; it gives an empty line and no button.
    return {};
}

NowCard::NowCard(const NVNowItem& item, std::function<void()> act, std::function<void()> hide,
                 const std::optional<QString>& detail, bool embedded, QWidget* parent, const std::optional<QString>& busy)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.today.now"));
    // Cards place their content leading; the now card still takes the card's whole width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = nvVStack(0, {}, this);
    // From here on the constructor uses just these two: body is the parent of the labels and
    // buttons, column is the layout that places them. Embedded, they are this widget and a bare
    // column; otherwise the inner card and its content, with the same spacing of 12.
    QWidget* body = this;
    QVBoxLayout* column = nullptr;
    if (embedded) {
        column = nvVStack(12);
        outer->addLayout(column);
    } else {
        auto* card = new NVCard(NVCardStyle::plain, kNowCardPad, kNowCardRadius, false, this);
        outer->addWidget(card);
        body = card;
        column = card->content();
        column->setSpacing(12);
    }

    // Embedded without a hide function there is no header at all, so no empty row adds spacing
    // above the text. Embedded with one, the header holds only the close mark.
    if (!embedded || hide) {
        auto* header = nvHStack(8);
        if (!embedded) {
            QLabel* title = TodayText::label(NV::Typography::label, NVRoleKey::text2, false, body);
            title->setText(TodayText::page(QStringLiteral("today2.nowTitle")));
            TodayText::markHeader(title);
            header->addWidget(title, 0, Qt::AlignBaseline);
        }
        // Pushes the close mark to the trailing edge, with or without a title before it.
        header->addStretch(1);
        if (hide) {
            auto* close = new HideButton(TodayText::page(QStringLiteral("today2.hide")), body);
            close->setObjectName(QStringLiteral("nv.today.hide"));
            // The function can be called unchecked, since this control exists only when it is set.
            connect(close, &QAbstractButton::clicked, this, [hide] { hide(); });
            header->addWidget(close);
        }
        column->addLayout(header);
    }

    const Words w = words(item);
    QLabel* text = TodayText::label(NV::Typography::bodyDesktop, NVRoleKey::text, true, body, true);
    text->setObjectName(QStringLiteral("text"));
    text->setText(w.text);
    column->addWidget(text);
    // An empty detail counts as none; a blank label would still take up a line and its spacing.
    if (detail && !detail->isEmpty()) {
        QLabel* line = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, body);
        line->setObjectName(QStringLiteral("detail"));
        line->setText(*detail);
        column->addWidget(line);
    }
    if (w.button) {
        // A busy text replaces the wording and disables the button, so the work cannot be started
        // twice from here. For an item without a button it has no effect.
        auto* button = new NVButton(busy.value_or(*w.button), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, body);
        button->setObjectName(QStringLiteral("nv.today.nowButton"));
        button->setEnabled(!busy);
        connect(button, &QAbstractButton::clicked, this, [act] {
            if (act)
                act();
        });
        column->addWidget(button);
    }
    // Only the main line names the card; the detail is not part of it.
    setAccessibleName(w.text);
}

} // namespace nv
