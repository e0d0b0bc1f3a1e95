/*
 * Shows an install or update run and offers the next move when it stops. The constructor builds
 * every widget once, whatever the slice, and refresh() rewrites them all from the flow's phase,
 * step, mode, detail and log on each change signal. The static helpers title(), glyph(),
 * stepWord() and announcement() hold the wording and choice rules, while showWait() swaps the
 * waiting indicator in. The two buttons change meaning with the phase, so pressFirst() and
 * pressSecond() read the phase again and hand the decision back to the flow, whose next change
 * redraws the view.
 */
#include "gui/install/InstallProgressView.h"

#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/install/InstallLabel.h"
#include "gui/install/InstallProgressRule.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVSurfaceBox.h"
#include "gui/kit/QuobiWait.h"
#include "core/kit/NVWaitStep.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace nv {

namespace {
using Kind = InstallFlow::Phase::Kind;

// Lets the calls below use plain literals. The key is read as Latin-1 and the English as UTF-8, so
// only the English may hold characters beyond that range.
QString en(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}


// The two kinds that wait for the person. They share the warning glyph, the rule's stopped
// segment, the outcome text and the buttons, so a new kind of stop has to be added here first.
bool stopped(Kind kind) { return kind == Kind::failed || kind == Kind::needsCert; }
} // namespace

// m_announced starts as the flow's present phase, so opening the view on a run that has already
// ended does not announce it; only a later change speaks. `installed` and `prefs` may be left
// empty: refresh() then takes the answer as no, and prefs() falls back to the shared store.
InstallProgressView::InstallProgressView(InstallFlow& flow, std::function<bool()> installed, Prefs* prefs, QWidget* parent,
                                         Part part)
    : QWidget(parent), m_flow(&flow), m_part(part), m_installed(std::move(installed)), m_prefs(prefs),
      m_announced(flow.phase())
{
    auto* column = nvVStack(kSpacing, {}, this);
    // Kept because showWait() inserts the indicator into this column later, above m_middle.
    m_column = column;

    m_title = installLabel(this, NV::Typography::displayM, NVRoleKey::text);
    NVAccessible::markHeading(m_title);
    column->addWidget(m_title);
    m_rule = new InstallProgressRule(this);
    column->addWidget(m_rule);

    auto* steps = new QWidget(this);
    auto* stepColumn = nvVStack(kRowSpacing, {}, steps);
    // Each pass adds one entry to m_rows, m_glyphs, m_spinners and m_names, so the same index
    // means the same step in all four. refresh() relies on that.
    for (int i = 0; i < InstallFlow::kSteps; ++i) {
        auto* row = new QWidget(steps);
        auto* line = nvHStack(kRowGap, {}, row);
        auto* frame = new QWidget(row);
        // The fixed size keeps the step names in place when the glyph gives way to the spinner.
        frame->setFixedSize(QSizeF(kGlyphFrame, kGlyphFrame).toSize());
        auto* glyph = new NVStateGlyph(NVStateGlyphKind::open, kGlyphSize, frame);
        auto* spinner = new NVSpinner(kSpinnerControl * kSpinnerScale, NVRoleKey::text2, frame);
        spinner->hide();
        auto* inFrame = nvVStack(0, {}, frame);
        inFrame->addWidget(glyph, 0, Qt::AlignCenter);
        inFrame->addWidget(spinner, 0, Qt::AlignCenter);
        m_spinners << spinner;
        auto* name = installLabel(row, NV::Typography::bodyDesktop, NVRoleKey::text);
        name->setText(InstallFlow::stepName(i));
        line->addWidget(frame, 0, Qt::AlignVCenter);
        line->addWidget(name, 1);
        // One element for a screen reader: the step and its state word.
        row->setFocusPolicy(Qt::NoFocus);
        stepColumn->addWidget(row);
        m_rows << row;
        m_glyphs << glyph;
        m_names << name;
    }
    column->addWidget(steps);

    m_middle = installLabel(this, NV::Typography::callout, NVRoleKey::text2);
    column->addWidget(m_middle);
    m_outcome = installLabel(this, NV::Typography::bodyDesktop, NVRoleKey::text2);
    column->addWidget(m_outcome);

    m_buttons = new QWidget(this);
    auto* pair = new NVEqualColumns(2, kButtonsMinWidth, kButtonSpacing, 1, m_buttons);
    m_first = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, m_buttons);
    m_second = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true}, m_buttons);
    pair->addWidget(m_first);
    pair->addWidget(m_second);
    connect(m_first, &QAbstractButton::clicked, this, &InstallProgressView::pressFirst);
    connect(m_second, &QAbstractButton::clicked, this, &InstallProgressView::pressSecond);
    column->addWidget(m_buttons);

    m_details = new NVButton(en("mac.set.details", "Details"), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false},
                             this);
    m_details->setCheckable(true);
    nvAdd(column, m_details, Qt::AlignLeading);
    m_logBox = new NVSurfaceBox(kLogRadius, this);
    m_logBox->setFixedHeight(int(kLogHeight));
    m_log = new QPlainTextEdit(m_logBox);
    m_log->setReadOnly(true);
    m_log->setFrameShape(QFrame::NoFrame);
    m_log->viewport()->setAutoFillBackground(false);
    m_log->setAccessibleName(en("mac.set.details", "Details"));
    nvType(m_log, NV::Typography::ref);
    nvInk(m_log, NVRoleKey::text2);
    nvVStack(0, {kLogPadding, kLogPadding, kLogPadding, kLogPadding}, m_logBox)->addWidget(m_log);
    // Closed at first, matching the unchecked Details button; from here on the button's toggled
    // signal opens and closes it.
    m_logBox->setVisible(false);
    column->addWidget(m_logBox);
    connect(m_details, &QAbstractButton::toggled, m_logBox, &QWidget::setVisible);
    // Takes up spare height at the bottom, so the pieces above stay together at the top.
    column->addStretch(1);
    // A slice keeps only its own pieces.
    m_title->setVisible(drawsHead());
    m_rule->setVisible(drawsHead());
    // The step rows are hidden, not left out, so refresh() can index them in every slice.
    steps->setVisible(drawsBody());
    m_details->setVisible(drawsBody());

    connect(&flow, &InstallFlow::changed, this, &InstallProgressView::refresh);
    refresh();
}

bool InstallProgressView::buttonsShown() const { return !m_buttons->isHidden(); }

Prefs& InstallProgressView::prefs() const { return m_prefs ? *m_prefs : Prefs::shared(); }

// Until a callback is set, refresh() takes protection to be on. The refresh here corrects a title
// that was already drawn on that assumption.
void InstallProgressView::setProtectedNow(std::function<bool()> protectedNow)
{
    m_protectedNow = std::move(protectedNow);
    refresh();
}

// protectedNow matters only when a fresh install is done; an update ends with the engine sentence
// either way. A stop reads the same in both modes.
QString InstallProgressView::title(const InstallFlow::Phase& phase, InstallFlow::Mode mode, bool protectedNow)
{
    const bool update = mode == InstallFlow::Mode::update;
    switch (phase.kind) {
    case Kind::idle:
    case Kind::running:
        return update ? en("mac.install.titleUpdating", "Updating the engine.")
                      : en("mac.install.titleInstalling", "Installing the protection.");
    case Kind::done:
        if (update)
            return en("mac.set.engineUpToDate", "The engine is up to date.");
        return protectedNow ? en("mac.set.installedOn", "Installed. Protection is on.")
                            : en("mac.set.installedNotOn", "Installed. Protection isn't on yet.");
    case Kind::needsCert: return en("mac.install.oneMoreYes", "Installed. One more yes.");
    case Kind::failed: return en("mac.install.titleDidntFinish", "That didn't finish.");
    }
    return QString();
}

// No value means the row shows the spinner instead. Running at step 2, rows 0 and 1 get the check,
// row 2 nothing and row 3 onwards the open mark; had it failed there, row 2 would get the warning.
// done is tested first, so then every row is checked whatever the step says.
std::optional<NVStateGlyphKind> InstallProgressView::glyph(const InstallFlow::Phase& phase, int step, int row)
{
    if (phase.kind == Kind::done)
        return NVStateGlyphKind::check;
    if (phase.kind == Kind::running && row == step)
        return std::nullopt;
    if (stopped(phase.kind) && row == step)
        return NVStateGlyphKind::warning;
    return row < step ? NVStateGlyphKind::check : NVStateGlyphKind::open;
}

// Only the current row gets as far as the switch, because the rows before and after it are settled
// by comparison. When idle, the current row has no word, and refresh() then uses the bare step
// name.
QString InstallProgressView::stepWord(const InstallFlow::Phase& phase, int step, int row)
{
    if (phase.kind == Kind::done || row < step)
        return en("mac.install.stepDone", "done");
    if (row > step)
        return en("mac.install.stepToCome", "to come");
    switch (phase.kind) {
    case Kind::needsCert: return en("mac.install.stepWaiting", "waiting for you");
    case Kind::failed: return en("mac.install.stepStopped", "stopped");
    case Kind::running: return en("mac.install.stepActive", "in progress");
    case Kind::idle:
    case Kind::done: break;
    }
    return QString();
}

// Idle and running give an empty text, so moving from step to step stays silent and only the end
// of a run is spoken.
QString InstallProgressView::announcement(const InstallFlow::Phase& phase, InstallFlow::Mode mode, bool protectedNow)
{
    switch (phase.kind) {
    case Kind::needsCert: return en("mac.set.certNeedsOK", "Installed. The certificate still needs your OK.");
    case Kind::failed: return trEn(QStringLiteral("mac.set.didntFinish"), QStringLiteral("That didn't finish. %1$@"), phase.text);
    case Kind::done: return title(phase, mode, protectedNow);
    case Kind::idle:
    case Kind::running: break;
    }
    return QString();
}

void InstallProgressView::refresh()
{
    if (!m_flow)
        return;
    const InstallFlow::Phase& phase = m_flow->phase();
    const int step = m_flow->step();
    const bool running = phase.kind == Kind::running;

    // Asked once per refresh, so the title and the announcement can't disagree.
    const bool protectedNow = !m_protectedNow || m_protectedNow();
    m_title->setText(title(phase, m_flow->mode(), protectedNow));
    m_rule->set(step, phase.kind == Kind::done, stopped(phase.kind) ? std::optional<int>(step) : std::nullopt);
    for (int i = 0; i < InstallFlow::kSteps; ++i) {
        const std::optional<NVStateGlyphKind> kind = glyph(phase, step, i);
        if (kind)
            m_glyphs[i]->setKind(*kind);
        // Exactly one of the glyph and the spinner is visible in a row, both driven by the same
        // optional.
        m_glyphs[i]->setVisible(kind.has_value());
        m_spinners[i]->setVisible(!kind);
        // Starts from the body style on each refresh, so a row that was active returns to normal
        // once the step moves on.
        NVTextStyle style = NV::Typography::bodyDesktop;
        if (running && i == step) {
            style = NV::Typography::label;
            style.size = kActiveSize;
        }
        nvType(m_names[i], style);
        // Steps to come are dimmed, except after done, when every row counts as finished even if
        // the step number lags behind.
        nvInk(m_names[i], i > step && phase.kind != Kind::done ? NVRoleKey::text3 : NVRoleKey::text);
        const QString word = stepWord(phase, step, i);
        m_rows[i]->setAccessibleName(word.isEmpty() ? InstallFlow::stepName(i) : InstallFlow::stepName(i) + QStringLiteral(": ") + word);
    }

    // While the run works the mascot waits; afterwards the flow's last detail shows.
    if (running && drawsBody())
        showWait(step >= 5);
    else if (m_wait) {
        // Clearing the pointer matters as much as the deletion: showWait() takes a set pointer as
        // an indicator still in use, and a later run needs a new one.
        m_wait->deleteLater();
        m_wait = nullptr;
    }
    m_middle->setText(m_flow->detail());
    // Left out during a run, when the indicator stands in this place, and when the detail is
    // empty, so no blank line takes up room.
    m_middle->setVisible(drawsBody() && !running && !m_flow->detail().isEmpty());

    if (phase.kind == Kind::failed)
        m_outcome->setText(phase.text);
    else if (phase.kind == Kind::needsCert)
        m_outcome->setText(trEn(QStringLiteral("mac.set.certWhy"),
                                QStringLiteral("The protection is installed. Without the certificate, browsers say \"not "
                                               "private\" on YouTube and Instagram. %1$@"),
                                phase.text));
    // In other phases the label may still hold the last stop's text, which is why it is hidden
    // rather than cleared.
    m_outcome->setVisible(drawsBody() && stopped(phase.kind));

    if (phase.kind == Kind::needsCert) {
        m_first->setText(en("common.close", "Close"));
        m_second->setText(en("mac.set.trustTheCert", "Trust the certificate"));
    } else if (phase.kind == Kind::failed) {
        // Putting it off makes sense only when something already works, meaning an update or an
        // engine that is installed. A first install that failed offers the way back instead.
        const bool later = m_flow->mode() == InstallFlow::Mode::update || (m_installed && m_installed());
        m_first->setText(later ? en("mac.set.later", "Later") : en("mac.set.back", "Back"));
        // The boundary at 4 must match pressSecond(): a failure at step 3 reads Try again and
        // calls retry(), one at step 4 reads Check again and calls retryCertificate().
        m_second->setText(step < 4 ? en("mac.set.tryAgain", "Try again") : en("mac.set.checkAgain", "Check again"));
    }
    m_buttons->setVisible(drawsButtons() && stopped(phase.kind));
    // The log stays where it was opened, in the slices that hold it.
    if (!drawsBody())
        m_logBox->hide();

    // The whole log is replaced on each refresh, with a placeholder while it is empty.
    m_log->setPlainText(m_flow->log().isEmpty() ? en("mac.set.nothingYet", "Nothing yet.") : m_flow->log());

    // Only the body speaks, so a sheet that draws the slices apart announces once.
    if (!(phase == m_announced) && drawsBody()) {
        // Stored even when there is nothing to say. A running phase between two equal failures
        // therefore counts as a change, and the second failure is spoken too, while repeated
        // refreshes of one phase stay quiet.
        m_announced = phase;
        const QString said = announcement(phase, m_flow->mode(), protectedNow);
        if (!said.isEmpty())
            NVAnnounce::polite(said);
    }
}

// refresh() calls this on every change during a run, so an indicator of the right sort is kept,
// not rebuilt. Steps 0 to 4 use the install line; from step 5 the engine line replaces it. Only
// the install sort sets its own slow line.
void InstallProgressView::showWait(bool engine)
{
    if (m_wait && m_waitForEngine == engine)
        return;
    if (m_wait)
        m_wait->deleteLater();
    m_waitForEngine = engine;
    QuobiWaitOptions options;
    options.compact = true;
    if (!engine)
        options.slowLine = nv::tr(QStringLiteral("wait.mac.installSlow"));
    m_wait = new QuobiWait(NVWaitSteps::line(engine ? NVWaitStep::engineStart : NVWaitStep::install), options, this);
    // The position is looked up from m_middle each time, so the indicator lands between the steps
    // and the detail text whatever else the column holds.
    m_column->insertWidget(m_column->indexOf(m_middle), m_wait);
}

// Serves Close, Later and Back alike, since all three end in dismiss(). The phase is read before
// that call, because only a certificate question leaves the pending mark behind.
void InstallProgressView::pressFirst()
{
    if (!m_flow)
        return;
    // Closing the certificate question keeps it pending for later.
    if (m_flow->phase().kind == Kind::needsCert)
        prefs().setBool(InstallFlow::kCertPendingKey, true);
    m_flow->dismiss();
}

// A certificate question goes to retryCertificate() whatever the step; the step decides only after
// a failure, with the same boundary as the button's text in refresh().
void InstallProgressView::pressSecond()
{
    if (!m_flow)
        return;
    if (m_flow->phase().kind == Kind::failed && m_flow->step() < 4)
        m_flow->retry();
    else
        m_flow->retryCertificate();
}

} // namespace nv
