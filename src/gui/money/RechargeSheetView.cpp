/*
 * Turns one RechargeSheetInputs value into widgets: a loading wait, the form or the money-added
 * page, as shownFor() decides. setInputs() stores a changed value, and rebuild() clears the head,
 * body and foot and builds them again, so widget pointers hold only until the next rebuild. What
 * must outlast a rebuild is kept apart: the wait's clock and step in members, the focus through
 * NVFocusKeeper. Buttons only call m_actions, and what they change comes back as new inputs.
 * Closing takes the same way round: Escape and the window manager ask through onClose, and
 * dismiss() is what really ends the sheet.
 */
#include "gui/money/RechargeSheetView.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/QuobiScript.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/kit/QuobiSelectableText.h"
#include "gui/kit/QuobiText.h"
#include "gui/kit/QuobiTintCard.h"
#include "gui/kit/QuobiWait.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

constexpr int kLinkLines = 2;

// The style comes in by value, so the shared typography token keeps its own weight.
QuobiTextStyle heavy(QuobiTextStyle style)
{
    style.weight = 800;
    return style;
}

QuobiText* words(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink, QWidget* parent,
                 bool centred = false)
{
    auto* t = new QuobiText(text, style, ink, parent);
    t->setCentered(centred);
    return t;
}

QuobiText* heading(const QString& text, QWidget* parent, bool centred = false)
{
    QuobiText* t = words(text, T::sheetTitle, &QuobiColors::ink, parent, centred);
    t->setHeading(true);
    return t;
}

// The first picture of the two that the picture store has.
QuobiPicture* pictureOr(const QString& name, qreal width, const QString& fallback, qreal fallbackWidth, QWidget* parent)
{
    // Name and width are chosen together, because the fallback may be drawn at another width, as
    // the single coin that stands in for the jar is.
    const bool found = QuobiImages::url(name).has_value();
    return new QuobiPicture(found ? name : fallback, found ? width : fallbackWidth, std::nullopt, parent);
}

// The copy name is what remains after the two tests. None does not get here, since problemCard()
// makes no button for it.
QString problemButtonName(const TopupProblem::Action& action)
{
    if (std::holds_alternative<TopupProblem::Action::Agree>(action.value))
        return QStringLiteral("nv.recharge.agree");
    if (std::holds_alternative<TopupProblem::Action::AgreePage>(action.value))
        return QStringLiteral("nv.recharge.agreePage");
    return QStringLiteral("nv.recharge.copy");
}

} // namespace

// Hands a fresh Parts to the second constructor. As a parameter it can feed the base class and
// still be at hand in the constructor body, which has to lay out the same three widgets.
RechargeSheetView::RechargeSheetView(RechargeSheetActions actions, bool whole, OnMeasure onMeasure, QWidget* parent)
    : RechargeSheetView(std::move(actions), whole, std::move(onMeasure), parent, Parts{})
{
}

RechargeSheetView::RechargeSheetView(RechargeSheetActions actions, bool whole, OnMeasure onMeasure, QWidget* parent,
                                     Parts parts)
    : NVFitSheet(kWidth, kInset, kSpacing, whole, std::move(onMeasure), parts.head, parts.body, parts.foot, parent),
      m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.recharge.sheet"));
    // The builders add to part->layout(), so each part must have its layout before the first
    // rebuild().
    for (QWidget* part : {parts.head, parts.body, parts.foot})
        nvVStack(0, {}, part);
    rebuild();
}

RechargeSheetView::Shown RechargeSheetView::shownFor(const RechargeSheetInputs& in)
{
    // buildAdded() reads both values, so added alone is not enough: if the wallet or the prices go
    // missing after the money came, the sheet shows loading until they return.
    if (in.added && in.data)
        return Shown::added;
    return in.data ? Shown::form : Shown::loading;
}

RechargeSheetView::Shown RechargeSheetView::shown() const
{
    return shownFor(m_inputs);
}

void RechargeSheetView::setInputs(const RechargeSheetInputs& inputs)
{
    // The flow hands its inputs on every publish of the wallet and the engine;
    // an unchanged sheet keeps its widgets, and the wait its clock.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    // Must live across rebuild(), which removes the widget that has the focus; it goes out of
    // scope only after the new widgets are there.
    const NVFocusKeeper keeper(this);
    rebuild();
}

void RechargeSheetView::rebuild()
{
    // Saved before the reset below, so waitFor() can tell a repeated wait from a new one. A
    // drawing without a wait leaves the step empty, and the next wait then starts its clock anew.
    m_stepBefore = m_waitStep;
    // Each builder puts one container into a part, so taking the direct children removes all that
    // was built. This can run inside a click on one of those buttons, as when pay() renders at
    // once, so a plain delete here would destroy a button that is still sending its signal.
    for (QWidget* part : {headPart(), bodyPart(), footPart()}) {
        for (QWidget* old : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            nvDetach(old);
    }
    // Each page sets only the pointers it has; the others must be null and not point to widgets of
    // the last drawing.
    m_pay = m_cancel = m_problemButton = nullptr;
    m_stateMenu = nullptr;
    m_wait = nullptr;
    m_waitStep.reset();
    switch (shown()) {
    case Shown::loading:
        buildLoading();
        break;
    case Shown::added:
        buildAdded();
        break;
    case Shown::form:
        buildForm();
        break;
    }
    // Follows the same choice as shownFor(), so the window title and the accessible name match the
    // page drawn. added->title is read only when both values are there.
    const QString title = m_inputs.added && m_inputs.data ? m_inputs.added->title
                          : m_inputs.data                 ? m_inputs.data->title
                                                          : nv::tr(QStringLiteral("wallet.x.loading"));
    setAccessibleName(title);
    setWindowTitle(title);
    // Comes last, since the size depends on the widgets just built.
    refit();
}

QuobiWait* RechargeSheetView::waitFor(NVWaitStep step, bool compact, bool retries, QWidget* parent)
{
    // A redraw that shows the same wait keeps its clock, so it turns slow
    // (and offers its retry) after its own delay, however often it is drawn.
    if (m_stepBefore != step)
        m_waitClock.start();
    // Remembered for the next rebuild(), which moves it to m_stepBefore.
    m_waitStep = step;
    QuobiWaitOptions options;
    options.compact = compact;
    options.language = NVLanguage::current();
    // The new widget is told how long the wait has already lasted: drawn again after 300 ms it
    // starts at 300, not at 0. The cap at kSlowMs also keeps the 64-bit elapsed time within an
    // int, however long the sheet stays open.
    options.waitedMs = int(std::min<qint64>(m_waitClock.elapsed(), QuobiWait::kSlowMs));
    // A retry needs all three: the caller wants it, there is an action to run, and the step allows
    // it.
    if (retries && m_actions.onCheckAgain && NVWaitSteps::mayRetry(step))
        options.onRetry = m_actions.onCheckAgain;
    return new QuobiWait(NVWaitSteps::line(step), options, parent);
}

void RechargeSheetView::buildLoading()
{
    auto* body = new QWidget(bodyPart());
    nvVStack(0, {}, body)->addWidget(m_wait = waitFor(NVWaitStep::wallet, false, true, body));
    bodyPart()->layout()->addWidget(body);

    auto* foot = new QWidget(footPart());
    // The loading page has a closing button as well, so the sheet can be left when the wallet or
    // the prices do not come.
    m_cancel = new QuobiButton(nv::tr(QStringLiteral("common.notNow")), {QuobiButtonKind::ghost, false, true}, foot);
    m_cancel->setObjectName(QStringLiteral("nv.recharge.notNow"));
    nvSheetMeasure(m_cancel, QStringLiteral("main"));
    // The handler looks up m_actions at the time of the click. The first page is built in the
    // constructor, when the flow has not yet set its actions, and a copy taken then would stay
    // empty.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_actions.onClose(); });
    nvVStack(0, {}, foot)->addWidget(m_cancel);
    footPart()->layout()->addWidget(foot);
}

void RechargeSheetView::buildAdded()
{
    // Both can be read without a test, because rebuild() comes here only when shownFor() has found
    // the two of them.
    const RechargeAdded& added = *m_inputs.added;
    const RechargeData& data = *m_inputs.data;

    auto* head = new QWidget(headPart());
    head->setObjectName(QStringLiteral("nv.recharge.added"));
    auto* headColumn = nvVStack(kSpacing, {}, head);
    auto* art = new QWidget(head);
    auto* artRow = nvHStack(4, {}, art);
    // The stretches on both sides keep the pair of pictures in the middle, whichever of them are
    // fallbacks.
    artRow->addStretch(1);
    artRow->addWidget(pictureOr(QStringLiteral("quobi_31_holding_coin"), kMascot, QStringLiteral("quobi_07_proud"), kMascot, art),
                      0, Qt::AlignBottom);
    artRow->addWidget(pictureOr(QStringLiteral("prop_19_coin_jar_5"), kJar, QStringLiteral("prop_10_gold_coin"), kCoin, art),
                      0, Qt::AlignBottom);
    artRow->addStretch(1);
    headColumn->addWidget(art);
    headColumn->addWidget(heading(added.title, head, true));
    headPart()->layout()->addWidget(head);

    auto* body = new QWidget(bodyPart());
    auto* column = nvVStack(kSpacing, {}, body);
    if (added.bonus)
        column->addWidget(words(*added.bonus, heavy(T::row), &QuobiColors::okInk, body, true));
    column->addWidget(words(added.balance, T::row, &QuobiColors::ink2, body, true));
    if (!data.deviceLine.isEmpty())
        column->addWidget(words(data.deviceLine, T::small, &QuobiColors::ink2, body, true));
    bodyPart()->layout()->addWidget(body);

    auto* foot = new QWidget(footPart());
    auto* done = new QuobiButton(data.done, {QuobiButtonKind::green, false, true}, foot);
    done->setObjectName(QStringLiteral("nv.recharge.done"));
    nvSheetMeasure(done, QStringLiteral("main"));
    connect(done, &QAbstractButton::clicked, this, [this] { m_actions.onClose(); });
    nvVStack(0, {}, foot)->addWidget(done);
    footPart()->layout()->addWidget(foot);
    // m_cancel stands for the closing button on all three pages; here that is done.
    m_cancel = done;
}

QWidget* RechargeSheetView::stateCard(const RechargeStatePick& pick, QWidget* parent)
{
    auto* card = quobiWrappingCard(kCardInset, parent);
    card->content()->setSpacing(8);
    // The first row is the placeholder with an empty code. With nothing chosen the selection below
    // is empty too and lands on this row, and picking it later makes pickState() clear the choice.
    QList<NVChoice> choices{NVChoice{QString(), pick.placeholder}};
    for (const NVSetupRegion& r : pick.regions.value_or(QList<NVSetupRegion>{}))
        choices << NVChoice{r.code, r.name};
    m_stateMenu = new NVMenuField(pick.label, choices, card);
    m_stateMenu->setObjectName(QStringLiteral("nv.recharge.state"));
    m_stateMenu->setSelection(pick.chosen.value_or(QString()));
    // Locked until the regions are loaded, as there is only the placeholder to pick, and again
    // once a top-up is sent, because the state went out with it and a later pick would no longer
    // match.
    m_stateMenu->setEnabled(pick.regions && !m_inputs.busy && !m_inputs.opened);
    connect(m_stateMenu, &NVMenuField::picked, this, [this](const QVariant& value) {
        m_actions.onPickState(value.toString());
    });
    card->content()->addWidget(m_stateMenu);
    card->content()->addWidget(words(pick.why, T::small, &QuobiColors::ink2, card));
    return card;
}

QWidget* RechargeSheetView::problemCard(const TopupProblem& problem, QWidget* parent)
{
    auto* card = new QuobiTintCard(&QuobiColors::softPink, kCardRadius, kTintInset, 0, parent);
    card->setObjectName(QStringLiteral("nv.recharge.problem"));
    card->setAccessibleName(problem.title);
    auto* row = new QWidget(card);
    auto* line = nvHStack(12, {}, row);
    line->addWidget(new QuobiPicture(problem.art, kProblemArt, std::nullopt, row), 0, Qt::AlignTop);
    auto* texts = new QWidget(row);
    auto* column = nvVStack(6, {}, texts);
    column->addWidget(words(problem.title, heavy(T::row), &QuobiColors::ink, texts));
    auto* message = new QuobiSelectableText(problem.message, T::small, &QuobiColors::ink, texts);
    message->setObjectName(QStringLiteral("nv.recharge.message"));
    column->addWidget(message);
    if (problem.detail)
        column->addWidget(words(*problem.detail, heavy(T::small), &QuobiColors::ink, texts));
    const auto* copy = std::get_if<TopupProblem::Action::CopyLink>(&problem.action.value);
    if (copy) {
        // Uses the same encoding as the copy made in act(), so the text shown and the text copied
        // agree. The elision affects only the display: act() copies from the URL itself.
        auto* link = new QuobiSelectableText(copy->url.toString(QUrl::FullyEncoded), T::small, &QuobiColors::accentInk, texts);
        link->setObjectName(QStringLiteral("nv.recharge.link"));
        link->setMiddleElided(kLinkLines);
        column->addWidget(link);
    }
    // A problem without a remedy is shown as text alone, and m_problemButton stays null.
    if (!std::holds_alternative<TopupProblem::Action::None>(problem.action.value)) {
        QString title;
        if (std::holds_alternative<TopupProblem::Action::Agree>(problem.action.value))
            title = nv::tr(QStringLiteral("pay.err.agree"));
        else if (std::holds_alternative<TopupProblem::Action::AgreePage>(problem.action.value))
            title = nv::tr(QStringLiteral("pay.err.openAgreePage"));
        else
            title = nv::tr(m_inputs.copied ? QStringLiteral("pay.err.copied") : QStringLiteral("pay.err.copyLink"));
        m_problemButton = new QuobiButton(title, {QuobiButtonKind::ghost, true, false}, texts);
        m_problemButton->setObjectName(problemButtonName(problem.action));
        // Only this remedy leaves the application, so its description says so beforehand.
        if (std::holds_alternative<TopupProblem::Action::AgreePage>(problem.action.value))
            m_problemButton->setAccessibleDescription(
                nv::trEn(QStringLiteral("mac.legal.opensBrowser"), QStringLiteral("Opens in your browser")));
        // The action is captured by value, because problem belongs to m_inputs and the next
        // setInputs() overwrites that.
        connect(m_problemButton, &QAbstractButton::clicked, this,
                [this, action = problem.action] { m_actions.onProblemAction(action); });
        column->addWidget(m_problemButton, 0, Qt::AlignLeft);
    }
    line->addWidget(texts, 1);
    card->content()->addWidget(row);
    return card;
}

void RechargeSheetView::buildForm()
{
    // data is present here: without it shownFor() answers loading.
    const RechargeData& data = *m_inputs.data;
    const RechargeSheetInputs& in = m_inputs;

    auto* head = new QWidget(headPart());
    nvVStack(0, {}, head)->addWidget(heading(data.title, head));
    headPart()->layout()->addWidget(head);

    auto* body = new QWidget(bodyPart());
    auto* column = nvVStack(kSpacing, {}, body);
    // When the regions could not be loaded there is nothing to choose from, so the whole card is
    // left out and not shown disabled.
    if (in.statePick && !in.statePick->failed)
        column->addWidget(stateCard(*in.statePick, body));

    auto* amount = quobiWrappingCard(kCardInset, body);
    amount->setObjectName(QStringLiteral("nv.recharge.amount"));
    auto* amountRow = new QWidget(amount);
    auto* amountLine = nvHStack(12, {}, amountRow);
    amountLine->addWidget(new QuobiPicture(QStringLiteral("prop_10_gold_coin"), kAmountCoin, std::nullopt, amountRow), 0,
                          Qt::AlignTop);
    auto* amountTexts = new QWidget(amountRow);
    auto* amountColumn = nvVStack(2, {}, amountTexts);
    QuobiText* figure = words(data.amount, T::numberMd, &QuobiColors::ink, amountTexts);
    // The figure stays on one line, so an amount is not broken in the middle.
    figure->setWraps(false);
    amountColumn->addWidget(figure);
    if (data.bonus)
        amountColumn->addWidget(words(*data.bonus, heavy(T::small), &QuobiColors::okInk, amountTexts));
    amountColumn->addWidget(words(data.taxNote, T::small, &QuobiColors::ink2, amountTexts));
    if (data.totalNote)
        amountColumn->addWidget(words(*data.totalNote, T::small, &QuobiColors::ink2, amountTexts));
    amountColumn->addWidget(words(data.after, T::small, &QuobiColors::ink2, amountTexts));
    amountLine->addWidget(amountTexts, 1);
    amount->content()->addWidget(amountRow);
    column->addWidget(amount);

    if (data.paysFor) {
        auto* pays = new QuobiTintCard(&QuobiColors::softBlue, kCardRadius, kTintInset, 8, body);
        pays->setObjectName(QStringLiteral("nv.recharge.paysFor"));
        // Collects the card's texts for its accessible name: a title A with the lines B and C is
        // given as "A. B. C".
        QStringList spoken{data.paysFor->title};
        pays->content()->addWidget(words(data.paysFor->title, T::row, &QuobiColors::ink, pays));
        for (const RechargePaysFor::Line& l : data.paysFor->lines) {
            auto* row = new QWidget(pays);
            auto* line = nvHStack(8, {}, row);
            auto* icon = new QuobiPicture(l.icon, kLineIcon, std::nullopt, row);
            icon->setCornerRadius(kLineRadius);
            line->addWidget(icon, 0, Qt::AlignVCenter);
            line->addWidget(words(l.text, T::small, &QuobiColors::ink, row), 1, Qt::AlignVCenter);
            pays->content()->addWidget(row);
            spoken << l.text;
        }
        pays->setAccessibleName(spoken.join(QStringLiteral(". ")));
        column->addWidget(pays);
    }
    if (!data.deviceLine.isEmpty())
        column->addWidget(words(data.deviceLine, T::small, &QuobiColors::ink2, body));
    column->addWidget(words(data.howPaid, T::small, &QuobiColors::ink2, body));
    if (data.capReason) {
        QuobiText* cap = words(*data.capReason, heavy(T::small), &QuobiColors::badInk, body);
        cap->setObjectName(QStringLiteral("nv.recharge.capReason"));
        column->addWidget(cap);
    }
    bodyPart()->layout()->addWidget(body);

    auto* foot = new QWidget(footPart());
    auto* footColumn = nvVStack(kSpacing, {}, foot);
    // While the request runs, the wait takes the place of any problem card and has no retry, since
    // asking again would not speed up the reply. Afterwards a problem and the wait for the money
    // can stand together.
    if (in.busy) {
        footColumn->addWidget(m_wait = waitFor(NVWaitStep::payOpening, true, false, foot));
    } else {
        // A checkout whose page did not open keeps its link above the wait for it.
        if (in.problem)
            footColumn->addWidget(problemCard(*in.problem, foot));
        // This wait lasts until the balance rises, which may happen in the browser's own time, so
        // it may offer a retry, which runs checkAgain().
        if (in.opened)
            footColumn->addWidget(m_wait = waitFor(NVWaitStep::payConfirm, true, true, foot));
    }
    if (!in.status.isEmpty()) {
        QuobiText* status = words(in.status, heavy(T::small), &QuobiColors::ink, foot);
        status->setObjectName(QStringLiteral("nv.recharge.status"));
        footColumn->addWidget(status);
    }
    auto* buttons = new QWidget(foot);
    auto* buttonRow = nvHStack(12, {}, buttons);
    // Once a checkout is opened, leaving no longer means declining, so the label changes from
    // notNow to done. The button stays enabled while busy too; a reply that comes after the sheet
    // is gone finds its QPointer empty.
    m_cancel = new QuobiButton(in.opened ? data.done : data.notNow, {QuobiButtonKind::ghost, false, true}, buttons);
    m_cancel->setObjectName(QStringLiteral("nv.recharge.cancel"));
    nvSheetMeasure(m_cancel, QStringLiteral("cancel"));
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_actions.onClose(); });
    // After a problem that can be tried again, the usual pay label is set into the retry text.
    const QString payTitle = in.problem && in.problem->retry
                                 ? nv::tr(QStringLiteral("pay.err.retryPay"), data.payLabel)
                                 : data.payLabel;
    m_pay = new QuobiButton(payTitle, {QuobiButtonKind::green, false, true}, buttons);
    m_pay->setObjectName(QStringLiteral("nv.recharge.pay"));
    nvSheetMeasure(m_pay, QStringLiteral("main"));
    // Mirrors the test at the start of pay(), and the two must change together. After one opened
    // checkout the button stays disabled even if the amount is within the limit and a state is
    // chosen.
    m_pay->setEnabled(!data.over && !in.opened && !in.busy && !(in.statePick && in.statePick->holdsPayment()));
    connect(m_pay, &QAbstractButton::clicked, this, [this] { m_actions.onPay(); });
    buttonRow->addWidget(m_cancel, 1);
    buttonRow->addWidget(m_pay, 1);
    footColumn->addWidget(buttons);
    footColumn->addWidget(words(data.payVia, T::small, &QuobiColors::ink2, foot, true));
    footPart()->layout()->addWidget(foot);
}

void RechargeSheetView::dismiss()
{
    // The flag goes up before reject(), so a close event that results from it is let through by
    // closeEvent() and by the flow's event filter. The base version is called by name, which skips
    // the override below.
    m_dismissing = true;
    NVFitSheet::reject();
}

void RechargeSheetView::reject()
{
    // Escape arrives with the flag down and goes to onClose; the flow answers with dismiss(),
    // which raises the flag and calls the base class. Without the flag, a reject() made during the
    // dismissal would ask onClose again.
    if (m_dismissing) {
        NVFitSheet::reject();
        return;
    }
    // Escape presses the view's closing button.
    if (m_actions.onClose)
        m_actions.onClose();
}

void RechargeSheetView::closeEvent(QCloseEvent* event)
{
    // Only a closing that dismiss() began is carried out here.
    if (m_dismissing) {
        NVFitSheet::closeEvent(event);
        return;
    }
    // Closed by the window manager: the same as the closing button.
    event->ignore();
    // The event itself has been refused, so the sheet goes away only if the action calls
    // dismiss(); with no action set it stays open.
    if (m_actions.onClose)
        m_actions.onClose();
}

void RechargeSheetView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return with a modifier, such as Ctrl, is not handled here and goes on to the base class.
    if (enter && event->modifiers() == Qt::NoModifier) {
        // Only the money-added view's done answers Return; paying never does.
        if (shown() == Shown::added)
            m_actions.onClose();
        // The key is taken on the form and the loading page as well, where it does nothing. The
        // base class never sees a plain Return and so cannot press a button with it.
        event->accept();
        return;
    }
    NVFitSheet::keyPressEvent(event);
}

} // namespace nv
