/*
 * Shows at most one ad, chosen in follow(): it gathers facts from the desk and the sources, lets
 * NVHouseAdPick choose, and goes on to rebuild() only when the ad or the presence of its picture
 * has changed. rebuild() discards the whole panel and makes a new one from m_shown, which must be
 * set by then. Hide only tells the desk and leaves the redraw to the desk's changed signal. A
 * language change goes straight to rebuild(), since the ad is the same and only the texts differ.
 */
#include "gui/growth/HouseAdCard.h"

#include "core/growth/HouseAdsDesk.h"
#include "core/growth/NVHouseAdPick.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/kit/NVScope.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/display/NVDisplayText.h"
#include "gui/growth/HouseAdPicture.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiText.h"
#include "gui/kit/V3Button.h"
#include "platform/OSInternet.h"
#include "platform/UrlOpener.h"

#include <QAccessible>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

// The panel's face: `surface` with a one-point `line` border inside it.
class HouseAdPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The half-point inset keeps the whole width of the border inside the widget. The bottom also
    // leaves kBelow unpainted: in a widget 200 high the face runs from 0.5 to 179.5.
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -HouseAdCard::kBelow - 0.5);
        p.setPen(QPen(env.resolve(env.quobiColors.line), 1));
        p.setBrush(env.resolve(env.quobiColors.surface));
        p.drawRoundedRect(face, HouseAdCard::kRadius, HouseAdCard::kRadius);
    }
};

// The picture cut to its rounded square, filling it.
class HouseAdImage : public QWidget {
public:
    HouseAdImage(QImage image, QWidget* parent) : QWidget(parent), m_image(std::move(image))
    {
        setFixedSize(int(HouseAdCard::kPicture), int(HouseAdCard::kPicture));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), HouseAdCard::kPictureRadius, HouseAdCard::kPictureRadius);
        // The clip must be set before the picture is drawn, because the scaled picture can be
        // larger than the square.
        p.setClipPath(clip);
        QSizeF size = m_image.size();
        // Scales until the square is covered, then centres what sticks out. A 144 by 72 picture
        // keeps its size in the 72 square and is drawn from x = -36, losing 36 on each side.
        size.scale(QSizeF(width(), height()), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()),
                    m_image);
    }

private:
    QImage m_image;
};

} // namespace

// An empty source gets the application's reader together with its change signal. A source the
// caller supplies is not watched, so the caller has to call follow() when its answer changes. The
// year has no signal either way and is read again whenever follow() runs.
HouseAdCard::HouseAdCard(HouseAdsDesk& desk, Sources sources, QWidget* parent)
    : QWidget(parent), m_desk(desk), m_sources(std::move(sources))
{
    setObjectName(QStringLiteral("nv.houseAdCard"));
    // The application's own sources redraw the card when they change.
    if (!m_sources.online) {
        m_sources.online = [] { return platform::OSInternet::shared().works(); };
        connect(&platform::OSInternet::shared(), &platform::OSInternet::changed, this, &HouseAdCard::follow);
    }
    if (!m_sources.setupBirthYear) {
        // Missing answers and answers without a birth year both come out as nothing.
        m_sources.setupBirthYear = []() -> std::optional<qint64> {
            const auto answers = SetupDesk::shared().answers();
            return answers ? answers->birthYear : std::nullopt;
        };
        connect(&SetupDesk::shared(), &SetupDesk::changed, this, &HouseAdCard::follow);
    }
    if (!m_sources.aboutBirthYear) {
        m_sources.aboutBirthYear = []() -> std::optional<qint64> {
            const auto& account = AboutMeDesk::shared().account();
            return account ? account->birthYear : std::nullopt;
        };
        connect(&AboutMeDesk::shared(), &AboutMeDesk::changed, this, &HouseAdCard::follow);
    }
    if (!m_sources.year)
        m_sources.year = [] { return QDate::currentDate().year(); };
    m_column = nvVStack(0, {}, this);
    connect(&m_desk, &HouseAdsDesk::changed, this, &HouseAdCard::follow);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &HouseAdCard::rebuild);
    // Comes after m_column is made, since rebuild() fills it. If no ad fits, the result equals the
    // initial empty state and follow() returns without building.
    follow();
}

// Looks for the built widget, so it tells whether a picture was decoded and placed, not merely
// whether the desk has bytes for it.
bool HouseAdCard::showsPicture() const
{
    return findChild<QWidget*>(QStringLiteral("nv.houseAd.picture")) != nullptr;
}

// Can return null, as the buttons exist only inside a built panel; the same goes for hideButton().
V3Button* HouseAdCard::openButton() const
{
    return findChild<V3Button*>(QStringLiteral("nv.houseAd.open"));
}

V3Button* HouseAdCard::hideButton() const
{
    return findChild<V3Button*>(QStringLiteral("nv.houseAd.hide"));
}

void HouseAdCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_desk.refresh(false);
}

void HouseAdCard::follow()
{
    NVHouseAdPick::Inputs in;
    in.enabled = m_desk.enabled();
    in.minAge = m_desk.minAge();
    in.ads = m_desk.ads();
    // Asking for the network loads the system's network information: with no ad to show, nothing is asked.
    in.online = in.enabled && !in.ads.isEmpty() && m_sources.online();
    in.hidden = m_desk.hidden();
    in.age = NVHouseAdPick::age(m_sources.setupBirthYear(), m_sources.aboutBirthYear(), m_sources.year());
    const std::optional<NVHouseAd> ad = NVHouseAdPick::pick(in);
    // A picture may arrive after its ad, so its presence is part of the key. For an ad with the id
    // `a7` the key goes from `a7|-` to `a7|p`, which rebuilds the same ad with its picture.
    const QString key = ad ? ad->id + u'|' + (m_desk.images().contains(ad->id) ? u'p' : u'-') : QString();
    // Without this, each repeated signal would replace the buttons while the person may be using
    // them.
    if (ad == m_shown && key == m_shownKey)
        return;
    m_shown = ad;
    m_shownKey = key;
    rebuild();
}

void HouseAdCard::rebuild()
{
    nvEmpty(m_column);
    if (!m_shown) {
        // With the column emptied, the parent layout has to be told that the card's size hint has
        // changed.
        updateGeometry();
        return;
    }
    const NVHouseAd ad = *m_shown;
    auto* panel = new HouseAdPanel(this);
    panel->setObjectName(QStringLiteral("nv.houseAd"));
    panel->setAccessibleName(ad.title);
    // The bottom margin adds the strip that the panel leaves unpainted: 36 in all, minus 20 below
    // the face, leaves the same 16 as on the other sides.
    auto* rows = nvVStack(kGap, {kPad, kPad, kPad, kPad + kBelow}, panel);

    auto* heading = new QuobiText(nv::tr(QStringLiteral("mc.ads.title")), QuobiTokens::Typography::label,
                                  &QuobiColors::ink2, panel);
    heading->setObjectName(QStringLiteral("nv.houseAd.heading"));
    heading->setHeading(true);
    rows->addWidget(heading);

    auto* line = nvHStack(kRowGap);
    // The picture can be absent in two ways: the desk has no bytes for this ad, or the decoder
    // refuses them. Either way the ad is still shown, with its words taking the whole row.
    if (const auto bytes = m_desk.images().constFind(ad.id); bytes != m_desk.images().constEnd()) {
        if (const std::optional<QImage> image = HouseAdPicture::decode(*bytes)) {
            auto* picture = new HouseAdImage(*image, panel);
            picture->setObjectName(QStringLiteral("nv.houseAd.picture"));
            line->addWidget(picture, 0, Qt::AlignTop);
        }
    }
    auto* words = nvVStack(kTextGap);
    QLabel* title = NVDisplayText::mascotLabel(QuobiTokens::Typography::doorTitle, NVRoleKey::text, true, panel);
    title->setObjectName(QStringLiteral("nv.houseAd.title"));
    title->setText(ad.title);
    words->addWidget(title);
    if (!ad.text.isEmpty()) {
        QLabel* text = NVDisplayText::mascotLabel(QuobiTokens::Typography::small, NVRoleKey::text2, true, panel);
        text->setObjectName(QStringLiteral("nv.houseAd.text"));
        text->setText(ad.text);
        words->addWidget(text);
    }
    // Keeps the words at the top when the picture beside them is taller.
    words->addStretch(1);
    line->addLayout(words, 1);
    rows->addLayout(line);

    auto* buttons = nvHStack(kGap);
    auto* open = new V3Button(nv::tr(QStringLiteral("mc.ads.open")), V3ButtonKind::ghost, true, true, panel);
    open->setObjectName(QStringLiteral("nv.houseAd.open"));
    auto* hide = new V3Button(nv::tr(QStringLiteral("mc.ads.hide")), V3ButtonKind::ghost, true, true, panel);
    hide->setObjectName(QStringLiteral("nv.houseAd.hide"));
    buttons->addWidget(open, 1);
    buttons->addWidget(hide, 1);
    rows->addLayout(buttons);
    // Both handlers hold their own copy of the link or the id, so a press acts on the ad that was
    // drawn and does not depend on m_shown.
    connect(open, &QAbstractButton::clicked, this, [link = ad.link] { platform::openOutsideLink(link); });
    connect(hide, &QAbstractButton::clicked, this, [this, id = ad.id] { m_desk.hide(id); });
    m_column->addWidget(panel);
    updateGeometry();
}

} // namespace nv
