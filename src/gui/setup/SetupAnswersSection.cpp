/*
 * Draws the setup answers as settings rows and opens the sheets that change them. The desks hold
 * the answers; their change signals lead to rebuild(), which replaces the rows by running
 * fillRows() again. Showing the widget asks the desks for fresh facts through appeared(). The
 * about-me rows join in once showAboutMe() has handed over their desks. Buttons either change a
 * desk directly or open a sheet through present(). What has to outlast a rebuild, such as the
 * removed-name flag and the about-me note, is kept in members, because the row widgets do not
 * survive it.
 */
#include "gui/setup/SetupAnswersSection.h"

#include "core/base/SaveTrouble.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupPlaceText.h"
#include "core/account/DialCountry.h"
#include "core/l10n/NVLanguage.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/setup/AboutMeSheet.h"
#include "gui/setup/NVSetupSliderRow.h"
#include "gui/setup/SetupAgeSheet.h"
#include "gui/setup/SetupPlaceSheet.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {

NVButton* smallButton(const QString& title, const QString& spoken, const QString& name)
{
    auto* b = new NVButton(title, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact});
    b->setAccessibleName(spoken);
    // button() finds the control by this name, so it has to be unique among the rows.
    b->setObjectName(name);
    return b;
}

// Null items are skipped, so a row can pass its Remove button even when there is nothing to remove
// and the button was never made.
QWidget* trailing(std::initializer_list<QWidget*> items)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    for (QWidget* w : items)
        if (w)
            row->addWidget(w, 0, Qt::AlignVCenter);
    return box;
}

// Made in its section, so its type follows the section's text size.
QLabel* valueText(QWidget* section, const QString& text, const QString& spoken = {})
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, false, section);
    label->setText(text);
    if (!spoken.isEmpty())
        label->setAccessibleName(spoken);
    return label;
}

// Gives an empty string for an age that has no band in the list.
QString bandTitle(NVSetupAge age)
{
    for (const SetupAgeSheet::Band& band : SetupAgeSheet::bands())
        if (band.age == age)
            return band.title;
    return {};
}

} // namespace

SetupAnswersSection::SetupAnswersSection(SetupDesk& desk, CategoryDesk& categories, SetupAnswersSheet::Limits limits,
                                         std::function<qint64()> engineVersion, QWidget* parent)
    : QWidget(parent), m_desk(desk), m_categories(categories), m_limits(std::move(limits)),
      m_engineVersion(std::move(engineVersion))
{
    setObjectName(QStringLiteral("nv.set.setupAnswers"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_section = new NVSettingsSection(trEn(QStringLiteral("settings.setup"), QStringLiteral("Your setup answers")));
    column->addWidget(m_section);
    // The rows live in a host of their own, so a rebuild can empty it and leave the section with
    // its title in place.
    m_host = new QWidget;
    m_rows = new QVBoxLayout(m_host);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_section->addRow(m_host);
    connect(&m_desk, &SetupDesk::changed, this, &SetupAnswersSection::rebuild);
    connect(&m_categories, &CategoryDesk::changed, this, &SetupAnswersSection::rebuild);
    // Whether the answers are saved here follows the disk, not the desk.
    connect(&SaveTrouble::shared(), &SaveTrouble::paid, this, &SetupAnswersSection::rebuild);
    // Comes last because it needs m_host and m_rows. No about-me desks are set at this point, so
    // the first drawing has no about-me rows.
    rebuild();
}

bool SetupAnswersSection::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        appeared();
    return QWidget::event(event);
}

void SetupAnswersSection::appeared()
{
    // Category levels are refreshed on each showing, with or without the about-me desks.
    m_categories.refresh();
    if (!m_aboutMe)
        return;
    // The account's facts are read here, not only when their sheet opens; a
    // switch still waiting for the account goes out now.
    const bool signedIn = m_aboutMe->state.account().linked;
    m_aboutMe->about.refresh(signedIn, false);
    m_aboutMe->other.flush(signedIn);
}

QString SetupAnswersSection::summary(const SetupDesk& desk, const CategoryDesk& categories,
                                     const QMap<QString, qint64>& levels)
{
    QStringList parts;
    for (const NVSetupTable::Category& c : desk.table().sliders()) {
        // The level in the live category list wins over the one saved with the answers, and a
        // category found in neither counts as level 0. With a saved level of 1 and a live level of
        // 2, the summary names level 2.
        const std::optional<NVCategoryStatus> live = categories.list() ? categories.list()->item(c.id) : std::nullopt;
        const qint64 level = live ? live->level : levels.value(c.id, 0);
        parts << NVSetupSliderRow::categoryName(c) + QStringLiteral(": ") + NVSetupCopy::levelName(desk.table(), level);
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<QString> SetupAnswersSection::statusLine(const SetupDesk& desk)
{
    // Never "saved" while the disk has not taken them.
    const QString here = desk.savedHere()
        ? QStringLiteral("Saved on this computer.")
        : QStringLiteral("Not saved on this computer yet: Norvale saves them once it can write to its folder.");
    // Pending is tested before the last reply: while newer answers still wait, an earlier reply
    // that was sent must not make the line say they are in the account.
    if (desk.pending())
        return here + QStringLiteral(" They go to your account when ") + DemoTestBuild::shownName()
             + QStringLiteral(" can reach it.");
    // Nothing pending and no reply yet means there is nothing to report, so no line is drawn.
    const auto& reply = desk.lastReply();
    if (!reply)
        return std::nullopt;
    if (reply->sent)
        return QStringLiteral("Saved to your account.");
    // The reply's own message comes before the general sentence about signing in, which is left
    // for a reply that was neither sent nor explained.
    if (reply->message)
        return *reply->message;
    return here + QStringLiteral(" They go to your account when you sign in.");
}

void SetupAnswersSection::addRow(const QString& title, const std::optional<QString>& sub, bool divider,
                                 QWidget* trailing)
{
    m_rows->addWidget(new NVSettingsRow(title, sub, divider, std::nullopt, trailing, m_host));
}

void SetupAnswersSection::addLine(const QString& text, NVRoleKey ink, qreal size, const QString& name)
{
    NVTextStyle style = NV::Typography::callout;
    style.size = size;
    QLabel* label = NVDisplayText::productLabel(style, ink, true, m_host);
    label->setText(text);
    label->setObjectName(name);
    label->setContentsMargins(0, 12, 0, 12);
    m_rows->addWidget(label);
}

void SetupAnswersSection::rebuild()
{
    // The control that had the focus keeps it in the rows built anew.
    const NVFocusKeeper keeper(m_host);
    // The old rows leave the screen now, and the new ones come on it now, not
    // at Qt's next pass: until then the section would be measured without them.
    nvEmptyLater(m_rows);
    // The keeper above is a named local, so it lives until the new rows are made and shown; as an
    // unnamed temporary it would be gone before the old rows were.
    fillRows();
    for (int i = 0; i < m_rows->count(); ++i)
        if (QWidget* row = m_rows->itemAt(i)->widget())
            row->show();
}

void SetupAnswersSection::fillRows()
{
    const std::optional<NVSetupAnswers> answers = m_desk.answers();
    const std::optional<QString> levelStatus = m_categories.levelStatus();
    // Both forms of the section use this line. The hairline is added just when there are answers,
    // because there the name row follows and needs parting from it.
    auto levelStatusLine = [&] {
        if (!levelStatus || levelStatus->isEmpty())
            return;
        addLine(*levelStatus, NVRoleKey::text2, NV::Typography::callout.size, QStringLiteral("levelStatus"));
        if (answers)
            m_rows->addWidget(new NVHairline);
    };

    // Without answers the section offers one button to set them, then the level status and the
    // about-me rows. The return matters: everything further down reads through `answers`.
    if (!answers) {
        NVButton* set = smallButton(QStringLiteral("Set them…"), QStringLiteral("Set them…"),
                                    QStringLiteral("nv.set.setupAnswers.set"));
        connect(set, &QAbstractButton::clicked, this, &SetupAnswersSection::openAnswers);
        addRow(QStringLiteral("No setup answers on this computer"),
               QStringLiteral("Set your categories here: they are kept with your account to suggest settings."), false,
               trailing({set}));
        levelStatusLine();
        addAboutMeRows();
        return;
    }

    // Gender.
    const QString genderWord = answers->gender == NVSetupGender::notSaid
                                   ? nv::tr(QStringLiteral("mac.setup.gender.none"))
                                   : nv::tr(QStringLiteral("mac.setup.gender.") + NVSetupGenders::rawValue(answers->gender));
    // Stays null when no gender was given, and trailing() then leaves the button out. The age and
    // place rows below work the same way.
    NVButton* removeGender = nullptr;
    if (answers->gender != NVSetupGender::notSaid) {
        removeGender = smallButton(nv::tr(QStringLiteral("mac.set.youAreRemove")),
                                   nv::tr(QStringLiteral("mac.set.youAreRemoveA11y")), QStringLiteral("nv.set.gender.remove"));
        connect(removeGender, &QAbstractButton::clicked, this, [this] {
            // The answers are read again at the click, not captured when the row was drawn, so the
            // levels passed along with the cleared gender are the current ones.
            const auto a = m_desk.answers();
            if (a)
                m_desk.change(NVSetupGender::notSaid, a->levels, QStringLiteral("balanced"), QDateTime::currentDateTime());
        });
    }
    addRow(nv::tr(QStringLiteral("mac.set.youAre")), nv::tr(QStringLiteral("mac.set.youAreSub")), true,
           trailing({valueText(m_host, genderWord), removeGender}));

    // Age.
    const NVSetupAge age = SetupAgeSheet::stored(m_desk);
    // An age that was not said comes first; otherwise the line tells whether the band follows from
    // the birth date or was answered as a band.
    const QString ageSub = age == NVSetupAge::notSaid ? NVSetupCopy::notSaidLine()
                           : m_desk.ageFromBirth()    ? NVSetupCopy::ageFromBirthLine()
                                                      : NVSetupCopy::ageAnswerLine();
    NVButton* changeAge = smallButton(NVSetupCopy::changeEllipsis(), NVSetupCopy::changeAgeSpoken(),
                                      QStringLiteral("nv.set.age.change"));
    connect(changeAge, &QAbstractButton::clicked, this, &SetupAnswersSection::openAge);
    NVButton* removeAge = nullptr;
    if (age != NVSetupAge::notSaid) {
        removeAge = smallButton(NVSetupCopy::remove(), NVSetupCopy::removeAgeSpoken(), QStringLiteral("nv.set.age.remove"));
        // Removing stores "rather not say" as the age, the same value that chip gives in the age
        // sheet.
        connect(removeAge, &QAbstractButton::clicked, this,
                [this] { m_desk.change(NVSetupAge::notSaid, QDateTime::currentDateTime()); });
    }
    addRow(NVSetupCopy::rowAge(), ageSub, true, trailing({valueText(m_host, bandTitle(age)), changeAge, removeAge}));

    // Place.
    NVSetupPlace place = answers->place().value_or(NVSetupPlace{NVSetupPlace::Country::ratherNotSay(), {}});
    // Just a country given by code counts as a place. Answers with no place were turned into
    // "rather not say" above, so they get the not-said line and no Remove button.
    const bool hasPlace = place.country.kind == NVSetupPlace::Country::Kind::code;
    NVButton* changePlace = smallButton(NVSetupCopy::changeEllipsis(), NVSetupCopy::changePlaceRowSpoken(),
                                        QStringLiteral("nv.set.place.change"));
    connect(changePlace, &QAbstractButton::clicked, this, &SetupAnswersSection::openPlace);
    NVButton* removePlace = nullptr;
    if (hasPlace) {
        removePlace = smallButton(NVSetupCopy::remove(), NVSetupCopy::removePlaceSpoken(),
                                  QStringLiteral("nv.set.place.remove"));
        connect(removePlace, &QAbstractButton::clicked, this, [this] {
            // Country and region are cleared together, so no region is left behind without its
            // country.
            m_desk.change(NVSetupPlace{NVSetupPlace::Country::ratherNotSay(), NVSetupPlace::Region::none()},
                          QDateTime::currentDateTime());
        });
    }
    addRow(NVSetupCopy::rowPlace(), hasPlace ? NVSetupCopy::placeAnswerLine() : NVSetupCopy::notSaidLine(), false,
           trailing({valueText(m_host, hasPlace ? NVSetupPlaceText::shown(place) : NVSetupCopy::ratherNotSay(),
                               NVSetupPlaceText::spoken(place)),
                     changePlace, removePlace}));
    addLine(NVSetupCopy::underAboutRows(DemoTestBuild::shownName()), NVRoleKey::text3, 12,
            QStringLiteral("aboutNote"));
    m_rows->addWidget(new NVHairline);
    addAboutMeRows();

    // Categories.
    NVButton* changeCategories = smallButton(QStringLiteral("Change…"), QStringLiteral("Change your categories"),
                                             QStringLiteral("nv.set.categories.change"));
    connect(changeCategories, &QAbstractButton::clicked, this, &SetupAnswersSection::openAnswers);
    // The saved levels go in as the fallback for categories the live list does not have.
    addRow(NVSetupCopy::categoriesHeader(), summary(m_desk, m_categories, answers->levels), true,
           trailing({changeCategories}));
    levelStatusLine();

    // Name.
    NVButton* removeName = smallButton(QStringLiteral("Remove my name"), QStringLiteral("Remove my name"),
                                       QStringLiteral("nv.set.name.remove"));
    // Once the name has been removed, the button stays in the row but is disabled, so the row
    // keeps its shape while its text reports the removal.
    removeName->setEnabled(!m_nameRemoved);
    connect(removeName, &QAbstractButton::clicked, this, [this] {
        // Set before the desk is called: if the desk announces a change during the call, the rows
        // drawn for it already show the name as removed. The rebuild afterwards updates the row
        // even when no signal comes.
        m_nameRemoved = true;
        m_desk.removeName();
        rebuild();
    });
    addRow(QStringLiteral("Your name"),
           m_nameRemoved ? QStringLiteral("Removed. Your account keeps no name.")
                         : QStringLiteral("Only for greetings. It goes to your account with your answers."),
           false, trailing({removeName}));
    if (const auto line = statusLine(m_desk))
        addLine(*line, NVRoleKey::text2, NV::Typography::callout.size, QStringLiteral("statusLine"));
}

void SetupAnswersSection::showAboutMe(AboutMe aboutMe)
{
    // The struct refers to the desks and does not own them, so they must stay alive as long as
    // this section uses them.
    m_aboutMe.emplace(aboutMe);
    connect(&aboutMe.about, &AboutMeDesk::changed, this, &SetupAnswersSection::rebuild);
    connect(&aboutMe.other, &OtherAppsDesk::changed, this, &SetupAnswersSection::rebuild);
    connect(&aboutMe.state, &GuardState::changed, this, [this] {
        // The guard state can change for other reasons, so the rows are redrawn just when the
        // sign-in state differs from the one last drawn. addAboutMeRows() records that value.
        if (m_aboutMe && m_shownLinked != m_aboutMe->state.account().linked)
            rebuild();
    });
    rebuild();
    // If the section is already on screen, its Show event has passed without these desks, so the
    // refresh is started by hand. A hidden section gets it when it is shown.
    if (isVisible())
        appeared();
}

std::optional<QString> SetupAnswersSection::aboutMeSummary(const SetupDesk& desk, const AboutMeDesk& about)
{
    const QString language = NVLanguage::current();
    // Answers on this computer settle the matter, even if their summary turns out empty; the
    // account's facts are used just when there are no answers at all. The two sources are never
    // mixed.
    if (const auto a = desk.answers())
        return NVAboutMe::summary(a->birthYear, a->city, a->contactPhone, language);
    if (const auto& account = about.account())
        return NVAboutMe::summary(account->birthYear, account->city, account->phone, language);
    return std::nullopt;
}

std::optional<QString> SetupAnswersSection::checkLine(bool signedIn, NVAboutMeCheck check)
{
    // Signed out, there is no account to check against, so whatever the check says is not shown.
    if (!signedIn)
        return std::nullopt;
    switch (check) {
    case NVAboutMeCheck::checking: return nv::tr(QStringLiteral("dk.about.checking"));
    case NVAboutMeCheck::known: return nv::tr(QStringLiteral("dk.about.fromAccount"));
    case NVAboutMeCheck::notChecked: return nv::tr(QStringLiteral("dk.about.notChecked"));
    // Neither state has anything to tell, so the row keeps its first line alone.
    case NVAboutMeCheck::idle:
    case NVAboutMeCheck::signedOut: return std::nullopt;
    }
    return std::nullopt;
}

void SetupAnswersSection::addAboutMeRows()
{
    if (!m_aboutMe)
        return;
    AboutMeDesk& about = m_aboutMe->about;
    OtherAppsDesk& other = m_aboutMe->other;
    const bool signedIn = m_aboutMe->state.account().linked;
    // Kept for the guard state handler in showAboutMe(), which compares it with the current value
    // to decide on a redraw.
    m_shownLinked = signedIn;

    const std::optional<QString> facts = aboutMeSummary(m_desk, about);
    QStringList sub{facts.value_or(nv::tr(QStringLiteral("dk.about.none")))};
    // The note on the last removal takes the place of the account check line while it is set, so
    // at most one line follows the facts.
    if (const std::optional<QString> second = m_aboutNote ? m_aboutNote : checkLine(signedIn, about.check()))
        sub << *second;
    const QString title = nv::tr(QStringLiteral("mc.about.title"));
    NVButton* change = smallButton(NVSetupCopy::changeEllipsis(), title, QStringLiteral("nv.set.aboutMe"));
    connect(change, &QAbstractButton::clicked, this, [this] {
        // Opening the sheet ends the note about an earlier removal; without this it would go on
        // hiding the check line after new facts are saved.
        m_aboutNote.reset();
        openAboutMe();
    });
    NVButton* remove = nullptr;
    // Remove is offered just when there are facts on show. Its click reads the answers afresh,
    // since that decides whether the desk or the account is changed.
    if (facts) {
        remove = smallButton(nv::tr(QStringLiteral("dk.about.removeAll")), nv::tr(QStringLiteral("dk.about.removeSpoken")),
                             QStringLiteral("nv.set.aboutMeRemove"));
        connect(remove, &QAbstractButton::clicked, this, [this] { removeAboutMe(m_desk.answers()); });
    }
    // A line separator keeps both lines in the one subtitle string that the row takes.
    addRow(title, sub.join(QChar(QChar::LineSeparator)), true, trailing({change, remove}));

    const QString otherTitle = nv::tr(QStringLiteral("mc.about.otherApps"));
    // The switch gets its starting value before toggled is connected, so drawing the row does not
    // send a change to the desk.
    auto* toggle = new NVRowSwitch(otherTitle, other.on());
    toggle->setObjectName(QStringLiteral("nv.set.otherApps"));
    GuardState* state = &m_aboutMe->state;
    // The handler holds the desk and the guard state, not the switch, which a rebuild may remove
    // before the timer fires. The timer is bound to the desk, so the call is dropped if the desk
    // is gone. Sign-in is read when the timer runs, not at the click.
    connect(toggle, &QAbstractButton::toggled, this, [&other, state](bool on) {
        // Later: the switch's own click finishes before the rows are rebuilt.
        QTimer::singleShot(0, &other, [&other, state, on] { other.set(on, state->account().linked); });
    });
    // The under-18 refusal is tested first, so it is explained whatever position the switch is in.
    const QString otherSub = other.refusedUnder18() ? nv::tr(QStringLiteral("dk.about.otherAppsUnder18"))
                             : other.on()           ? nv::tr(QStringLiteral("dk.about.otherAppsOn"))
                                                    : nv::tr(QStringLiteral("dk.about.otherAppsOff"));
    addRow(otherTitle, otherSub, true, trailing({toggle}));
}

void SetupAnswersSection::removeAboutMe(const std::optional<NVSetupAnswers>& answers)
{
    // m_aboutMe is used without a test here: the button that leads to this call is made in
    // addAboutMeRows(), after that method has checked it.
    OtherAppsDesk& other = m_aboutMe->other;
    AboutMeDesk& about = m_aboutMe->about;
    // Birth year, city and phone are emptied, but the other-apps choice keeps its present value,
    // because it has a row and a switch of its own.
    const NVAboutMe cleared{std::nullopt, QString(), QString(), other.on()};
    if (answers) {
        // With answers on this computer the change goes through the setup desk. The note of
        // success is set just when the desk reports a change, while the rows are redrawn in either
        // case.
        if (m_desk.change(cleared, DialCountry::macRegion(), QDateTime::currentDateTime()))
            m_aboutNote = nv::tr(QStringLiteral("dk.about.removed"));
        rebuild();
        return;
    }
    const std::optional<NVAccountAboutMe>& account = about.account();
    // Without local answers the facts can be removed in the account alone, which takes both a
    // sign-in and facts already read from it. If either is lacking, the note asks for a sign-in
    // and nothing is sent.
    if (!m_aboutMe->state.account().linked || !account) {
        m_aboutNote = nv::tr(QStringLiteral("dk.about.signIn"));
        rebuild();
        return;
    }
    // What the account holds now, as the base for working out the change. If it has no other-apps
    // value, the switch's present one stands in, which equals the one in `cleared`, so that field
    // does not differ between the two.
    const NVAboutMe kept{account->birthYear, account->city.value_or(QString()), account->phone.value_or(QString()),
                         account->otherApps.value_or(other.on())};
    const std::optional<QMap<QString, QString>> items = cleared.changeParams(kept, DialCountry::macRegion());
    // No parameters means there is nothing to change, so no request is made and the rows stay as
    // they are.
    if (!items || items->isEmpty())
        return;
    // The reply may come after this section has been destroyed. The guarded pointer is then null
    // and the handler returns before it touches a member.
    const QPointer<SetupAnswersSection> self(this);
    about.change(*items, [self](const ControlReply& reply) {
        if (!self)
            return;
        // Failure uses the same note as success, so the row shows the problem in place of the
        // check line until Change is pressed or another removal replaces it.
        self->m_aboutNote = reply.ok() ? nv::tr(QStringLiteral("dk.about.removed"))
                                       : AboutMeDesk::problem(reply, NVLanguage::current());
        self->rebuild();
    });
}

void SetupAnswersSection::openAboutMe()
{
    if (!m_aboutMe)
        return;
    present(new AboutMeSheet(m_aboutMe->state,
                             {m_desk, m_aboutMe->other, m_aboutMe->about, m_engineVersion, DialCountry::macRegion()},
                             this));
}

// Gives null when the row or its button is not drawn, for example the Remove button for gender
// when none was given. A pointer from here should not be kept, since the next rebuild replaces the
// buttons.
NVButton* SetupAnswersSection::button(const QString& name) const { return m_host->findChild<NVButton*>(name); }

void SetupAnswersSection::present(QDialog* sheet)
{
    // One sheet at a time: the earlier one is closed before its pointer is replaced, as nothing
    // here could reach it afterwards.
    if (m_sheet)
        m_sheet->close();
    m_sheet = sheet;
    // open() returns at once, so the sheet has to live on the heap beyond this call; with this
    // attribute Qt deletes it when it closes.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void SetupAnswersSection::openAnswers()
{
    present(new SetupAnswersSheet(m_desk, m_categories, m_limits, m_engineVersion, this));
}

void SetupAnswersSection::openAge() { present(new SetupAgeSheet(m_desk, this)); }

void SetupAnswersSection::openPlace() { present(new SetupPlaceSheet(m_desk, QLocale::system(), this)); }

} // namespace nv
