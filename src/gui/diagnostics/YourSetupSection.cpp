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
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/setup/NVSymbolMark.h"
#include "platform/UrlOpener.h"

#include <QLabel>

namespace nv {

namespace {

NVTextStyle headingStyle()
{
    NVTextStyle s = NV::Typography::bodyDesktop;
    s.face = NV::FontFace::sansMedium;
    return s;
}

QLabel* heading(const QString& key, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(headingStyle(), NVRoleKey::text, true, parent);
    label->setText(nv::tr(key));
    label->setAccessibleDescription(QStringLiteral("heading"));
    return label;
}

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

QWidget* spacedColumn(int spacing, int margin, QWidget* parent)
{
    auto* w = new QWidget(parent);
    nvVStack(spacing, QMargins(0, margin, 0, margin), w);
    return w;
}

} // namespace

YourSetupSection::YourSetupSection(GuardState& state, ProtectionTestDesk& test, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.set.yourSetup"));
    const QString language = QuobiLocale::current();
    auto* outer = nvVStack(0, {}, this);
    auto* section = new NVSettingsSection(nv::tr(QStringLiteral("mac.yourSetup.title")), true, this);
    outer->addWidget(section);

    m_selfTest = new SelfTestRow(state, test, section);
    section->addRow(m_selfTest);
    QLabel* daily = NVDisplayText::productLabel([] {
        NVTextStyle s = NV::Typography::callout;
        s.size = 12;
        return s;
    }(), NVRoleKey::text3, true, section);
    daily->setText(nv::tr(QStringLiteral("mac.selftest.daily")));
    daily->setContentsMargins(0, 8, 0, 8);
    section->addRow(daily);
    section->addRow(new NVHairline(Qt::Horizontal, section));

    auto* scope = spacedColumn(4, 12, section);
    scope->layout()->addWidget(heading(QStringLiteral("mac.yourSetup.scopeTitle"), scope));
    QLabel* statement = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, scope);
    statement->setText(nv::tr(QStringLiteral("mac.yourSetup.scope")));
    scope->layout()->addWidget(statement);
    scope->setAccessibleName(nv::tr(QStringLiteral("mac.yourSetup.scopeTitle")) + QStringLiteral(". ") + statement->text());
    section->addRow(scope);
    section->addRow(new NVHairline(Qt::Horizontal, section));

    QLabel* works = heading(QStringLiteral("mac.yourSetup.worksTitle"), section);
    works->setContentsMargins(0, 12, 0, 0);
    section->addRow(works);
    const bool walletInBuild = state.walletAvailability().kind != WalletAvailability::Kind::NotInBuild;
    const QList<NVYourSetup::Row> rows = NVYourSetup::features(walletInBuild);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const NVYourSetup::Row& r = rows[i];
        auto* row = new NVSettingsRow(nv::tr(r.key), r.whyKey ? std::optional<QString>(nv::tr(*r.whyKey)) : std::nullopt,
                                      i < rows.size() - 1, std::nullopt, levelMark(r.level, section), section);
        row->setObjectName(r.key);
        // One element for assistive technologies: feature, level and reason.
        row->setAccessibleName(NVYourSetup::spoken(r, language));
        row->words()->setAccessibleName(row->accessibleName());
        row->words()->setAccessibleDescription({});
        section->addRow(row);
    }
    section->addRow(new NVHairline(Qt::Horizontal, section));

    auto* around = spacedColumn(8, 12, section);
    around->layout()->addWidget(heading(QStringLiteral("mac.yourSetup.aroundTitle"), around));
    for (const QString& key : NVYourSetup::aroundKeys()) {
        auto* line = new QWidget(around);
        line->setObjectName(key);
        auto* h = nvHStack(8, {}, line);
        QLabel* bullet = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, false, line);
        bullet->setText(QStringLiteral("\u2022"));
        bullet->setAccessibleName({});
        h->addWidget(bullet, 0, Qt::AlignTop);
        QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, line);
        text->setText(nv::tr(key));
        h->addWidget(text, 1);
        around->layout()->addWidget(line);
    }
    auto* how = new NVButton(nv::tr(QStringLiteral("mac.yourSetup.howItWorks")),
                             {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, around);
    how->setObjectName(QStringLiteral("nv.yourSetup.howItWorks"));
    connect(how, &QAbstractButton::clicked, this,
            [] { platform::UrlOpener::shared().open(NVMakerPage::url(kHowItWorksPath)); });
    auto* howRow = nvHStack(0, QMargins(-10, 0, 0, 0));
    howRow->addWidget(how);
    howRow->addStretch(1);
    static_cast<QBoxLayout*>(around->layout())->addLayout(howRow);
    section->addRow(around);
}

} // namespace nv
