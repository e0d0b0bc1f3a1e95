/*
 * Lets a person edit birth year, city, phone and the other-apps choice, and saves them into the
 * setup answers or through the account's desk. The first show loads shown() into the form and
 * keeps it as m_start, the baseline for save(); a refresh then renews the baseline. save() ends in
 * done() or leaves a message in m_problem. The foot shows m_problem, m_saved and m_working only
 * through render(), so a change to any of them needs a render() after it.
 */
#include "gui/setup/AboutMeSheet.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVField.h"
#include <QLineEdit>
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSetupCheckbox.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Button.h"

#include <QDateTime>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace nv {

namespace {
namespace T = QuobiTokens::Typography;
constexpr qreal kAboutHeadGap = 4, kAboutFieldGap = 4, kAboutLabelGap = 2, kAboutFootGap = 8, kAboutButtonGap = 12;

NVRunsText* text(const QString& words, const QuobiTextStyle& style, const NVInk& ink, QWidget* parent)
{
    auto* t = new NVRunsText(words, parent);
    t->setQuobiStyle(style);
    t->setColor(ink);
    return t;
}
} // namespace

// Parts is made first so that the same three widgets can go to the base and then be filled by the
// constructor below.
AboutMeSheet::AboutMeSheet(GuardState& state, Desks desks, QWidget* parent)
    : AboutMeSheet(Parts{}, state, std::move(desks), parent)
{
}

AboutMeSheet::AboutMeSheet(Parts parts, GuardState& state, Desks desks, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent), m_state(state),
      m_desks(std::move(desks))
{
    setObjectName(QStringLiteral("nv.about.sheet"));
    nvFill(this, NVRoleKey::canvas);
    setModal(true);
    const QString title = nv::tr(QStringLiteral("mc.about.title"));
    setAccessibleName(title);

    auto* head = nvVStack(kAboutHeadGap, {}, parts.head);
    NVRunsText* heading = text(title, T::sheetTitle, &NVPalette::text, parts.head);
    heading->setHeading(true);
    head->addWidget(heading);
    head->addWidget(text(nv::tr(QStringLiteral("mc.about.line")), T::small, &NVPalette::text2, parts.head));

    auto* body = nvVStack(kSpacing, {}, parts.body);
    // The first choice holds an invalid QVariant, which form() reads as no year. The others hold
    // the year as a number, so picking 1990 gives a birthYear of 1990.
    QList<NVChoice> years{{QVariant(), nv::tr(QStringLiteral("mc.about.notSet"))}};
    for (qint64 y : NVAboutMe::adultYears(QDateTime::currentDateTime()))
        years.append({QVariant(y), QString::number(y)});
    auto* yearBox = new QWidget(parts.body);
    auto* yearColumn = nvVStack(kAboutFieldGap, {}, yearBox);
    m_year = new NVMenuField(nv::tr(QStringLiteral("mc.about.birthYear")), years, yearBox);
    m_year->setObjectName(QStringLiteral("nv.about.year"));
    yearColumn->addWidget(m_year);
    yearColumn->addWidget(text(nv::tr(QStringLiteral("mc.about.birthYearLine")), T::small, &NVPalette::text2, yearBox));
    body->addWidget(yearBox);

    m_city = new NVField(nv::tr(QStringLiteral("mc.about.city")), QString(), std::nullopt, false, parts.body);
    m_city->setObjectName(QStringLiteral("nv.about.city"));
    m_city->input()->setAccessibleName(nv::tr(QStringLiteral("mc.about.city")));
    body->addWidget(m_city);
    m_phone = new NVField(nv::tr(QStringLiteral("mc.about.phone")), QStringLiteral("+91 98765 43210"), std::nullopt,
                          false, parts.body);
    m_phone->setObjectName(QStringLiteral("nv.about.phone"));
    m_phone->input()->setAccessibleName(nv::tr(QStringLiteral("mc.about.phone")));
    body->addWidget(m_phone);

    auto* otherBox = new QWidget(parts.body);
    auto* otherColumn = nvVStack(kAboutLabelGap, {}, otherBox);
    // The tick given here lasts until the first show, when setForm() puts in the loaded choice.
    m_otherApps = new NVSetupCheckbox(nv::tr(QStringLiteral("mc.about.otherApps")), true, otherBox);
    m_otherApps->setObjectName(QStringLiteral("nv.about.otherApps"));
    otherColumn->addWidget(m_otherApps);
    otherColumn->addWidget(text(nv::tr(QStringLiteral("mc.about.otherAppsLine")), T::small, &NVPalette::text2, otherBox));
    body->addWidget(otherBox);

    auto* foot = nvVStack(kAboutFootGap, {}, parts.foot);
    // The three messages have their places in the foot from the start; render() shows those that
    // apply.
    m_checking = text(nv::tr(QStringLiteral("dk.about.checking")), T::small, &NVPalette::text2, parts.foot);
    m_checking->setObjectName(QStringLiteral("nv.about.checking"));
    m_problemText = text(QString(), T::small, &NVPalette::badInk, parts.foot);
    m_problemText->setObjectName(QStringLiteral("nv.about.problem"));
    m_savedText = text(QString(), T::small, &NVPalette::text2, parts.foot);
    m_savedText->setObjectName(QStringLiteral("nv.about.saved"));
    foot->addWidget(m_checking);
    foot->addWidget(m_problemText);
    foot->addWidget(m_savedText);
    auto* row = nvHStack(kAboutButtonGap);
    m_cancel = new V3Button(nv::tr(QStringLiteral("common.cancel")), V3ButtonKind::ghost, true, true, parts.foot);
    m_save = new V3Button(nv::tr(QStringLiteral("common.save")), V3ButtonKind::violet, true, true, parts.foot);
    m_cancel->setObjectName(QStringLiteral("nv.about.cancel"));
    m_save->setObjectName(QStringLiteral("nv.about.save"));
    nvSheetMeasure(m_cancel, QStringLiteral("cancel"));
    nvSheetMeasure(m_save, QStringLiteral("main"));
    row->addWidget(m_cancel, 1);
    row->addWidget(m_save, 1);
    foot->addLayout(row);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape presses Cancel, so both leave through reject().
    connect(escape, &QShortcut::activated, m_cancel, &QAbstractButton::click);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_save, &QAbstractButton::clicked, this, &AboutMeSheet::save);
    // The checking line follows the desk, whose state can change without any action in the sheet.
    connect(&m_desks.about, &AboutMeDesk::changed, this, &AboutMeSheet::render);
    render();
}

bool AboutMeSheet::signedIn() const { return m_state.account().linked; }

NVAboutMe AboutMeSheet::form() const
{
    const QVariant year = m_year->selection();
    return {year.isValid() ? std::optional<qint64>(year.toLongLong()) : std::nullopt, m_city->text(), m_phone->text(),
            m_otherApps->isChecked()};
}

void AboutMeSheet::setForm(const NVAboutMe& form)
{
    m_year->setSelection(form.birthYear ? QVariant(*form.birthYear) : QVariant());
    m_city->setText(form.city);
    m_phone->setText(form.phone);
    m_otherApps->setChecked(form.otherApps);
}

// Takes the first source there is: the setup answers, then the account, then blanks. Missing texts
// become empty strings. The other-apps choice comes from its own desk, unless the account is the
// source and has a value: an account that says false wins over a desk that is on, while an account
// without a value gives true.
NVAboutMe AboutMeSheet::shown() const
{
    const bool on = m_desks.other.on();
    if (const auto answers = m_desks.setup.answers())
        return {answers->birthYear, answers->city.value_or(QString()), answers->contactPhone.value_or(QString()), on};
    if (const auto& account = m_desks.about.account())
        return {account->birthYear, account->city.value_or(QString()), account->phone.value_or(QString()),
                account->otherApps.value_or(on)};
    return {std::nullopt, {}, {}, on};
}

void AboutMeSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    // A widget can be shown more than once; loading again would overwrite what was typed.
    if (m_loaded)
        return;
    m_loaded = true;
    // The form is filled at once from what is already known. The baseline must be in place before
    // the refresh, because its reply compares the form with it to see whether anything was edited.
    m_start = shown();
    setForm(m_start);
    m_desks.other.flush(signedIn());
    QPointer<AboutMeSheet> self(this);
    m_desks.about.refresh(signedIn(), true, [self](const std::optional<NVAccountAboutMe>&) {
        if (!self)
            return;
        // Calls shown() again instead of using the reply's value, so setup answers keep their
        // place ahead of the account.
        const NVAboutMe fresh = self->shown();
        // What the person has begun to type stays; the next save compares with the fresh values.
        if (self->form() == self->m_start)
            self->setForm(fresh);
        // Renewed even when the form was kept. If the sheet opened with Pune, the person typed Goa
        // and the refresh brings Delhi, the form stays at Goa and the next save compares Goa with
        // Delhi.
        self->m_start = fresh;
    });
}

void AboutMeSheet::save()
{
    m_problem.reset();
    const NVAboutMe typed = form();
    const auto fail = [this](const QString& key) {
        m_problem = nv::tr(key);
        render();
    };
    // Comes before anything is stored, so a bad phone number leaves the other-apps choice
    // untouched too.
    if (NVAboutMe::checkPhone(typed.phone, m_desks.region).kind == NVAboutMe::PhoneCheck::Kind::invalid)
        return fail(QStringLiteral("mc.about.phoneBad"));
    // A choice that is still pending is set again, even when the box already matches the desk.
    if (typed.otherApps != m_desks.other.on() || m_desks.other.pending())
        m_desks.other.set(typed.otherApps, signedIn());
    // While there are setup answers, they take the form and no account request is made, so there
    // is no reply to wait for.
    if (m_desks.setup.answers()) {
        m_desks.setup.change(typed, m_desks.region, QDateTime::currentDateTime());
        return done();
    }
    const auto items = typed.changeParams(m_start, m_desks.region);
    if (!items)
        return;
    // An empty list is a success: nothing differs from the baseline, so nothing is sent.
    if (items->isEmpty())
        return done();
    if (signedIn() && m_desks.engineVersion() >= AboutMeDesk::kFirstVersion) {
        // Set before the request goes out, so that even an immediate reply comes after it and can
        // clear it. Save is disabled meanwhile but Cancel is not, so the sheet may be gone when
        // the reply arrives; the QPointer covers that.
        m_working = true;
        render();
        QPointer<AboutMeSheet> self(this);
        m_desks.about.change(*items, [self](const ControlReply& reply) {
            if (!self)
                return;
            self->m_working = false;
            if (reply.ok())
                return self->done();
            self->m_problem = AboutMeDesk::problem(reply, NVLanguage::current());
            self->render();
        });
        return;
    }
    // Reached when there are changes but no way to send them: either the person is signed in and
    // the engine is older than kFirstVersion, or nobody is signed in.
    fail(signedIn() ? QStringLiteral("dk.about.noAnswers") : QStringLiteral("dk.about.signIn"));
}

// Leaves the message up for kCloseMs and then accepts. The timer is tied to this object, so it
// does not fire once the sheet is destroyed.
void AboutMeSheet::done()
{
    m_saved = nv::tr(signedIn() ? QStringLiteral("mc.about.saved") : QStringLiteral("mc.about.savedLater"));
    render();
    QTimer::singleShot(kCloseMs, this, &QDialog::accept);
}

void AboutMeSheet::render()
{
    m_checking->setVisible(m_desks.about.check() == NVAboutMeCheck::checking);
    m_problemText->setText(m_problem.value_or(QString()));
    m_problemText->setVisible(m_problem.has_value());
    m_savedText->setText(m_saved.value_or(QString()));
    m_savedText->setVisible(m_saved.has_value());
    m_save->setEnabled(!m_working);
    // Comes last, because the lines shown or hidden above change the height the sheet needs.
    refit();
}

} // namespace nv
