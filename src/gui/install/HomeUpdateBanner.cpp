/*
 * Binds the update card to the live updater and the stored put-off version. Changes of the offer,
 * the phase or the prefs lead to refresh(), which asks shows() for a decision and then hides the
 * card or builds and refills it. The card's buttons only start the install or write kLaterKey;
 * neither hides anything itself, so the next change signal has to bring refresh() round again.
 */
#include "gui/install/HomeUpdateBanner.h"

#include "core/base/Prefs.h"
#include "core/install/BuildConfig.h"
#include "core/install/Updater.h"
#include "gui/install/HomeUpdateBannerView.h"
#include "gui/kit/NVShowInPlace.h"
#include "gui/kit/NVStack.h"

const QString nv::HomeUpdateBanner::kLaterKey = QStringLiteral("nv.update.laterVersion");

namespace nv {

HomeUpdateBanner::HomeUpdateBanner(Updater& updater, Prefs* prefs, QWidget* parent)
    : QWidget(parent), m_updater(&updater), m_prefs(prefs)
{
    // Gives the banner its own layout, which refresh() later reaches through layout() to add the
    // card.
    nvVStack(0, {}, this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&updater, &Updater::availableChanged, this, &HomeUpdateBanner::refresh);
    connect(&updater, &Updater::phaseChanged, this, &HomeUpdateBanner::refresh);
    connect(&this->prefs(), &Prefs::changed, this, &HomeUpdateBanner::refresh);
    refresh();
}

Prefs& HomeUpdateBanner::prefs() const { return m_prefs ? *m_prefs : Prefs::shared(); }

// With 2.4 on offer and 2.4 put off, an idle or failed updater hides the card, while a running
// download shows it. An empty `later` means nothing was put off.
bool HomeUpdateBanner::shows(const Updater& updater, const QString& later)
{
    if (!updater.available())
        return false;
    const Updater::Stage stage = updater.phase().stage;
    // A version put off stays hidden while the updater rests, until a newer one comes.
    const bool resting = stage == Updater::Stage::idle || stage == Updater::Stage::failed;
    return !(resting && !later.isEmpty() && !UpdateManifest::isNewer(updater.available()->version, 0, later, 0));
}

void HomeUpdateBanner::refresh()
{
    if (!m_updater)
        return;
    const bool show = shows(*m_updater, prefs().text(kLaterKey).value_or(QString()));
    // Hidden, it takes no room in its column; made before its page holds it, it shows with the page.
    nvShowInPlace(this, show);
    if (!show) {
        if (m_card)
            m_card->hide();
        return;
    }
    // available() can be read here because shows() has just returned false for an updater without
    // an offer.
    const QString version = m_updater->available()->version;
    if (!m_card) {
        // Built on first need and then kept. The callbacks check the updater again, since a click
        // can come after it is gone.
        m_card = new HomeUpdateBannerView(
            version, BuildConfig::appVersion(), m_updater->phase(),
            [u = m_updater] {
                if (u)
                    u->install();
            },
            [this] {
                if (m_updater && m_updater->available())
                    prefs().setText(kLaterKey, m_updater->available()->version);
            },
            this);
        layout()->addWidget(m_card);
    }
    m_card->set(version, BuildConfig::appVersion(), m_updater->phase());
    m_card->show();
}

QWidget* HomeUpdateBanner::besideMain(QWidget* main, Updater& updater)
{
    // The page has no parent, so the caller must place or delete it.
    auto* page = new QWidget;
    auto* row = nvHStack(0, {}, page);
    main->setParent(page);
    row->addWidget(main, 1);
    auto* side = new QWidget(page);
    // 320 + 2 * 24 gives a column 368 wide, leaving 320 inside the padding.
    side->setFixedWidth(int(kSideWidth + 2 * kSidePadding));
    auto* column = nvVStack(0, {kSidePadding, kSidePadding, kSidePadding, kSidePadding}, side);
    column->addWidget(new HomeUpdateBanner(updater, nullptr, side));
    nvSpacer(column);
    row->addWidget(side);
    return page;
}

// isHidden() reports an explicit hide, so the answer holds even before the window is on screen.
bool HomeUpdateBanner::showing() const { return m_card && !m_card->isHidden(); }

} // namespace nv
