/*
 * Builds a pressable card from a figure, its comparison lines and a row of feathers, all in the
 * constructor, so a changed figure needs a new card. The surface is a child card that lets the
 * mouse through, so presses, cursor and focus ring belong to the outer button. Texts go through
 * one helper that shows them and collects them for the button's accessible name.
 */
#include "gui/today/HowDoingCard.h"

#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/today/TodayText.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace nv {

namespace {
constexpr qreal kPad = 16;
constexpr qreal kRadius = 14;
constexpr qreal kFeather = 16;
constexpr int kChevron = 14;

// A feather of the week, drawn grey and faint while it is not lit.
QWidget* feather(bool lit, QWidget* parent)
{
    auto* picture = new ScenePicture(QStringLiteral("prop_05_golden_feather_streak"), ScenePicture::ContentMode::fit, parent);
    picture->setFixedSize(int(kFeather), int(kFeather));
    picture->setFaded(!lit);
    picture->setObjectName(lit ? QStringLiteral("feather.lit") : QStringLiteral("feather.unlit"));
    return picture;
}

class Chevron : public QWidget {
public:
    explicit Chevron(QWidget* parent) : QWidget(parent) { setFixedSize(kChevron, kChevron); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The ink is looked up at each paint, so a changed environment shows at the next repaint.
        NVSymbols::paint(p, QStringLiteral("chevron.right"), QRectF(rect()), NVViewEnv::of(this)[NVRoleKey::text2],
                         NVSymbols::Weight::semibold);
    }
};
} // namespace

// The count is held to 0..7, so a streak of 12 lights seven feathers and -1 lights none.
HowDoingCard::HowDoingCard(const NVHowDoing& how, int feathersLit, std::function<void()> open, QWidget* parent)
    : NVPressable(parent), m_lit(std::clamp(feathersLit, 0, kFeathers))
{
    setObjectName(QStringLiteral("how"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [open] {
        // An empty function is accepted: the press then does nothing.
        if (open)
            open();
    });
    new NVFocusRing(this, {std::nullopt, 2, kRadius});

    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, kPad, kRadius, false, this);
    // The attribute covers the card's children too; without it the labels and feathers would get
    // the mouse before the button.
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    outer->addWidget(card);
    auto* row = nvHStack(12);
    card->content()->addLayout(row);
    auto* column = nvVStack(4);
    row->addLayout(column, 1);

    const QString language = QuobiLocale::current();
    QStringList spoken;
    // The order of the calls is both the order on screen and the order read aloud.
    const auto add = [&](const NVTextStyle& style, NVRoleKey ink, const QString& text, const QString& name) {
        QLabel* label = TodayText::label(style, ink, true, card);
        label->setObjectName(name);
        label->setText(text);
        column->addWidget(label);
        spoken << text;
    };
    add(NV::Typography::label, NVRoleKey::text2, TodayText::page(QStringLiteral("today2.howTitle")), "title");
    add(NV::Typography::displayM, NVRoleKey::text, how.bigText(language), "nv.today.onTrack");
    if (const auto line = how.lineText(language))
        add(NV::Typography::bodyDesktop, NVRoleKey::text2, *line, "line");
    if (const auto today = how.todayText(language))
        add(NV::Typography::bodyDesktop, NVRoleKey::text2, *today, "nv.today.wonBackToday");

    auto* feathers = nvHStack(4);
    // With a count of 3, indexes 0 to 2 are lit and 3 to 6 are faded.
    for (int i = 0; i < kFeathers; ++i)
        feathers->addWidget(feather(i < m_lit, card));
    feathers->addStretch(1);
    column->addSpacing(4);
    column->addLayout(feathers);
    row->addWidget(new Chevron(card), 0, Qt::AlignVCenter);

    // An absent optional line was never collected, so it leaves no stray separator here.
    setAccessibleName(spoken.join(QStringLiteral(". ")));
}

void HowDoingCard::paintEvent(QPaintEvent*)
{
    // The card child draws the surface; the focus ring draws itself.
}

} // namespace nv
