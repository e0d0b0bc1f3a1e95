#include "gui/onboarding/OnboardingHead.h"

#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/setup/FirstRunType.h"

#include <QLabel>

namespace nv {

NVTextStyle OnboardingHead::h1()
{
    return FirstRunType::h1();
}

std::optional<qreal> OnboardingHead::artHeight(DynamicTypeSize size)
{
    switch (size) {
    case DynamicTypeSize::accessibility1:
    case DynamicTypeSize::accessibility2:
    case DynamicTypeSize::accessibility3:
    case DynamicTypeSize::accessibility4:
    case DynamicTypeSize::accessibility5: return std::nullopt;
    case DynamicTypeSize::xxxLarge: return kArtHeightXXXL;
    default: return kArtHeight;
    }
}

OnboardingHead::OnboardingHead(const QString& title, const std::optional<QString>& line,
                               const std::optional<QString>& art, QWidget* parent)
    : QWidget(parent)
{
    auto* column = nvVStack(kSpacing, {}, this);
    if (art) {
        if (const auto h = artHeight(NVViewEnv::base(parent ? parent : this).textSize)) {
            m_art = new QuobiArt(*art, std::nullopt, *h, false, this);
            m_art->setAccessibleName(QString());
            nvAdd(column, m_art, Qt::AlignHCenter);
        }
    }
    m_title = NVDisplayText::productLabel(h1(), NVRoleKey::text, true, this);
    m_title->setObjectName(QStringLiteral("nv.setup.heading"));
    m_title->setText(title);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setAccessibleName(title);
    NVAccessible::markHeading(m_title);
    column->addWidget(m_title);
    if (line) {
        NVTextStyle lineStyle = NV::Typography::body;
        lineStyle.size = kLineSize;
        m_line = NVDisplayText::productLabel(lineStyle, NVRoleKey::text2, true, this);
        m_line->setText(*line);
        m_line->setAlignment(Qt::AlignHCenter);
        column->addWidget(m_line);
    }
}

} // namespace nv
