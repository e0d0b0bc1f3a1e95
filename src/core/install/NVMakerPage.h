// The maker's public web pages (terms, privacy, how it works), by path on
// the maker's web host, a build setting.
#pragma once

#include <QString>
#include <QUrl>

namespace nv::NVMakerPage {

QString host();
// The page at `path` (which starts with "/"), optionally with a fragment.
QUrl url(const QString& path);

} // namespace nv::NVMakerPage
