/*
 * Builds the card as a fixed-size widget and can turn it into a picture without a window. The
 * constructor stacks mascot, digits, words and footer in one column, and `paintEvent` lays the
 * sunrise and a white veil beneath them. `image` makes a temporary card, has its layout placed,
 * renders it into a transparent image and then clears the corners, so screen and picture share one
 * drawing path.
 */
#include "gui/mascot/StreakShareCard.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/QuobiVoice.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVRunsText.h"
#include "gui/mascot/SceneInkText.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/ScenePictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {

constexpr Color kNumberInk = Color::quobiHex(0x1F4FD8);
constexpr Color kDaysInk = Color::quobiHex(0x14183A);
constexpr Color kFooterInk = Color::quobiHex(0x14183A, 0.7);

// Shared set-up for a centred line in a fixed ink that stays on one line; `parent` owns the
// result.
SceneInkText* cardText(const QuobiWords& words, const QuobiTextStyle& style, const Color& ink, QWidget* parent)
{
    auto* t = new SceneInkText(words, style, ink, parent);
    t->setCentered(true);
    t->setWraps(false);
    return t;
}

} // namespace

StreakShareCard::StreakShareCard(int days, QWidget* parent) : QWidget(parent), m_days(days)
{
    setObjectName(QStringLiteral("nv.share.card"));
    setFixedSize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(4);
    // The stretch takes the spare height above the mascot, which pushes the stack down to the 16
    // point bottom margin.
    column->addStretch(1);
    auto* mascot = new ScenePicture(QStringLiteral("quobi_25_champion"), ScenePicture::ContentMode::fit, this);
    mascot->setObjectName(QStringLiteral("mascot"));
    mascot->setFixedSize(170, 170);
    column->addWidget(mascot, 0, Qt::AlignHCenter);
    const QuobiTextStyle& big = QuobiTokens::Typography::numberLg;
    // The digits as they stand: no catalog text behind them.
    auto* number = new NVRunsText(QString::number(days), this);
    number->setQuobiStyle(big.withSize(big.size * 1.6));
    number->setColor(kNumberInk);
    number->setCentered(true);
    number->setWraps(false);
    number->setObjectName(QStringLiteral("days"));
    column->addSpacing(10);
    column->addWidget(number, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    SceneInkText* words = cardText(StreakShareCard::words(days), QuobiTokens::Typography::section, kDaysInk, this);
    words->setObjectName(QStringLiteral("daysWords"));
    column->addWidget(words, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    auto* foot = new NVRunsText(footer(), this);
    foot->setQuobiStyle(QuobiTokens::Typography::label);
    foot->setColor(kFooterInk);
    foot->setWraps(false);
    column->addWidget(foot, 0, Qt::AlignHCenter);
    setAccessibleName(words->text());
}

QuobiWords StreakShareCard::words(int days)
{
    // A count below zero is read as zero, so -3 gives the words for 0.
    return {QStringLiteral("share.days"), {QuobiWords::Arg::integer(std::max(days, 0))}};
}

QString StreakShareCard::footer()
{
    // QUrl keeps the host name alone and drops scheme and path. Text without a scheme would give
    // an empty host, and the footer would then end after the dot.
    QString host = QUrl(NVMakerPage::host()).host();
    if (host.startsWith(QLatin1String("www.")))
        host = host.mid(4);
    return QStringLiteral("Norvale \u00B7 ") + host;
}

void StreakShareCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(clip);
    // The sunrise fills the card, cut to its shape.
    SceneParticles::drawCover(p, QStringLiteral("bg_11_sunrise_morning"), QRectF(rect()));
    // Runs from clear at the top to int(0.55 * 255) = 140 of 255 at the bottom, which lightens the
    // picture behind the digits and words. The clip still applies, and child widgets paint later,
    // on top of the veil.
    QLinearGradient veil(0, 0, 0, kHeight);
    veil.setColorAt(0, QColor(255, 255, 255, 0));
    veil.setColorAt(1, QColor(255, 255, 255, int(0.55 * 255)));
    p.fillRect(rect(), veil);
}

QImage StreakShareCard::image(int days, qreal scale)
{
    StreakShareCard card(days);
    // Laid out and drawn without ever coming on screen.
    card.setAttribute(Qt::WA_DontShowOnScreen);
    card.show();
    // Places the children now instead of waiting for a layout event, which would come after the
    // drawing below.
    card.layout()->activate();
    QImage img(QSize(int(kWidth * scale), int(kHeight * scale)), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return {};
    // With the ratio set before drawing, painters keep working in 340 by 420 points whatever the
    // scale.
    img.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    img.fill(Qt::transparent);
    card.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    {
        // The corners outside the card's shape stay clear.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, kWidth, kHeight));
        QPainterPath inside;
        inside.addRoundedRect(QRectF(0, 0, kWidth, kHeight), kRadius, kRadius);
        // Clear mode wipes whatever the path covers, here the rectangle less the rounded shape,
        // which leaves four corner pieces. The inner block ends this painter before the image is
        // returned.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(outside.subtracted(inside), Qt::transparent);
    }
    return img;
}

} // namespace nv
