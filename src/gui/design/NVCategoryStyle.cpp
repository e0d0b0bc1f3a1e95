#include "gui/design/NVCategoryStyle.h"

namespace nv::NV::Category {

namespace {

// Light and dark value; increased contrast keeps them, and the dark value
// serves where no appearance matches.
constexpr Color pair(quint32 light, quint32 dark)
{
    return Color::nvDynamic(dark, 1, light, 1, dark, 1, light, 1);
}

NVCategoryStyle make(const char* id, const char* name, bool fixed, std::array<quint32, 2> hue,
                     std::array<quint32, 2> chip, std::array<quint32, 5> rampLight, std::array<quint32, 5> rampDark)
{
    NVCategoryStyle s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    s.isFixed = fixed;
    s.hue = pair(hue[0], hue[1]);
    s.chip = pair(chip[0], chip[1]);
    for (int i = 0; i < 5; ++i)
        s.ramp[i] = pair(rampLight[i], rampDark[i]);
    s.ramp[5] = s.hue;
    return s;
}

} // namespace

const NVCategoryStyle& ytIg()
{
    static const NVCategoryStyle s = make("yt-ig", "YouTube & Instagram", true, {0xA03E46, 0xDF7E82}, {0xFEE2E1, 0x472022},
                                          {0x8B776F, 0x916D66, 0x96635E, 0x9A5756, 0x9D4B4E},
                                          {0x7F6F69, 0x93726E, 0xA67673, 0xB97978, 0xCC7C7D});
    return s;
}

const NVCategoryStyle& shorts()
{
    static const NVCategoryStyle s = make("shorts", "Short videos", true, {0x88458A, 0xC583C6}, {0xF6E2F6, 0x3D223E},
                                          {0x86787A, 0x876F7E, 0x886581, 0x885B84, 0x885087},
                                          {0x7B6F73, 0x8A7484, 0x987894, 0xA77CA4, 0xB680B5});
    return s;
}

const NVCategoryStyle& adult()
{
    static const NVCategoryStyle s = make("adult", "Adult sites", true, {0x4A5BAC, 0x8499E9}, {0xE2E9FE, 0x232B4C},
                                          {0x7C7B80, 0x71768A, 0x677093, 0x5D6A9C, 0x5363A4},
                                          {0x717279, 0x757A8F, 0x7982A5, 0x7C8ABB, 0x8092D2});
    return s;
}

const NVCategoryStyle& social()
{
    static const NVCategoryStyle s = make("social", "Social media", false, {0x0B67A9, 0x5DA4E5}, {0xD9ECFE, 0x12304A},
                                          {0x777D7F, 0x677A88, 0x577691, 0x447199, 0x2F6DA1},
                                          {0x6D7478, 0x6C7E8D, 0x6A88A3, 0x6691B9, 0x629BCF});
    return s;
}

const NVCategoryStyle& movies()
{
    static const NVCategoryStyle s = make("movies", "Movies & series", false, {0x6D50A3, 0xA88DDF}, {0xECE5FF, 0x322748},
                                          {0x817A7E, 0x7C7286, 0x786A8E, 0x746296, 0x705A9C},
                                          {0x767177, 0x80778C, 0x897DA0, 0x9382B5, 0x9E88CA});
    return s;
}

const NVCategoryStyle& shopping()
{
    static const NVCategoryStyle s = make("shopping", "Shopping", false, {0x993E68, 0xD87EA3}, {0xFEE0EB, 0x452030},
                                          {0x8A7774, 0x8E6D72, 0x92626F, 0x95576D, 0x974B6A},
                                          {0x7E6E6E, 0x907278, 0xA27683, 0xB4798D, 0xC67B98});
    return s;
}

const NVCategoryStyle& gaming()
{
    static const NVCategoryStyle s = make("gaming", "Gaming", false, {0x047743, 0x59B47D}, {0xD8F1DF, 0x0F3620},
                                          {0x787F6E, 0x697E66, 0x597D5D, 0x467B55, 0x30794C},
                                          {0x6D7669, 0x6C826D, 0x698F71, 0x669B75, 0x60A779});
    return s;
}

const NVCategoryStyle& betting()
{
    static const NVCategoryStyle s = make("betting", "Betting & gambling", false, {0x9D4613, 0xDB855C},
                                          {0xFFE3D6, 0x462312}, {0x8A7869, 0x8F6F5B, 0x94664C, 0x975C3C, 0x9A522B},
                                          {0x7F6F65, 0x917464, 0xA47963, 0xB67D61, 0xC8815F});
    return s;
}

const NVCategoryStyle& news()
{
    static const NVCategoryStyle s = make("news", "News & browsing", false, {0x017176, 0x14B4BB}, {0xD0F1F3, 0x023538},
                                          {0x787E76, 0x687C76, 0x587976, 0x457776, 0x2E7476},
                                          {0x6A7671, 0x648280, 0x5B8F8E, 0x4F9B9D, 0x3CA8AC});
    return s;
}

const QList<NVCategoryStyle>& fixed()
{
    static const QList<NVCategoryStyle> list{ytIg(), shorts(), adult()};
    return list;
}

const QList<NVCategoryStyle>& sliders()
{
    static const QList<NVCategoryStyle> list{social(), movies(), shopping(), gaming(), betting(), news()};
    return list;
}

std::optional<NVCategoryStyle> byId(const QString& id)
{
    for (const QList<NVCategoryStyle>* list : {&fixed(), &sliders()})
        for (const NVCategoryStyle& s : *list)
            if (s.id == id)
                return s;
    return std::nullopt;
}

} // namespace nv::NV::Category
