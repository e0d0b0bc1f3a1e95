/*
 * Builds one settings card from top to bottom in the constructor: the self-test row, the scope
 * text, the feature table, the ways around and the link button. The order of the addRow calls is
 * the order of the card. Texts are translated once as the widgets are made, and the wallet state
 * is read once too, so a later change of either shows up only in a newly built section. The
 * self-test row keeps itself up to date through the state and desk passed to it. Small helpers
 * give wrapped lines a height that follows their width and give screen readers whole sentences.
 */
#include "gui/diagnostics/YourSetupSection.h"

#include "core/account/WalletAvailability.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/selftest/NVYourSetup.h"
#include "gui/design/NVTypography.h"
#include "gui/diagnostics/SelfTestRow.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/setup/NVSymbolMark.h"
#include "platform/UrlOpener.h"

#include <QLabel>

// Holds the path alone; NVMakerPage::url makes the full address from it when the button is
// clicked.
const QString nv::YourSetupSection::kHowItWorksPath = QStringLiteral("/norvale/how-it-works");

namespace nv {

namespace {

// Works on a copy of the body style, so changing the face here leaves the shared style as it is.
NVTextStyle headingStyle()
{
    NVTextStyle s = NV::Typography::bodyDesktop;
    s.face = NV::FontFace::sansMedium;
    return s;
}

// Takes a translation key, not a finished text, and marks the label as a heading for assistive
// technologies as well as styling it as one.
QLabel* heading(const QString& key, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(headingStyle(), NVRoleKey::text, true, parent);
    label->setText(nv::tr(key));
    NVAccessible::markHeading(label);
    return label;
}

// A heading with its paragraph, read out as one element.
class ReadAsOne : public QWidget, public NVAccessibleSource {
public:
    // As a static-text leaf it stands for its child labels, and it puts no name together itself:
    // whoever creates one must set the accessible name, or the text inside is not announced
    // through it.
    explicit ReadAsOne(QWidget* parent) : QWidget(parent) { NVAccessible::install(); }
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    bool accessibleLeaf() const override { return true; }
};

// Full support gets the text ink, the other levels text2. A level that is neither works nor partly
// falls through to the minus symbol, so a newly added level would show as that until it gets its
// own case.
QWidget* levelMark(NVYourSetup::Level level, QWidget* parent)
{
    using L = NVYourSetup::Level;
    const NVRoleKey ink = level == L::works ? NVRoleKey::text : NVRoleKey::text2;
    const QString symbol = level == L::works    ? QStringLiteral("checkmark.circle.fill")
                           : level == L::partly ? QStringLiteral("circle.lefthalf.filled")
                                                : QStringLiteral("minus.circle");
    auto* mark = new QWidget(parent);
    auto* row = nvHStack(4, {}, mark);
    row->addWidget(new NVSymbolMark(symbol, 14, ink, NVSymbols::Weight::regular, mark), 0, Qt::AlignVCenter);
    QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, ink, false, mark);
    text->setText(nv::tr(NVYourSetup::levelKey(level)));
    row->addWidget(text, 0, Qt::AlignVCenter);
    return mark;
}

// Wrapped lines inside: the card sizes it by its width, as it does its rows.
void followsWidth(QWidget* w)
{
    // setSizePolicy replaces the whole policy, including the height-for-width flag a wrapping
    // label has set for itself, so the flag has to be set again on the new one.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    w->setSizePolicy(policy);
}

// A wrapped line of the card in its own row, so the card measures it for its width.
QLabel* wrappedLine(const QString& text, const QMarginsF& margins, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, parent);
    label->setText(text);
    // Label margins are whole pixels, so toMargins rounds fractional values.
    label->setContentsMargins(margins.toMargins());
    followsWidth(label);
    return label;
}

} // namespace

// Child widgets get this section or a widget inside it as parent, so Qt deletes them with it. The
// state and the test desk are held by reference in the self-test row and must outlive it.
YourSetupSection::YourSetupSection(GuardState& state, ProtectionTestDesk& test, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.set.yourSetup"));
    const QString language = QuobiLocale::current();
    auto* outer = nvVStack(0, {}, this);
    auto* section = new NVSettingsSection(nv::tr(QStringLiteral("mac.yourSetup.title")), true, this);
    outer->addWidget(section);

    m_selfTest = new SelfTestRow(state, test, section);
    section->addRow(m_selfTest);
    // The lambda runs on the spot to pass a copy of the callout style with its size set to 12,
    // leaving the shared style alone.
    QLabel* daily = NVDisplayText::productLabel([] {
        NVTextStyle s = NV::Typography::callout;
        s.size = 12;
        return s;
    }(), NVRoleKey::text3, true, section);
    daily->setText(nv::tr(QStringLiteral("mac.selftest.daily")));
    daily->setContentsMargins(0, 8, 0, 8);
    followsWidth(daily);
    section->addRow(daily);
    section->addRow(new NVHairline(Qt::Horizontal, section));

    auto* scope = new ReadAsOne(section);
    scope->setObjectName(QStringLiteral("nv.yourSetup.scope"));
    followsWidth(scope);
    auto* scopeColumn = nvVStack(0, {}, scope);
    QLabel* scopeTitle = heading(QStringLiteral("mac.yourSetup.scopeTitle"), scope);
    scopeTitle->setContentsMargins(0, 12, 0, 4);
    scopeColumn->addWidget(scopeTitle);
    QLabel* scopeText = wrappedLine(nv::tr(QStringLiteral("mac.yourSetup.scope")), QMarginsF(0, 0, 0, 12), scope);
    scopeColumn->addWidget(scopeText);
    // Read back from the two labels, so it has to come after both texts are set; what is spoken
    // then matches what is shown.
    scope->setAccessibleName(scopeTitle->text() + QStringLiteral(". ") + scopeText->text());
    section->addRow(scope);
    section->addRow(new NVHairline(Qt::Horizontal, section));

    QLabel* works = heading(QStringLiteral("mac.yourSetup.worksTitle"), section);
    works->setContentsMargins(0, 12, 0, 0);
    section->addRow(works);
    // Every availability other than NotInBuild counts as having the wallet, including kinds where
    // it cannot be used at the moment.
    const bool walletInBuild = state.walletAvailability().kind != WalletAvailability::Kind::NotInBuild;
    const QList<NVYourSetup::Row> rows = NVYourSetup::features(walletInBuild);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const NVYourSetup::Row& r = rows[i];
        auto* row = new NVSettingsRow(nv::tr(r.key), r.whyKey ? std::optional<QString>(nv::tr(*r.whyKey)) : std::nullopt,
                                      i < rows.size() - 1, std::nullopt, levelMark(r.level, section), section);
        // The translation key serves as the object name, so a row can be found by the same name in
        // each language.
        row->setObjectName(r.key);
        // One element for assistive technologies: feature, level and reason.
        row->setAccessibleName(NVYourSetup::spoken(r, language));
        // The inner words widget gets the same sentence as the row, and its own description is
        // cleared because the reason is already part of that sentence.
        row->words()->setAccessibleName(row->accessibleName());
        row->words()->setAccessibleDescription({});
        section->addRow(row);
    }
    section->addRow(new NVHairline(Qt::Horizontal, section));

    // The ways around, each a row of the card, so every one is measured for its width.
    QLabel* aroundTitle = heading(QStringLiteral("mac.yourSetup.aroundTitle"), section);
    aroundTitle->setContentsMargins(0, 12, 0, 0);
    section->addRow(aroundTitle);
    for (const QString& key : NVYourSetup::aroundKeys()) {
        auto* line = new QWidget(section);
        line->setObjectName(key);
        followsWidth(line);
        auto* h = nvHStack(8, QMarginsF(0, 4, 0, 4), line);
        QLabel* bullet = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, false, line);
        bullet->setText(QStringLiteral("\u2022"));
        bullet->setAccessibleName({});
        // Top alignment keeps the bullet beside the first line when the text wraps; the text takes
        // the remaining width through its stretch of 1.
        h->addWidget(bullet, 0, Qt::AlignTop);
        QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, line);
        text->setText(nv::tr(key));
        h->addWidget(text, 1);
        section->addRow(line);
    }
    auto* how = new NVButton(nv::tr(QStringLiteral("mac.yourSetup.howItWorks")),
                             {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, section);
    how->setObjectName(QStringLiteral("nv.yourSetup.howItWorks"));
    how->setLabelLeading(true);
    connect(how, &QAbstractButton::clicked, this,
            [] { platform::openOutsideLink(NVMakerPage::url(kHowItWorksPath)); });
    // The button sits in a row of its own with a stretch after it, so it keeps its natural width
    // at the leading edge and does not fill the card.
    auto* howRow = new QWidget(section);
    auto* howLine = nvHStack(0, QMarginsF(0, 0, 0, 12), howRow);
    howLine->addWidget(how);
    howLine->addStretch(1);
    section->addRow(howRow);
}

} // namespace nv
