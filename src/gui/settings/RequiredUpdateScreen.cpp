/*
 * Fills the window with one panel that says the running version is no longer supported and offers
 * the update. The constructor builds all widgets, some of them still without text, and then calls
 * refreshSentence() and the phase handler once to fill them. After that the gate's signal renews
 * the sentence, while the updater's two signals renew the progress line, the failure text and the
 * main button. A press on that button goes to the desk, and its effect comes back only through
 * those signals. The wording and the button rule are functions of their arguments, apart from the
 * build's own version as a fallback.
 */
#include "gui/settings/RequiredUpdateScreen.h"

#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiWait.h"
#include "platform/UrlOpener.h"

#include <QKeyEvent>
#include <QLabel>

#include <cmath>

namespace nv {

namespace {
using Stage = Updater::Stage;
} // namespace

QString RequiredUpdateScreen::productName()
{
    return DemoTestBuild::shownName();
}

// Puts the sentence together from up to three parts. With version 1.2 running and 1.3 in the gate
// it reads "This version (1.2) is no longer supported. Version 1.3 is ready. Protection stays on
// while you update."
QString RequiredUpdateScreen::sentence(const NVUpdateGate& gate, bool dev)
{
    // The gate's own version comes first and the build's is the fallback. The number is left out
    // if the caller says dev or if the version chosen here is "dev".
    const QString version = gate.appVersion.value_or(BuildConfig::appVersion());
    QString text = dev || version == u"dev" ? QStringLiteral("This version")
                                            : QStringLiteral("This version (") + version + u')';
    text += QStringLiteral(" is no longer supported.");
    if (gate.version)
        text += QStringLiteral(" Version ") + *gate.version + QStringLiteral(" is ready.");
    text += QStringLiteral(" Protection stays on while you update.");
    return text;
}

// Gives the line for a phase, or nothing when there is no progress or failure to tell. A failed
// phase always gives a value, even if its text is empty, and showPhase() relies on that.
std::optional<QString> RequiredUpdateScreen::statusLine(const Updater::Phase& phase, const QString& product)
{
    switch (phase.stage) {
    case Stage::downloading:
        // An unknown or negative fraction gives the line without a number. The test has to come
        // before the conversion below, since turning NaN or infinity into an integer is undefined.
        // Fractions over 1 are capped, so 1.2 shows 100 and 0.425 shows 42.
        if (!std::isfinite(phase.fraction) || phase.fraction < 0)
            return QStringLiteral("Downloading\u2026");
        // Cut toward zero: 99.9 % is still 99.
        return QStringLiteral("Downloading \u00b7 ") + QString::number(qint64(std::min(phase.fraction, 1.0) * 100))
            + QStringLiteral(" %");
    case Stage::verifying: return QStringLiteral("Checking the download\u2026");
    case Stage::installing: return QStringLiteral("Installing. ") + product + QStringLiteral(" restarts by itself.");
    case Stage::failed: return phase.text;
    case Stage::idle:
    case Stage::checking: break;
    }
    return std::nullopt;
}

// Off while checking, downloading, verifying and installing, so a second press cannot start the
// work twice. On again after a failure, so the person can retry.
bool RequiredUpdateScreen::buttonEnabled(const Updater::Phase& phase)
{
    return phase.stage == Stage::idle || phase.stage == Stage::failed;
}

RequiredUpdateScreen::RequiredUpdateScreen(UpdateGateDesk& desk, Updater& updater, QWidget* parent)
    : QWidget(parent), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.requiredUpdate"));
    nvFill(this, NVRoleKey::canvas);
    // Lets Tab or a click give the focus to the screen itself, where keyPressEvent() handles
    // Return.
    setFocusPolicy(Qt::StrongFocus);
    const QString product = productName();
    setAccessibleName(nv::tr(QStringLiteral("Update %@."), product));

    auto* outer = nvVStack(0, {}, this);
    auto* centre = nvHStack(0);
    outer->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setMaximumWidth(int(kMaxWidth));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centre->addStretch(1);
    // The large stretch gives the panel nearly all the width, 100 parts of 102, until it reaches
    // its maximum; from there the two side stretches share the rest and keep it centred.
    centre->addWidget(panel, 100);
    centre->addStretch(1);
    auto* column = nvVStack(kSpacing, QMarginsF(kPadding, kPadding, kPadding, kPadding), panel);

    auto* header = nvHStack(16);
    header->addWidget(quobiSheetArt(QStringLiteral("quobi_08_flying_free"), kArt, panel), 0, Qt::AlignVCenter);
    auto* titles = nvVStack(8);
    // The eyebrow and the title stand together in the middle of the picture's height.
    titles->addStretch(1);
    titles->addWidget(new NVEyebrow(QStringLiteral("Update \u00b7 ") + BuildConfig::nameAndVersion(product), panel), 0,
                      Qt::AlignLeading);
    QLabel* title = NVDisplayText::productLabel(NV::Typography::displayM, NVRoleKey::text, true, panel);
    title->setObjectName(QStringLiteral("title"));
    title->setText(nv::tr(QStringLiteral("Update %@."), product));
    NVAccessible::markHeading(title);
    titles->addWidget(title);
    titles->addStretch(1);
    header->addLayout(titles, 1);
    column->addLayout(header);

    m_sentence = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, true, panel);
    m_sentence->setObjectName(QStringLiteral("sentence"));
    column->addWidget(m_sentence);

    m_wait = new QuobiWait(QString(), {.compact = true}, panel);
    column->addWidget(m_wait);
    m_failure = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, panel);
    m_failure->setObjectName(QStringLiteral("failure"));
    column->addWidget(m_failure);

    auto* buttons = new QWidget(panel);
    auto* pair = new NVEqualColumns(2, 420, 12, 1, buttons);
    m_update = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true}, buttons);
    m_update->setObjectName(QStringLiteral("update"));
    m_help = new NVButton(nv::tr(QStringLiteral("Help and support")),
                          {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, buttons);
    m_help->setObjectName(QStringLiteral("help"));
    m_help->setAccessibleDescription(QStringLiteral("Opens in your browser"));
    pair->addWidget(m_update);
    pair->addWidget(m_help);
    column->addWidget(buttons);

    connect(m_update, &QAbstractButton::clicked, &desk, &UpdateGateDesk::update);
    connect(m_help, &QAbstractButton::clicked, this,
            [] { platform::openOutsideLink(NVMakerPage::url(QStringLiteral("/norvale/legal/contact"))); });
    connect(&desk, &UpdateGateDesk::gateChanged, this, &RequiredUpdateScreen::refreshSentence);
    // Takes no arguments and reads both values from the updater each time, because either signal
    // alone would bring only half of what showPhase() needs.
    auto follow = [this, u = &updater] { showPhase(u->phase(), u->available().has_value()); };
    connect(&updater, &Updater::phaseChanged, this, follow);
    connect(&updater, &Updater::availableChanged, this, follow);
    refreshSentence();
    follow();
}

// The flag comes from the build's version, so a development build shows no number even when the
// gate names one.
void RequiredUpdateScreen::refreshSentence()
{
    m_sentence->setText(sentence(m_desk.gate(), BuildConfig::appVersion() == u"dev"));
}

// Shows at most one of the wait line and the failure text: a failure hides the wait, and an idle
// or checking phase hides both. The button's label depends on whether a release is held, and its
// enabled state on the phase alone.
void RequiredUpdateScreen::showPhase(const Updater::Phase& phase, bool releaseHeld)
{
    const std::optional<QString> line = statusLine(phase, productName());
    const bool failed = phase.stage == Stage::failed;
    // With nothing to show, the wait keeps its former line and is merely hidden, which is why
    // statusText() looks at visibility before it reads the text.
    if (line && !failed)
        m_wait->setLine(*line);
    m_wait->setVisible(line && !failed);
    // The line can be read without a further test, as statusLine() returns a value for the failed
    // stage. Outside a failure the old text is cleared.
    m_failure->setText(failed ? *line : QString());
    m_failure->setVisible(failed);
    m_update->setText(nv::tr(releaseHeld ? QStringLiteral("Update now") : QStringLiteral("Download the update")));
    m_update->setEnabled(buttonEnabled(phase));
}

QString RequiredUpdateScreen::sentenceText() const
{
    return m_sentence->text();
}

QString RequiredUpdateScreen::statusText() const
{
    // Asks whether the label would be visible if this screen were, so the answer is also right
    // before the screen is shown, when isVisible() would be false for each child.
    if (m_failure->isVisibleTo(this))
        return m_failure->text();
    return m_wait->isVisibleTo(this) ? m_wait->line() : QString();
}

void RequiredUpdateScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The screen takes the keys, so Return reaches its main button.
    setFocus(Qt::OtherFocusReason);
}

void RequiredUpdateScreen::keyPressEvent(QKeyEvent* event)
{
    // Return is the update button's, and only while it may be pressed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_update->isEnabled())
            m_update->click();
        // Accepted even when the button is disabled, so that a Return pressed during a download
        // stops here and does not travel on to the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nv
