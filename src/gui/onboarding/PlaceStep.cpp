/*
 * Builds the step's widgets once, then keeps them in line with the OnboardingModel. Clicks on the
 * country buttons and gender chips only call the model; its changed signal runs refresh(), which
 * reads the country, the gender and the nudge count again and sets what shows. A change made
 * elsewhere in the flow arrives the same way. The constructor has to create everything refresh()
 * touches before it calls it.
 */
#include "gui/onboarding/PlaceStep.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/setup/NVSetupCountries.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVSetupChip.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/NVLinkedText.h"
#include "gui/onboarding/NVNudge.h"
#include "gui/onboarding/OnboardingHead.h"
#include "gui/onboarding/OnboardingText.h"
#include "gui/setup/NVChipFlow.h"

#include <QLabel>

namespace nv {

namespace {
QString t(const char* key, const QuobiStrings::Args& args = {})
{
    return OnboardingText::text(QString::fromLatin1(key), args);
}

// Hands back two things: the padded row widget as the result and, through column, the layout to
// fill. The widget is also the parent for what goes inside the row.
QWidget* row(QWidget* parent, QVBoxLayout** column)
{
    auto* w = new QWidget(parent);
    *column = nvVStack(PlaceStep::kRowSpacing, {0, PlaceStep::kRowPadV, 0, PlaceStep::kRowPadV}, w);
    return w;
}

// The agreement's two links; Hindi carries its own titles inside the sentence.
NVLinkedText::Links agreementLinks(const QString& language)
{
    // Just the exact code "hi" takes the Hindi titles; any other language gets the English ones.
    // Both sets lead to the same two pages.
    const bool hindi = language == QLatin1String("hi");
    return {
        {hindi ? QStringLiteral("शर्तों") : QStringLiteral("Terms"), NVMakerPage::url(QStringLiteral("/norvale/legal/terms"))},
        {hindi ? QStringLiteral("गोपनीयता सूचना") : QStringLiteral("Privacy Notice"),
         NVMakerPage::url(QStringLiteral("/norvale/legal/privacy"))},
    };
}
} // namespace

PlaceStep::PlaceStep(OnboardingModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("nv.setup.place"));
    const QString language = OnboardingText::language();
    auto* column = nvVStack(kSpacing, {}, this);

    m_head = new OnboardingHead(t("setup2.place.title"), t("setup2.place.why"), std::nullopt, this);
    column->addWidget(m_head);

    // Asked once, at construction: for a person who is not returning the label is not made, and
    // welcomeBack() gives null.
    if (model.returning()) {
        m_welcomeBack = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
        m_welcomeBack->setObjectName(QStringLiteral("nv.ob.welcomeBack"));
        m_welcomeBack->setText(nv::tr(QStringLiteral("mac.setup.welcomeBack"), inLanguage(language)));
        column->addWidget(m_welcomeBack);
    }

    auto* card = new NVCard(NVCardStyle::plain, 0, kCardRadius, false, this);
    auto* inner = new QWidget(card);
    auto* rows = nvVStack(0, {kCardInset, 0, kCardInset, 0}, inner);
    card->content()->addWidget(inner);

    // The country row.
    QVBoxLayout* countryColumn = nullptr;
    QWidget* countryRow = row(inner, &countryColumn);
    auto* countryLabel = NVDisplayText::productLabel(NV::Typography::label, NVRoleKey::text2, false, countryRow);
    countryLabel->setText(t("setup2.place.country"));
    countryColumn->addWidget(countryLabel);
    NVTextStyle nameStyle = NV::Typography::bodyDesktop;
    nameStyle.face = NV::FontFace::sansMedium;
    m_country = NVDisplayText::productLabel(nameStyle, NVRoleKey::text, true, countryRow);
    m_country->setObjectName(QStringLiteral("nv.setup.country"));
    countryColumn->addWidget(m_country);
    m_suggested = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text3, true, countryRow);
    m_suggested->setText(t("setup2.place.suggested"));
    countryColumn->addWidget(m_suggested);
    auto* buttons = nvHStack(kButtonSpacing);
    // Made without a label, since its text names the country; refresh() fills it in before the
    // constructor ends.
    m_confirm = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, countryRow);
    m_confirm->setObjectName(QStringLiteral("nv.setup.confirmCountry"));
    connect(m_confirm, &QAbstractButton::clicked, &model, &OnboardingModel::confirmCountry);
    buttons->addWidget(m_confirm, 1);
    m_confirmed = new NVStateTag(NVTagState::of(NVTagState::Kind::on), t("setup2.place.confirmed"), false, countryRow);
    // Read out with the row's label in front, since the tag's own text does not say what was
    // confirmed.
    m_confirmed->setAccessibleName(t("setup2.place.country") + QStringLiteral(", ") + t("setup2.place.confirmed"));
    buttons->addWidget(m_confirmed, 0, Qt::AlignVCenter);
    m_change = new NVButton(t("setup2.place.change"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true},
                            countryRow);
    m_change->setObjectName(QStringLiteral("nv.setup.changeCountry"));
    // The button only puts the countries route into the model; the step itself opens no picker.
    connect(m_change, &QAbstractButton::clicked, &model,
            [&model] { model.setPicker(NVPlacePickerRoute::countries()); });
    buttons->addWidget(m_change, 1);
    countryColumn->addLayout(buttons);
    rows->addWidget(countryRow);
    rows->addWidget(new NVHairline(Qt::Horizontal, inner));

    // The gender row: three answers; the fourth, not said, is having none.
    QVBoxLayout* genderColumn = nullptr;
    QWidget* genderRow = row(inner, &genderColumn);
    auto* genderTitle = NVDisplayText::productLabel(NV::Typography::label, NVRoleKey::text2, false, genderRow);
    genderTitle->setText(nv::tr(QStringLiteral("mac.setup.genderTitle")));
    genderColumn->addWidget(genderTitle);
    auto* chips = new QWidget(genderRow);
    auto* flow = new NVChipFlow(kChipSpacing, kChipSpacing, chips);
    for (const NVSetupGender g : {NVSetupGender::f, NVSetupGender::m, NVSetupGender::x}) {
        // The raw value has three uses: it picks the chip's text, ends its object name, and lets
        // refresh() find the chip of the chosen gender by that ending. A change to the name
        // pattern here would break the selection there.
        const QString suffix = NVSetupGenders::rawValue(g);
        auto* chip = new NVSetupChip(nv::tr(QStringLiteral("mac.setup.gender.") + suffix), chips);
        chip->setObjectName(QStringLiteral("nv.setup.gender.") + suffix);
        // The chip does not record the answer itself; g is copied into the handler, as the loop
        // variable is gone by the time of a click.
        connect(chip, &QAbstractButton::clicked, &model, [&model, g] { model.chooseGender(g); });
        flow->addWidget(chip);
        m_chips << chip;
    }
    genderColumn->addWidget(chips);
    auto* genderLine = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text3, true, genderRow);
    genderLine->setText(nv::tr(QStringLiteral("mac.setup.genderLine")));
    genderColumn->addWidget(genderLine);
    rows->addWidget(genderRow);
    column->addWidget(card);

    m_agreement = new NVLinkedText(nv::tr(QStringLiteral("mac.setup.agreeLine"), inLanguage(language)),
                                   agreementLinks(language), NV::Typography::callout, this);
    m_agreement->setObjectName(QStringLiteral("nv.setup.adult"));
    m_nudge = new NVNudge(m_agreement);
    m_nudge->setCount(model.nudged());
    column->addWidget(m_agreement);
    column->addStretch(1);

    // refresh() uses m_nudge and the country widgets without a null check, so it can run only once
    // they all exist. The direct call is needed because connecting a signal does not deliver the
    // state the model already has.
    connect(&model, &OnboardingModel::changed, this, &PlaceStep::refresh);
    refresh();
}

void PlaceStep::refresh()
{
    // There are three cases. With no code, the name, the note, the confirm button and the tag are
    // all hidden. With a code not yet confirmed, the name, the note and the confirm button show.
    // With a confirmed code, the name and the tag show. The change button is there in all three.
    const std::optional<QString> code = m_model.countryCode();
    const bool confirmed = m_model.countryConfirmed();
    const QString name = code ? NVSetupCountries::englishName(*code) : QString();
    // Not set or rather not say: only the label and the change button.
    m_country->setText(name);
    m_country->setVisible(code.has_value());
    m_change->setText(t("setup2.place.change"));
    m_change->setAccessibleName(m_change->text());
    m_suggested->setVisible(code && !confirmed);
    m_confirm->setVisible(code && !confirmed);
    // Without a code the name put in here is empty, which goes unseen because the button is hidden
    // then.
    m_confirm->setText(t("setup2.place.confirm", {QuobiStrings::Arg::text(name)}));
    m_confirm->setAccessibleName(m_confirm->text());
    m_confirmed->setVisible(code && confirmed);
    // With no gender set the first half of the test fails, so the empty optional is not read and
    // every chip is deselected. With one set, a chip is selected when its object name ends in a
    // dot and that raw value. The const view keeps the loop from detaching the list.
    for (NVSetupChip* chip : std::as_const(m_chips))
        chip->setSelected(m_model.gender()
                          && chip->objectName().endsWith(QStringLiteral(".") + NVSetupGenders::rawValue(*m_model.gender())));
    m_nudge->setCount(m_model.nudged());
}

} // namespace nv
