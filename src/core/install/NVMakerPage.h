// The maker's public web pages (terms, privacy, how it works), by path on
// the maker's web host, a build setting.
#pragma once

#include <QString>
#include <QUrl>

namespace nv::NVMakerPage {

QString host();
// The page at `path` (which starts with "/"), optionally with a fragment.
QUrl url(const QString& path);
// The account's page on the maker's site, or a part of it ("/wallet").
QUrl accountPage(const QString& below = {});

} // namespace nv::NVMakerPage
