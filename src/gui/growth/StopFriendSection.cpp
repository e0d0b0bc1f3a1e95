/*
 * Shows one face at a time for the stop-friend feature, chosen from the sign-in state and what the
 * desk holds. A change in the desk reaches follow(), which hands the current Shown to the rebuild
 * helper together with build(), and then brings the living fields and Send button in line with the
 * desk. Typed text goes the other way, from the fields into the desk, which owns the e-mail, the
 * name and the running request. The field and button pointers are set only while the form is the
 * face, so code using them has to allow for null.
 */
#include "gui/growth/StopFriendSection.h"

#include "core/growth/StopFriendDesk.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/growth/GrowthLayout.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/QuobiWait.h"

#include <QLabel>
#include <QLineEdit>

const QString nv::StopFriendSection::kEmailPrompt = QStringLiteral("friend@example.com");

namespace nv {

namespace {

const QString kFriendIcon = QStringLiteral("envelope.badge");

NVButton* compactButton(const QString& text, const QString& name)
{
    auto* button = new NVButton(text, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact});
    button->setObjectName(name);
    return button;
}

NVTextStyle privacyStyle()
{
    NVTextStyle style = NV::Typography::callout;
    style.size = StopFriendSection::kPrivacySize;
    return style;
}

} // namespace

StopFriendSection::StopFriendSection(bool signedIn, StopFriendDesk& desk, QWidget* parent)
    : QWidget(parent), m_signedIn(signedIn), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.settings.stopFriend"));
    m_rows = GrowthLayout::sectionRows(this, nv::tr(QStringLiteral("growth.mac.friend.title")), true);
    connect(&m_desk, &StopFriendDesk::changed, this, [this] { follow(); });
    // Shown carries no language, so it would compare equal after a language change; the rebuild is
    // forced to get the new texts.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] { follow(true); });
    follow();
}

void StopFriendSection::setSignedIn(bool signedIn)
{
    if (m_signedIn == signedIn)
        return;
    // Set before follow(), since faceNow() reads it.
    m_signedIn = signedIn;
    m_desk.refresh(signedIn);
    follow();
}

// Each showing asks the desk again, so the section does not rest on what it knew when it was
// built.
void StopFriendSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_desk.refresh(m_signedIn);
}

// Looked up by name because the button exists only in the friend face; in the others this is null.
NVButton* StopFriendSection::removeButton() const
{
    return findChild<NVButton*>(QStringLiteral("nv.settings.stopFriend.remove"));
}

// Null outside the failed face, and also within it when the issue is the engine one, which gets no
// button.
NVButton* StopFriendSection::retryButton() const
{
    return findChild<NVButton*>(QStringLiteral("nv.settings.stopFriend.retry"));
}

QString StopFriendSection::issueLine() const
{
    auto* line = findChild<QLabel*>(QStringLiteral("nv.settings.stopFriend.issue"));
    return line ? line->text() : QString();
}

// The order of the tests matters. Signed out wins over whatever the desk still holds, and info
// wins over an issue, so a failed removal keeps the friend's face and only adds the issue line. An
// issue decides the face only when there is no info at all.
StopFriendSection::Face StopFriendSection::faceNow() const
{
    if (!m_signedIn)
        return Face::signIn;
    if (const auto& info = m_desk.info()) {
        if (info->friend_)
            return Face::friend_;
        // The form needs both flags; with either one off the face is notYet.
        return info->enabled && info->friendAvailable ? Face::form : Face::notYet;
    }
    return m_desk.issue() ? Face::failed : Face::loading;
}

StopFriendSection::Shown StopFriendSection::shownNow() const
{
    Shown s;
    s.face = faceNow();
    // Signed out, the rest keeps its defaults, so changes in the desk leave Shown equal and the
    // sign-in row alone.
    if (s.face == Face::signIn)
        return s;
    s.busy = m_desk.busy();
    s.issue = m_desk.issue();
    s.info = m_desk.info();
    return s;
}

// Rebuilding comes first because it may replace the fields and the button, or leave them null; the
// lines after it then work on the current ones. They also cover what Shown leaves out, namely the
// typed texts and whether sending is possible.
void StopFriendSection::follow(bool force)
{
    m_rebuild.follow(this, m_rows, shownNow(), [this] { build(); }, force);
    if (m_send)
        m_send->setEnabled(m_desk.canSend());
    // Writing only a differing text ends the round from field to desk and back to the field, and
    // leaves the field being typed in untouched.
    if (m_email && m_email->text() != m_desk.email())
        m_email->setText(m_desk.email());
    if (m_name && m_name->text() != m_desk.name())
        m_name->setText(m_desk.name());
}

// Made without a parent; adding it to m_rows gives it one.
QWidget* StopFriendSection::row(const QString& title, const QString& line, QWidget* trailing)
{
    return new NVSettingsRow(title, line, false, kFriendIcon, trailing);
}

QWidget* StopFriendSection::issueWidget(const QString& text)
{
    auto* box = new QWidget;
    auto* line = nvHStack(kIssueGap, {0, 0, 0, kIssueGap}, box);
    line->addWidget(new NVStateGlyph(NVStateGlyphKind::warning, kGlyphSize, box), 0, Qt::AlignTop);
    QLabel* words = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, box);
    words->setObjectName(QStringLiteral("nv.settings.stopFriend.issue"));
    words->setText(text);
    line->addWidget(words, 1);
    return box;
}

// Builds the form and sets m_email, m_name and m_send for follow() and the accessors. It relies on
// the desk having info, which holds because faceNow() returns form only then.
QWidget* StopFriendSection::form()
{
    // Kept for the Send button's handler too. It cannot go stale, because a language change
    // rebuilds the form.
    const QString language = NVLanguage::current();
    auto* box = new QWidget;
    auto* column = nvVStack(kFormGap, {0, kFormPad, 0, kFormPad}, box);
    QLabel* explain = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, box);
    explain->setText(m_desk.info()->text(QStringLiteral("line"), QStringLiteral("growth.mac.friend.line"), language));
    column->addWidget(explain);

    auto* fields = new QWidget(box);
    auto* pair = nvHStack(kFieldsGap, {}, fields);
    m_email = new NVField(nv::tr(QStringLiteral("growth.mac.friend.email")), kEmailPrompt, std::nullopt, false, fields);
    m_email->setObjectName(QStringLiteral("nv.settings.stopFriend.email"));
    m_name = new NVField(nv::tr(QStringLiteral("growth.mac.friend.yourName")), QString(), std::nullopt, false, fields);
    m_name->setObjectName(QStringLiteral("nv.settings.stopFriend.name"));
    m_email->input()->setAccessibleName(nv::tr(QStringLiteral("growth.mac.friend.email")));
    m_name->input()->setAccessibleName(nv::tr(QStringLiteral("growth.mac.friend.yourName")));
    // A rebuild makes new, empty fields, so what was typed comes back from the desk. This is done
    // before the connections below, so that filling the fields is not reported to the desk as
    // typing.
    m_email->setText(m_desk.email());
    m_name->setText(m_desk.name());
    pair->addWidget(m_email, 1, Qt::AlignBottom);
    pair->addWidget(m_name, 1, Qt::AlignBottom);
    nvAddCapped(column, fields, kFieldsMax, true);
    connect(m_email, &NVField::textChanged, &m_desk, &StopFriendDesk::setEmail);
    connect(m_name, &NVField::textChanged, &m_desk, &StopFriendDesk::setName);

    // The label can be fixed here because busy is part of Shown, so a request starting or ending
    // builds the form anew.
    m_send = new NVButton(m_desk.busy() ? nv::tr(QStringLiteral("growth.mac.friend.working"))
                                        : nv::tr(QStringLiteral("growth.mac.friend.send")),
                          {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular}, box);
    m_send->setObjectName(QStringLiteral("nv.settings.stopFriend.send"));
    m_send->setEnabled(m_desk.canSend());
    connect(m_send, &QAbstractButton::clicked, this, [this, language] { m_desk.add(language); });
    nvAdd(column, m_send, Qt::AlignLeft);

    QLabel* privacy = NVDisplayText::productLabel(privacyStyle(), NVRoleKey::text3, true, box);
    privacy->setText(nv::tr(QStringLiteral("growth.mac.friend.privacy")));
    column->addWidget(privacy);
    return box;
}

void StopFriendSection::build()
{
    // Only form() sets these again. In each other face they must be null, or follow() would reach
    // for widgets of the face being replaced.
    m_email = m_name = nullptr;
    m_send = nullptr;
    m_face = faceNow();
    const QString title = nv::tr(QStringLiteral("growth.mac.friend.title"));
    const QString language = NVLanguage::current();
    switch (m_face) {
    case Face::signIn:
        m_rows->addWidget(row(title, nv::tr(QStringLiteral("growth.mac.friend.signIn"))));
        break;
    case Face::loading: {
        auto* pad = new QWidget;
        auto* padded = nvVStack(0, {0, kWaitPad, 0, kWaitPad}, pad);
        QuobiWaitOptions options;
        options.compact = true;
        options.onRetry = [this] { m_desk.refresh(m_signedIn); };
        padded->addWidget(new QuobiWait(nv::tr(QStringLiteral("growth.mac.friend.loading")), options, pad));
        m_rows->addWidget(pad);
        break;
    }
    case Face::failed: {
        // The failed face is chosen only when the desk has an issue, so there is one to read.
        const QString key = m_desk.issue()->key();
        NVButton* retry = nullptr;
        if (key != u"growth.mac.err.engine") {
            retry = compactButton(nv::tr(QStringLiteral("growth.mac.tryAgain")), QStringLiteral("nv.settings.stopFriend.retry"));
            connect(retry, &QAbstractButton::clicked, this, [this] { m_desk.refresh(m_signedIn); });
        }
        m_rows->addWidget(row(title, nv::tr(key, inLanguage(language)), retry));
        break;
    }
    case Face::friend_: {
        const NVStopFriend& info = *m_desk.info();
        NVButton* remove = compactButton(m_desk.busy() ? nv::tr(QStringLiteral("growth.mac.friend.working"))
                                                       : nv::tr(QStringLiteral("growth.mac.friend.remove")),
                                         QStringLiteral("nv.settings.stopFriend.remove"));
        remove->setEnabled(!m_desk.busy());
        connect(remove, &QAbstractButton::clicked, this, [this] { m_desk.end(); });
        // The desk's line about the friend is preferred, in the current language; without one the
        // e-mail address stands in.
        const QString who = info.friendLine ? info.friendLine->text(language) : info.friend_->email;
        m_rows->addWidget(row(who, nv::tr(QStringLiteral("growth.mac.friend.whatSent")), remove));
        break;
    }
    case Face::form: m_rows->addWidget(form()); break;
    case Face::notYet: m_rows->addWidget(row(title, nv::tr(QStringLiteral("growth.mac.friend.notYet")))); break;
    }
    // Only with info at hand: without it the failed face already gives the issue as its row, and
    // it would appear twice.
    if (m_signedIn && m_desk.info() && m_desk.issue())
        m_rows->addWidget(issueWidget(nv::tr(m_desk.issue()->key(), inLanguage(language))));
}

} // namespace nv
