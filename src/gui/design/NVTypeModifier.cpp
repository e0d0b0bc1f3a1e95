/*
 * Works out the concrete TypeSetting for a text style and keeps a widget drawn in it. The helpers
 * that take a widget and return a TypeBinding end in bind, which gives the widget one child
 * TypeBinding holding the style, not the finished font. Its apply asks setting for the value anew,
 * so after a change of text size or language another apply is enough. Product styles go through
 * quobiStyle first, except those of nvText, which nvTextSetting turns into a setting without
 * looking at any environment.
 */
#include "gui/design/NVTypeModifier.h"

#include "gui/design/NVEnvironment.h"

#include <QWidget>

#include <algorithm>

namespace nv {

namespace T = QuobiTokens::Typography;

// The order of the tests matters: upper case wins over everything, then serif, then equal-width
// digits, and only plain sans text reaches the size ladder at the end. Line height, tracking,
// relativeTo and maxScale are not read, so they have no effect on text drawn this way.
QuobiTextStyle quobiStyle(const NVTextStyle& s)
{
    const QString face = s.face;
    // Either the weight or the face name is enough. "IBMPlexMono-Medm" contains none of these
    // words, so a style in that face counts as strong only through a weight of 500 or more.
    const bool strong = s.weight >= 500 || face.contains(QLatin1String("Medium"))
                     || face.contains(QLatin1String("SemiBold")) || face.contains(QLatin1String("Bold"));
    const bool serif = QString(s.family).contains(QLatin1String("Serif"));

    if (s.uppercase)
        return T::label;
    if (serif) {
        // Sizes 120, 80, 56 and 44 give numberXl, 28 gives numberLg, and anything below 26 gives
        // numberMd.
        if (s.tabular)
            return s.size >= 40 ? T::numberXl : s.size >= 26 ? T::numberLg : T::numberMd;
        // Larger product sizes do not grow further: 64 is drawn as titleHero at 42.
        if (s.size >= 48)
            return T::titleHero.withSize(42);
        if (s.size >= 40)
            return T::titleHero;
        if (s.size >= 30)
            return T::title;
        if (s.size >= 22)
            return T::sheetTitle;
        return T::section;
    }
    if (s.tabular) {
        if (s.size >= 20)
            return T::numberMd;
        return strong ? T::row.withTabular() : T::small.withSize(14).withTabular();
    }
    // The limits lie between whole sizes, so each whole size falls clearly on one side. Strong
    // text at 12 becomes label, at 13 subtitle, at 15 row and at 17 noteTitle.
    if (s.size <= 12.5)
        return strong ? T::label : T::small;
    if (s.size <= 13.5)
        return strong ? T::subtitle : T::small.withSize(13);
    if (s.size <= 15.5)
        return strong ? T::row : T::body.withSize(15);
    if (s.size <= 16.5)
        return strong ? T::row : T::body;
    if (s.size <= 19)
        return strong ? T::noteTitle : T::body;
    // Sans text above 19 ends here whether it is strong or not.
    return T::section;
}

TypeSetting NVTypeModifier::setting(DynamicTypeSize size, QuobiScript script) const
{
    return quobiStyle(style).macSetting(size, script);
}

TypeSetting NVTypeModifier::setting(const QWidget* widget) const
{
    const NVEnvironment env = NVEnvironment::of(widget);
    return setting(env.textSize, env.interfaceScript);
}

TypeSetting nvTextSetting(const NVTextStyle& style)
{
    const double s = style.size;
    // The cap can only shrink the size. A maxScale of 1.3 leaves 80 at 80, while 0.5 would turn 20
    // into 10 and ratio into 0.5.
    const double e = style.maxScale ? std::min(s, s * *style.maxScale) : s;
    // Avoids dividing by zero for a style without a size.
    const double ratio = s > 0 ? e / s : 1.0;
    TypeSetting t;
    t.face = style.face;
    t.weight = style.weight;
    t.size = e;
    t.letterSpacing = style.trackingEm * s * ratio;
    // Only the part of the line height above 1.2 becomes extra spacing: 15 points at 1.5 give 0.3
    // * 15 = 4.5. A tight style such as 120 points at 0.9 would come out negative and is held at
    // 0.
    t.lineSpacing = ratio * std::max(0.0, (style.lineHeight - 1.2) * s);
    t.tabular = style.tabular;
    t.uppercase = style.uppercase;
    return t;
}

TypeBinding::TypeBinding(QWidget* widget, Kind kind, const NVTextStyle& product, const QuobiTextStyle& mascot,
                         std::optional<QuobiScript> script, TextLanguage language)
    : QObject(widget), m_widget(widget), m_kind(kind), m_product(product), m_mascot(mascot), m_script(script),
      m_language(language)
{
    // TypeBinding::of searches for this exact name, so the two strings must stay equal.
    setObjectName(QStringLiteral("nvType"));
}

TypeSetting TypeBinding::setting() const
{
    switch (m_kind) {
    case Kind::product: return NVTypeModifier{m_product}.setting(m_widget);
    case Kind::productDirect: return nvTextSetting(m_product);
    // The mascot kind takes no size from the environment, so applying it again gives the same
    // setting.
    case Kind::mascot: return m_mascot.setting(m_script.value_or(QuobiScript::latn));
    case Kind::mascotLang: return quobiSetting(m_mascot, m_widget, m_language);
    case Kind::productInScript:
        return NVTypeModifier{m_product}.setting(NVEnvironment::of(m_widget).textSize, m_script.value_or(QuobiScript::latn));
    }
    return {};
}

void TypeBinding::apply()
{
    if (!m_widget)
        return;
    const TypeSetting t = setting();
    m_widget->setFont(t.font());
    // Widgets that lay their text out themselves read these.
    m_widget->setProperty("nvLineSpacing", t.lineSpacing);
    m_widget->setProperty("nvTabular", t.tabular);
    // Changing a dynamic property neither lays out nor repaints a widget, so both are requested
    // here, even when the font itself came out the same.
    m_widget->updateGeometry();
    m_widget->update();
}

TypeBinding* TypeBinding::of(const QWidget* widget)
{
    // Direct children only, otherwise a container without a binding would return that of some
    // label inside it.
    return widget ? widget->findChild<TypeBinding*>(QStringLiteral("nvType"), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {
TypeBinding* bind(QWidget* widget, TypeBinding::Kind kind, const NVTextStyle& product, const QuobiTextStyle& mascot,
                  std::optional<QuobiScript> script, TextLanguage language = TextLanguage::interface)
{
    // The old binding goes at once, not through deleteLater, so that of cannot find two. A pointer
    // kept from an earlier call on the same widget is dangling after this.
    delete TypeBinding::of(widget);
    auto* binding = new TypeBinding(widget, kind, product, mascot, script, language);
    binding->apply();
    return binding;
}
} // namespace

TypeBinding* nvType(QWidget* widget, const NVTextStyle& style, bool)
{
    return bind(widget, TypeBinding::Kind::product, style, {}, std::nullopt);
}

TypeBinding* nvTypeInScript(QWidget* widget, const NVTextStyle& style, QuobiScript script)
{
    return bind(widget, TypeBinding::Kind::productInScript, style, {}, script);
}

TypeBinding* nvText(QWidget* widget, const NVTextStyle& style)
{
    return bind(widget, TypeBinding::Kind::productDirect, style, {}, std::nullopt);
}

TypeBinding* quobiText(QWidget* widget, const QuobiTextStyle& style, QuobiScript script)
{
    return bind(widget, TypeBinding::Kind::mascot, {}, style, script);
}

TypeSetting quobiSetting(const QuobiTextStyle& style, const QWidget* widget, TextLanguage language)
{
    const NVEnvironment env = NVEnvironment::of(widget);
    return style.macSetting(env.textSize, scriptOf(env, language));
}

TypeBinding* quobi(QWidget* widget, const QuobiTextStyle& style, TextLanguage language)
{
    return bind(widget, TypeBinding::Kind::mascotLang, {}, style, std::nullopt, language);
}

} // namespace nv
