// The person's own block list as the application sees it: from the engine's
// file while it can be read, else from the engine itself (version 36 and up),
// and the rule that turns whatever was typed or pasted into a bare domain.
#pragma once

#include "core/engine/CustomDomain.h"

#include <QString>

#include <optional>

namespace nv::Engine {

// The file to read: the data/ copy for a running engine above 35 (or one that
// has not reported), when it is a regular file; else the old place.
QString customListFile();
// Whether the list has to come from the engine rather than the file.
bool customListNeedsEngine();
// The list, from the file or from the last fetch; never fails.
QList<CustomDomain> customDomains();
// Asks the engine for the list and keeps it for customDomains(); blocks up to
// 8 seconds. Nothing when no usable list came back (the cache stays).
std::optional<QList<CustomDomain>> fetchCustomDomains();

// "HTTPS://www.Example.com:8443/path" gives "example.com"; nothing when what
// remains is not a domain with a top-level part of letters.
std::optional<QString> normalizeDomain(const QString& typed);

} // namespace nv::Engine
