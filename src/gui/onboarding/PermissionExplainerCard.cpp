#include "gui/onboarding/PermissionExplainerCard.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/onboarding/NVPermissionExplainer.h"
#include "core/onboarding/PermissionDesk.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace nv {

namespace {

// One explainer: its title over its text, read out as one element.
class ExplainerBlock : public QWidget, public NVAccessibleSource {
public:
    ExplainerBlock(const NVPermissionExplainer& explainer, const QString& language, QWidget* parent) : QWidget(parent)
    {
        NVAccessible::install(); // before the name is set, which asks for the interface
        setObjectName(QStringLiteral("nv.perm.") + NVPermissionExplainer::rawValue(explainer.kind));
        auto* column = nvVStack(PermissionExplainerCard::kBlockSpacing, {}, this);
        NVTextStyle titleStyle = NV::Typography::bodyDesktop;
        titleStyle.face = NV::FontFace::sansMedium;
        titleStyle.weight = 500;
        QLabel* title = NVDisplayText::productLabel(titleStyle, NVRoleKey::text, true, this);
        title->setText(nv::tr(explainer.titleKey, inLanguage(language)));
        QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
        text->setText(explainer.text(language));
        column->addWidget(title);
        column->addWidget(text);
        setAccessibleName(title->text() + QLatin1Char('\n') + text->text());
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    bool accessibleLeaf() const override { return true; }
};

} // namespace

PermissionExplainerCard::PermissionExplainerCard(PermissionDesk& desk, QWidget* parent) : QWidget(parent), m_desk(desk)
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.perm.card"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    build();
    connect(&m_desk, &PermissionDesk::changed, this, &PermissionExplainerCard::follow);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &PermissionExplainerCard::build);
}

void PermissionExplainerCard::build()
{
    delete m_body;
    m_blocks.clear();
    if (!layout())
        nvVStack(0, {kPadding, kPadding, kPadding, kPadding}, this);
    const QString language = QuobiLocale::current();
    const auto text = [&language](const char* key) { return nv::tr(QString::fromLatin1(key), inLanguage(language)); };

    auto* card = new QWidget(this);
    m_body = card;
    layout()->addWidget(card);
    auto* column = nvVStack(kSpacing, {}, card);

    QLabel* heading = NVDisplayText::productLabel(NV::Typography::label, NVRoleKey::text, true, card);
    heading->setText(text("mac.perm.heading"));
    NVAccessible::markHeading(heading);
    column->addWidget(heading);
    setAccessibleName(heading->text());

    const QList<NVPermissionExplainer>& explainers = NVPermissionExplainer::afterInstall();
    for (const NVPermissionExplainer& explainer : explainers) {
        auto* block = new ExplainerBlock(explainer, language, card);
        column->addWidget(block);
        m_blocks << block;
    }

    NVTextStyle linkStyle = NV::Typography::callout;
    linkStyle.size = kLinkSize;
    m_link = new NVTextLink(text("link.how_norvale_works"), explainers.first().link, NVInk(NV::Role::text2), linkStyle,
                            {}, text("mac.link.opensBrowser"), card);
    m_link->setObjectName(QStringLiteral("nv.perm.link"));
    // In a row of its own, so the link keeps its width and the card its wrapped lines.
    auto* linkRow = nvHStack(0);
    linkRow->addWidget(m_link);
    linkRow->addStretch(1);
    column->addLayout(linkRow);

    m_done = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, card);
    m_done->setObjectName(QStringLiteral("nv.perm.done"));
    m_done->setText(text("mac.perm.done"));
    column->addWidget(m_done);

    m_buttons = new QWidget(card);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true};
    m_notNow = new NVButton(text("common.notNow"), style, m_buttons);
    m_notNow->setObjectName(QStringLiteral("nv.perm.notNow"));
    m_allow = new NVButton(text("mac.perm.notif.allow"), style, m_buttons);
    m_allow->setObjectName(QStringLiteral("nv.perm.allow"));
    // Side by side while both labels fit on one line, else stacked.
    const qreal sideBySide = m_notNow->sizeHint().width() + m_allow->sizeHint().width() + kButtonSpacing;
    auto* pair = new NVEqualColumns(2, sideBySide, kButtonSpacing, 1, m_buttons);
    pair->addWidget(m_notNow);
    pair->addWidget(m_allow);
    column->addWidget(m_buttons);
    // Height the surrounding column gives beyond the lines' own goes below
    // them, not into the gaps between the heading and its text.
    column->addStretch(1);
    PermissionDesk* desk = &m_desk;
    connect(m_notNow, &QAbstractButton::clicked, desk, [desk] { desk->answerUnasked(); });
    connect(m_allow, &QAbstractButton::clicked, desk, [desk] { desk->allowNotifications(); });
    follow();
}

void PermissionExplainerCard::follow()
{
    const bool answered = m_desk.answered();
    // The done line takes the buttons' place; focus moves to it rather than leaving the card.
    const bool hadFocus = m_buttons->isAncestorOf(QApplication::focusWidget());
    m_done->setVisible(answered);
    m_buttons->setVisible(!answered);
    if (answered && hadFocus)
        m_link->setFocus(Qt::OtherFocusReason);
}

void PermissionExplainerCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    holdWrappedHeight();
    // The lines inside take the new width only once their own layouts have
    // run; asked again then, the card gives back what it no longer needs.
    QMetaObject::invokeMethod(this, &PermissionExplainerCard::holdWrappedHeight, Qt::QueuedConnection);
}

void PermissionExplainerCard::holdWrappedHeight()
{
    // The cards and columns around it size by their one-line guesses; holding
    // the height its wrapped lines need at this width keeps every line shown.
    const int needed = heightForWidth(width());
    if (needed > 0 && needed != minimumHeight())
        setMinimumHeight(needed);
}

// Drawn here rather than in a card widget: the card's content keeps to its
// one-line height guess, and these paragraphs wrap.
void PermissionExplainerCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    NVSurface::card(p, QRectF(rect()), NVCardStyle::plain, kRadius, env.palette, env.scheme());
}

} // namespace nv
