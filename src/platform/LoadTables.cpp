#include "platform/LoadTables.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#endif

namespace nv::platform::LoadTables {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

struct Walk {
    void (*each)(const Table&, void*);
    void* context;
};

// A list's place as the dynamic section gives it: glibc has already added the
// load address where the section is writable, a read-only one still holds
// the offset in the file's own addresses.
std::uintptr_t placeOf(ElfW(Addr) value, ElfW(Addr) base)
{
    return value >= base ? std::uintptr_t(value) : std::uintptr_t(base + value);
}

// True when [start, end) lies in a loaded part of the object that is mapped
// read-only and is never made read-only after relocation (so never written).
bool inReadOnlyPart(const dl_phdr_info& info, std::uintptr_t start, std::uintptr_t end)
{
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type != PT_GNU_RELRO)
            continue;
        const std::uintptr_t lo = info.dlpi_addr + ph.p_vaddr;
        if (start < lo + ph.p_memsz && end > lo)
            return false;
    }
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W))
            continue;
        const std::uintptr_t lo = info.dlpi_addr + ph.p_vaddr;
        if (start >= lo && end <= lo + ph.p_filesz)
            return true;
    }
    return false;
}

int visit(dl_phdr_info* info, size_t, void* data)
{
    const auto& walk = *static_cast<Walk*>(data);
    // The kernel's own small object has no file to read its pages back from.
    if (info->dlpi_name && std::strncmp(info->dlpi_name, "linux-vdso", 10) == 0)
        return 0;
    const ElfW(Dyn)* dynamic = nullptr;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
    if (!dynamic)
        return 0;
    ElfW(Addr) rela = 0, relr = 0;
    std::size_t relaBytes = 0, relrBytes = 0;
    for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
        switch (d->d_tag) {
        // Code the loader writes into is another matter: leave such an object alone.
        case DT_TEXTREL: return 0;
        case DT_RELA: rela = d->d_un.d_ptr; break;
        case DT_RELASZ: relaBytes = d->d_un.d_val; break;
#ifdef DT_RELR
        case DT_RELR: relr = d->d_un.d_ptr; break;
        case DT_RELRSZ: relrBytes = d->d_un.d_val; break;
#endif
        default: break;
        }
    }
    const char* name = info->dlpi_name ? info->dlpi_name : "";
    for (const auto& [at, bytes] : {std::pair{rela, relaBytes}, std::pair{relr, relrBytes}}) {
        if (!at || !bytes)
            continue;
        const std::uintptr_t start = placeOf(at, info->dlpi_addr);
        if (!inReadOnlyPart(*info, start, start + bytes))
            continue;
        walk.each(Table{name, reinterpret_cast<const void*>(start), bytes}, walk.context);
    }
    return 0;
}

} // namespace

void forEach(void (*each)(const Table&, void*), void* context)
{
    Walk walk{each, context};
    dl_iterate_phdr(visit, &walk);
}

std::size_t release()
{
    std::size_t given = 0;
    forEach(
        [](const Table& table, void* context) {
            // Whole pages only: the pages it shares with its neighbours stay.
            const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
            const auto start = reinterpret_cast<std::uintptr_t>(table.start);
            const std::uintptr_t first = (start + page - 1) & ~(page - 1);
            const std::uintptr_t last = (start + table.bytes) & ~(page - 1);
            if (last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0)
                *static_cast<std::size_t*>(context) += last - first;
        },
        &given);
    return given;
}

#else

void forEach(void (*)(const Table&, void*), void*) {}

std::size_t release()
{
    return 0;
}

#endif

} // namespace nv::platform::LoadTables
