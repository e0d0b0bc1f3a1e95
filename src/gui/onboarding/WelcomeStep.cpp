/*
 * Lays out the language menu, the greeting, the language buttons and, if translocated is set, the
 * notice about moving the application, all in the constructor. The two ways to pick a language
 * differ: a large button hands its code to OnboardingModel::chooseLanguage(), while a menu entry
 * goes through choose(), which stores the choice in QuobiLocale and raises QuobiLocaleStore
 * without calling the model.
 */
#include "gui/onboarding/WelcomeStep.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/onboarding/NVSetupV2.h"
#include "core/onboarding/OnboardingModel.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/onboarding/NVKeyAction.h"
#include "gui/onboarding/OnboardingHead.h"
#include "gui/onboarding/OnboardingText.h"
#include "platform/UrlOpener.h"

#include <QMenu>
#include <QToolButton>

namespace nv {

namespace {
// Where applications are kept on this system; the person moves Norvale there.
const QString kApplications = QStringLiteral("/opt");

// An empty code stands for the automatic language. The choice is stored before the store is
// raised, so that whoever reads the current language in answer finds the new one.
void choose(const std::optional<QString>& code)
{
    QuobiLocale::setChoice(code, true);
    QuobiLocaleStore::shared().raise();
}

QToolButton* makeLanguageMenu(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("nv.setup.language"));
    button->setAccessibleName(OnboardingText::text(QStringLiteral("settings.language")));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    const QString current = QuobiLocale::current();
    // A code the language list does not know is shown as it is.
    const auto entry = QuobiLanguages::language(current);
    button->setText(entry ? entry->native : current);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The globe is painted once into a pixmap, in the ink the parent's environment has at this
    // moment.
    const NVViewEnv env = NVViewEnv::of(parent);
    button->setIcon(QPixmap::fromImage(NVSymbols::image(QStringLiteral("globe"), 32, env[NVRoleKey::text2])));
    nvType(button, NV::Typography::callout);
    nvInk(button, NVRoleKey::text2);

    // The button is made the menu's parent so that it frees it, since QToolButton::setMenu() takes
    // no ownership.
    auto* menu = new QMenu(button);
    menu->addAction(OnboardingText::text(QStringLiteral("settings.langAuto")), [] { choose(std::nullopt); });
    // The code is copied into the handler, which runs long after l has gone out of scope.
    for (const QuobiLanguages::Language& l : QuobiLanguages::ready())
        menu->addAction(l.native, [code = l.code] { choose(code); });
    for (const QuobiLanguages::Language& l : QuobiLanguages::beta())
        menu->addAction(l.native + QStringLiteral(" · ") + OnboardingText::text(QStringLiteral("lang.beta")),
                        [code = l.code] { choose(code); });
    button->setMenu(menu);
    return button;
}
} // namespace

WelcomeStep::WelcomeStep(OnboardingModel& model, bool translocated, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.setup.welcome"));
    auto* column = nvVStack(kSpacing, {}, this);

    auto* corner = nvHStack(0);
    nvSpacer(corner);
    m_menu = makeLanguageMenu(this);
    corner->addWidget(m_menu);
    column->addLayout(corner);

    m_head = new OnboardingHead(OnboardingText::text(QStringLiteral("setup2.welcome.title")),
                                nv::tr(QStringLiteral("mac.setup.pickLanguage"), inLanguage(OnboardingText::language())),
                                QStringLiteral("quobi_17_waving_hello"), this);
    column->addWidget(m_head);

    auto* buttons = new QWidget(this);
    buttons->setMaximumWidth(int(kButtonsMaxWidth));
    auto* stack = nvVStack(kButtonSpacing, {}, buttons);
    // The order of these rows matters: the first one alone gets the primary look and the default
    // action.
    const QList<QuobiLanguages::Language> rows = NVSetupV2::languageRows(QuobiLocale::current());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QuobiLanguages::Language& l = rows[i];
        auto* b = new NVButton(l.native,
                               {i == 0 ? NVButtonStyle::Kind::primary : NVButtonStyle::Kind::secondary,
                                NVButtonStyle::Size::touch, true},
                               buttons);
        b->setObjectName(QStringLiteral("nv.setup.lang.") + l.code);
        connect(b, &QAbstractButton::clicked, &model, [&model, code = l.code] { model.chooseLanguage(code); });
        // The default action is given the parent if the step has one, else the step itself.
        if (i == 0)
            nvDefaultActionIf(b, parent ? parent : this, true);
        stack->addWidget(b);
        m_buttons << b;
    }
    nvAdd(column, buttons, Qt::AlignHCenter);
    // Together with the maximum set above, this holds the button column at 320 wide, however short
    // the language names are.
    buttons->setMinimumWidth(int(kButtonsMaxWidth));

    // The flag is read only here, so the banner and its button are either there for the step's
    // whole life or not at all.
    if (translocated) {
        const QString language = OnboardingText::language();
        column->addWidget(new NVAlertBanner(nv::tr(QStringLiteral("mac.setup.moveLead"), inLanguage(language)),
                                            nv::tr(QStringLiteral("mac.setup.moveText"), inLanguage(language)), {}, {},
                                            this));
        auto* show = new NVButton(nv::tr(QStringLiteral("mac.setup.showApps"), inLanguage(language)),
                                  {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, false}, this);
        show->setObjectName(QStringLiteral("nv.setup.showApps"));
        // The button moves nothing itself: it just opens the /opt folder as a local file URL.
        connect(show, &QAbstractButton::clicked, this,
                [] { platform::UrlOpener::shared().open(QUrl::fromLocalFile(kApplications), {}); });
        nvAdd(column, show, Qt::AlignHCenter);
    }
}

} // namespace nv
