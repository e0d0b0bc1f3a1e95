#include "gui/l10n/LanguageRow.h"

#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiScriptOfLanguage.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/Chip.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPressMotion.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/PressStyle.h"
#include "gui/kit/QuobiStatusChip.h"

#include <cmath>

namespace nv {

namespace {
QString word(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}

bool rightToLeft(const std::optional<QString>& code)
{
    if (!code)
        return false;
    const auto entry = QuobiLanguages::language(*code);
    return entry && entry->isRightToLeft();
}
} // namespace

QString LanguageRow::spokenLabel(const Spec& spec)
{
    QStringList parts{spec.title};
    if (spec.sub && !spec.sub->isEmpty())
        parts << *spec.sub;
    if (spec.beta)
        parts << word(QStringLiteral("lang.beta"));
    else if (spec.given && !spec.selected)
        parts << *spec.given;
    return parts.join(QStringLiteral(", "));
}

LanguageRow::LanguageRow(const Spec& spec, QWidget* parent)
    : NVPressable(parent), m_spec(spec)
{
    m_press = PressStyle::apply(this);
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setChecked(spec.selected);
    setMinimumHeight(int(kMinHeight));
    setText(spec.title);
    setAccessibleName(spokenLabel(spec));
    auto* row = nvHStack(kSpacing, {0, kPadV, 0, kPadV}, this);
    m_row = row;
    connect(m_press, &NVPressMotion::moved, this, &LanguageRow::placeLabel);
    auto* words = nvVStack(kLineGap);
    m_title = new NVRunsText(spec.title, this);
    NVTextStyle titleStyle = NV::Typography::bodyDesktop;
    titleStyle.face = NV::FontFace::sansMedium;
    // A language's own name is measured and drawn in the faces of its own letters.
    if (spec.language)
        nvTypeInScript(m_title, titleStyle, QuobiScriptOfLanguage::of(*spec.language));
    else
        nvType(m_title, titleStyle);
    // A right-to-left language's own name reads right to left in any interface.
    if (rightToLeft(spec.language))
        m_title->setLayoutDirection(Qt::RightToLeft);
    // A language still to come reads quieter than the ones to choose.
    if (spec.given)
        m_title->setColor(&NVPalette::text3);
    words->addWidget(m_title);
    QList<QWidget*> parts{m_title};
    if (spec.sub && !spec.sub->isEmpty()) {
        auto* sub = new NVRunsText(*spec.sub, this);
        NVTextStyle subStyle = NV::Typography::callout;
        subStyle.size = kSubSize;
        nvType(sub, subStyle);
        sub->setColor(&NVPalette::text3);
        words->addWidget(sub);
        parts << sub;
    }
    row->addLayout(words, 1);
    if (spec.beta) {
        auto* beta = new Chip(word(QStringLiteral("lang.beta")), Theme::sun, this);
        nvAdd(row, beta, Qt::AlignVCenter);
        parts << beta;
    }
    if (spec.selected) {
        auto* chosen = new QuobiStatusChip(word(QStringLiteral("common.chosen")), QuobiStatusChip::Tone::ok,
                                           QStringLiteral("checkmark"), this);
        nvAdd(row, chosen, Qt::AlignVCenter);
        parts << chosen;
    } else if (spec.given) {
        auto* given = new Chip(*spec.given, Theme::sun, this);
        nvAdd(row, given, Qt::AlignVCenter);
        parts << given;
    }
    // The row speaks for its parts and takes their clicks.
    for (QWidget* part : parts) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (auto* t = qobject_cast<NVRunsText*>(part))
            t->setDecorative(true);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    new NVFocusRing(this, {std::nullopt, 2, 10});
}

qreal LanguageRow::sunk() const { return m_press->offset(); }

void LanguageRow::placeLabel()
{
    // The whole label moves down while pressed; the row keeps its size.
    const int down = int(std::lround(sunk()));
    m_row->setContentsMargins(0, int(kPadV) + down, 0, int(kPadV) - down);
}

void LanguageRow::paintEvent(QPaintEvent*)
{
    // The parts draw themselves; the row is their hit area and focus.
}

} // namespace nv
