/*
 * Draws the update card and maps an updater phase onto its parts. The constructor builds all the
 * widgets once and ends in set(), which is also the way to change them later. set() turns the
 * phase into a line through phaseLine(), then puts it either in the failure label or in the
 * waiting indicator, so those two are not shown together. phaseText(), phaseShown() and
 * buttonsShown() read the result back from the widgets' hidden flags, not from a stored phase.
 */
#include "gui/install/HomeUpdateBannerView.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/install/InstallLabel.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiWait.h"

#include <QLabel>

#include <cmath>

namespace nv {

namespace {
// Passed to the translated sentences as an argument, so the name itself stays the same in every
// language.
const QString kProduct = QStringLiteral("Norvale");


// The stages in which the buttons may be pressed. checking belongs here too: phaseLine() has no
// text for it, so the card looks the same as when idle.
bool restful(Updater::Stage s)
{
    return s == Updater::Stage::idle || s == Updater::Stage::checking || s == Updater::Stage::failed;
}
} // namespace

HomeUpdateBannerView::HomeUpdateBannerView(const QString& version, const QString& mine, const Updater::Phase& phase,
                                           std::function<void()> onUpdate, std::function<void()> onLater, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.today.update"));
    auto* card = new NVCard(NVCardStyle::plain, kPadding, kRadius, false, this);
    nvVStack(0, {}, this)->addWidget(card);
    auto* body = new QWidget(card);
    auto* column = nvVStack(kSpacing, {}, body);
    card->content()->addWidget(body);

    auto* header = new QWidget(body);
    auto* headerRow = nvHStack(kSpacing, {}, header);
    headerRow->addWidget(quobiSheetArt(QStringLiteral("quobi_08_flying_free"), kArt, header), 0, Qt::AlignVCenter);
    auto* texts = new QWidget(header);
    auto* textColumn = nvVStack(kTextSpacing, {}, texts);
    // A copy, so the semibold face changes this title and not the shared body style.
    NVTextStyle titleStyle = NV::Typography::bodyDesktop;
    titleStyle.face = NV::FontFace::sansSemibold;
    m_title = installLabel(texts, titleStyle, NVRoleKey::text);
    NVAccessible::markHeading(m_title);
    m_line = installLabel(texts, NV::Typography::callout, NVRoleKey::text2);
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_line);
    headerRow->addWidget(texts, 1, Qt::AlignVCenter);
    column->addWidget(header);

    // Starts with an empty line; the set() call at the end of the constructor fills or hides it
    // before the card is first seen.
    m_wait = new QuobiWait(QString(), QuobiWaitOptions{.compact = true}, body);
    column->addWidget(m_wait);
    m_failure = installLabel(body, NV::Typography::callout, NVRoleKey::text2);
    column->addWidget(m_failure);

    m_buttons = new QWidget(body);
    auto* pair = new NVEqualColumns(2, kButtonsMinWidth, kButtonSpacing, 1, m_buttons);
    m_update = new NVButton(nv::tr(QStringLiteral("mac.set.updateNow")),
                            {NVButtonStyle::Kind::primary, NVButtonStyle::Size::compact, true}, m_buttons);
    m_update->setObjectName(QStringLiteral("nv.today.updateNow"));
    m_later = new NVButton(nv::tr(QStringLiteral("update.home.later")),
                           {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, true}, m_buttons);
    m_later->setObjectName(QStringLiteral("nv.today.updateLater"));
    pair->addWidget(m_update);
    pair->addWidget(m_later);
    column->addWidget(m_buttons);
    // Either callback may be empty, and calling an empty std::function throws, hence the test at
    // click time.
    connect(m_update, &QAbstractButton::clicked, this, [onUpdate] {
        if (onUpdate)
            onUpdate();
    });
    connect(m_later, &QAbstractButton::clicked, this, [onLater] {
        if (onLater)
            onLater();
    });

    // The labels wrap, so a narrower card must be able to ask its layout for more height.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    set(version, mine, phase);
}

// An empty result is a signal of its own: set() hides the waiting indicator for it. For a failure
// the text is the phase's own, passed on untouched.
QString HomeUpdateBannerView::phaseLine(const Updater::Phase& phase)
{
    switch (phase.stage) {
    case Updater::Stage::downloading:
        // A fraction that is NaN or negative counts as unknown and gives the line without a
        // percentage. Otherwise the percentage is cut, not rounded: 0.456 gives 45, and 100
        // appears only once the fraction reaches 1.
        if (std::isnan(phase.fraction) || phase.fraction < 0)
            return nv::tr(QStringLiteral("update.home.downloadingPlain"));
        return nv::tr(QStringLiteral("update.home.downloading"), QString::number(qint64(std::trunc(phase.fraction * 100))));
    case Updater::Stage::verifying: return nv::tr(QStringLiteral("update.home.checking"));
    case Updater::Stage::installing: return nv::tr(QStringLiteral("update.home.installing"), kProduct);
    case Updater::Stage::failed: return phase.text;
    case Updater::Stage::idle:
    case Updater::Stage::checking: break;
    }
    return QString();
}

void HomeUpdateBannerView::set(const QString& version, const QString& mine, const Updater::Phase& phase)
{
    m_title->setText(nv::tr(QStringLiteral("update.home.title"), kProduct, version));
    m_line->setText(nv::tr(QStringLiteral("update.home.line"), mine, kProduct));
    const QString line = phaseLine(phase);
    const bool failed = phase.stage == Updater::Stage::failed;
    // A failure is a sentence of its own; anything else running waits with the mascot.
    m_failure->setText(failed ? line : QString());
    // Depends on the stage alone, so a failure with an empty text still shows its label.
    m_failure->setVisible(failed);
    // Download progress may arrive more often than the percentage changes: 0.451 and 0.458 both
    // read 45, and the second leaves the indicator untouched.
    if (!failed && !line.isEmpty() && m_wait->line() != line)
        m_wait->setLine(line);
    m_wait->setVisible(!failed && !line.isEmpty());
    // Hidden while downloading, verifying or installing, so a running update can't be started
    // again or put off from here.
    m_buttons->setVisible(restful(phase.stage));
}

// The failure is asked first; with both labels hidden the result is empty, even if the indicator
// still holds an old line.
QString HomeUpdateBannerView::phaseText() const
{
    if (!m_failure->isHidden())
        return m_failure->text();
    return m_wait->isHidden() ? QString() : m_wait->line();
}

bool HomeUpdateBannerView::phaseShown() const { return !m_wait->isHidden() || !m_failure->isHidden(); }

bool HomeUpdateBannerView::buttonsShown() const { return !m_buttons->isHidden(); }

} // namespace nv
