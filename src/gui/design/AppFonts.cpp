/*
 * Runs the product and mascot font sets through the same steps, either lazily around the first
 * frame or all at once. The lazy road is a pair: registerOnFirstUse() holds the mascot faces'
 * tests back, and afterFirstPaint() must follow to release them.
 */
#include "gui/design/AppFonts.h"

#include "gui/design/FontFaces.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiFonts.h"

namespace nv::AppFonts {

void registerOnFirstUse()
{
    NVFonts::addOnFirstUse();
    // Held before registration is set up, so no mascot face can be tested ahead of the first
    // frame.
    QuobiFonts::holdTests();
    QuobiFonts::registerOnFirstUse();
}

void afterFirstPaint()
{
    NVFonts::registerFonts();
    QuobiFonts::releaseTests();
}

QStringList addAll()
{
    NVFonts::add();
    QuobiFonts::add();
    QStringList absent;
    // Looked up only after both sets were added, so a face counts as absent only if neither
    // supplied it.
    for (const QStringList* faces : {&NVFonts::tokenFaces(), &QuobiFonts::faces()})
        for (const QString& face : *faces)
            if (!FontFaces::shared().face(face))
                absent << face;
    return absent;
}

QMap<QString, bool> registerAll()
{
    QMap<QString, bool> found = NVFonts::registerFonts();
    // For a face named in both maps, the mascot's result replaces the product's.
    found.insert(QuobiFonts::registerFonts());
    return found;
}

const QList<QuobiTextStyle>& firstWindowStyles()
{
    namespace T = QuobiTokens::Typography;
    // The sidebar's brand, rows and pills; the Today page's title, subtitles,
    // buttons and small print; then what plain labels inherit from the root.
    static const QList<QuobiTextStyle> list = {
        T::sheetTitle, T::row, T::label, T::title, T::subtitle, T::button, T::small,
        quobiStyle(NV::Typography::bodyDesktop),
    };
    return list;
}

QList<TypeSetting> firstWindowSettings(DynamicTypeSize size, QuobiScript script)
{
    QList<TypeSetting> settings;
    for (const QuobiTextStyle& style : firstWindowStyles())
        settings.append(style.macSetting(size, script));
    return settings;
}

} // namespace nv::AppFonts
