// Packs the main text catalog at build time, so a start reads it without
// parsing its JSON: norvale-catalog-pack SOURCE OUT.
#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/l10n/L10nTables.h"

#include <QString>

#include <cstdio>

// Exits with 2 for a wrong argument count, 1 when reading, packing or writing fails, and 0 once
// OUT is written. OUT is written last, so a bad source never reaches it.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: norvale-catalog-pack SOURCE OUT\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const auto bytes = nv::FileRead::capped(source, nv::L10nTables::kMaxFileBytes);
    if (!bytes) {
        std::fprintf(stderr, "norvale-catalog-pack: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray packed = nv::L10nTables::packCatalog(*bytes);
    // An empty result is the sign of failure here; unchecked, an empty pack would be written and
    // the build step would still succeed.
    if (packed.isEmpty()) {
        std::fprintf(stderr, "norvale-catalog-pack: %s is not a text catalog the application can read\n", argv[1]);
        return 1;
    }
    // The test runs opposite to the read's: a value here is the reason the write failed, and none
    // means success.
    if (const auto why = nv::FileWrite::atomically(out, packed)) {
        std::fprintf(stderr, "norvale-catalog-pack: cannot write %s: %s\n", argv[2], qPrintable(*why));
        return 1;
    }
    return 0;
}
