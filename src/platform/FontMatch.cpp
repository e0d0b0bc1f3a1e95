#include "platform/FontMatch.h"

#include <QMutex>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace nv::platform::FontMatch {

namespace {

using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
// Each face's file and its place in its set, sorted by file and then place.
using Files = std::vector<std::pair<std::string_view, int>>;

std::string_view text(const FcChar8* s)
{
    return reinterpret_cast<const char*>(s);
}

// The one file the pattern names, or nothing.
std::string_view onlyFile(FcPattern* pattern)
{
    FcChar8* file = nullptr;
    FcChar8* another = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch
        || FcPatternGetString(pattern, FC_FILE, 1, &another) == FcResultMatch)
        return {};
    return text(file);
}

// Every file a face of the set names counts.
Files filesOf(const FcFontSet* set)
{
    Files files;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FILE, n, &file) == FcResultMatch; ++n)
            files.emplace_back(text(file), i);
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// The faces of the set that name `file`, in the set's order.
void addFaces(std::vector<FcPattern*>& faces, const Files& files, const FcFontSet* set, std::string_view file)
{
    const auto [from, to] = std::equal_range(files.begin(), files.end(), std::pair(file, 0),
                                             [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = from; it != to; ++it)
        faces.push_back(set->fonts[it->second]);
}

// Where the machine's faces are, by file. Reading every face's file costs
// about as much as one full match, so it is read once for each configuration
// and font set. The configuration is held, so neither it nor its set (which
// only it replaces, when it is built) can go and another take its address.
class SystemFiles {
public:
    // The faces of `file` among the system set of `config`, in its order.
    std::vector<FcPattern*> faces(FcConfig* config, std::string_view file)
    {
        QMutexLocker locker(&m_lock);
        const FcFontSet* set = indexed(config);
        std::vector<FcPattern*> found;
        addFaces(found, m_files, set, file);
        return found;
    }

    // Reads the files of `config`'s system set, unless they are read already.
    void index(FcConfig* config)
    {
        QMutexLocker locker(&m_lock);
        (void)indexed(config);
    }

private:
    // Under the lock: the set whose files m_files holds, read again when it is not `config`'s.
    const FcFontSet* indexed(FcConfig* config)
    {
        const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
        if (m_config.get() != config || m_set != set || !set || m_count != set->nfont) {
            m_config = Config(FcConfigReference(config), FcConfigDestroy);
            m_set = set;
            m_count = set ? set->nfont : 0;
            m_files = filesOf(set);
        }
        return set;
    }

    QMutex m_lock;
    Config m_config{nullptr, FcConfigDestroy};
    const FcFontSet* m_set = nullptr;
    int m_count = 0;
    Files m_files;
};

// Never destroyed: at exit it would let go of a configuration that
// fontconfig may have finished with already.
SystemFiles& systemFiles()
{
    static SystemFiles* const files = new SystemFiles;
    return *files;
}

} // namespace

FcPattern* byFile(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    const std::string_view file = pattern ? onlyFile(pattern) : std::string_view();
    if (file.empty() || !result)
        return nullptr;
    const Config held(FcConfigReference(config), FcConfigDestroy);
    if (!held)
        return nullptr;
    // The file's faces in the order the full match meets them, so a tie goes the same way:
    // the machine's, then the program's own (few, and added to as the program runs).
    std::vector<FcPattern*> faces = systemFiles().faces(held.get(), file);
    const FcFontSet* added = FcConfigGetFonts(held.get(), FcSetApplication);
    addFaces(faces, filesOf(added), added, file);
    if (faces.empty())
        return nullptr;
    FontSet only(FcFontSetCreate(), FcFontSetDestroy);
    if (!only)
        return nullptr;
    for (FcPattern* face : faces) {
        FcPatternReference(face);
        if (!FcFontSetAdd(only.get(), face)) {
            FcPatternDestroy(face);
            return nullptr;
        }
    }
    FcFontSet* sets[] = {only.get()};
    return FcFontSetMatch(held.get(), sets, 1, pattern, result);
}

void indexAhead()
{
    // The current configuration, made now if it is not yet.
    if (const Config held(FcConfigReference(nullptr), FcConfigDestroy); held)
        systemFiles().index(held.get());
}

} // namespace nv::platform::FontMatch
