/*
 * Builds each category's style once, on first use, from an id, a display name and the colour
 * tokens, and returns references that last until the program ends. The two lists hold copies of
 * those styles, and byId() searches the lists, so a style has to be in one of them to be found.
 */
#include "gui/design/NVCategoryStyle.h"

#include "gui/design/NVColors.h"

namespace nv::NV::Category {

namespace {

// A style wears its category's colour tokens.
NVCategoryStyle make(const char* id, const char* name, bool fixed, const NVCategoryColors& colors)
{
    // The text is read as Latin-1, one byte per character, so a name with characters beyond ASCII
    // would come out garbled from a UTF-8 source.
    return {QString::fromLatin1(id), QString::fromLatin1(name), fixed, colors.hue, colors.chip, colors.ramp};
}

} // namespace

const NVCategoryStyle& ytIg()
{
    static const NVCategoryStyle s = make("yt-ig", "YouTube & Instagram", true, CategoryColors::ytIg);
    return s;
}

const NVCategoryStyle& shorts()
{
    static const NVCategoryStyle s = make("shorts", "Short videos", true, CategoryColors::shorts);
    return s;
}

const NVCategoryStyle& adult()
{
    static const NVCategoryStyle s = make("adult", "Adult sites", true, CategoryColors::adult);
    return s;
}

const NVCategoryStyle& social()
{
    static const NVCategoryStyle s = make("social", "Social media", false, CategoryColors::social);
    return s;
}

const NVCategoryStyle& movies()
{
    static const NVCategoryStyle s = make("movies", "Movies & series", false, CategoryColors::movies);
    return s;
}

const NVCategoryStyle& shopping()
{
    static const NVCategoryStyle s = make("shopping", "Shopping", false, CategoryColors::shopping);
    return s;
}

const NVCategoryStyle& gaming()
{
    static const NVCategoryStyle s = make("gaming", "Gaming", false, CategoryColors::gaming);
    return s;
}

const NVCategoryStyle& betting()
{
    static const NVCategoryStyle s = make("betting", "Betting & gambling", false, CategoryColors::betting);
    return s;
}

const NVCategoryStyle& news()
{
    static const NVCategoryStyle s = make("news", "News & browsing", false, CategoryColors::news);
    return s;
}

const QList<NVCategoryStyle>& fixed()
{
    // Calling the accessors builds each style before it is copied in, so the list does not depend
    // on which function ran first.
    static const QList<NVCategoryStyle> list{ytIg(), shorts(), adult()};
    return list;
}

const QList<NVCategoryStyle>& sliders()
{
    // These are the styles made with a false fixed flag; the flag and the list are set separately
    // and have to be kept in step.
    static const QList<NVCategoryStyle> list{social(), movies(), shopping(), gaming(), betting(), news()};
    return list;
}

std::optional<NVCategoryStyle> byId(const QString& id)
{
    // Ids must match exactly: "yt-ig" finds a style, "ytIg" gives no value.
    for (const QList<NVCategoryStyle>* list : {&fixed(), &sliders()})
        for (const NVCategoryStyle& s : *list)
            if (s.id == id)
                return s;
    return std::nullopt;
}

} // namespace nv::NV::Category
