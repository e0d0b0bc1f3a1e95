// Links that leave the application.
#pragma once

#include <QString>
#include <QUrl>

namespace nv::NVLinks {

// The maker's support mailbox (a build setting).
QString supportAddress();

// A mail link to the support address with the subject fully escaped: only
// ASCII letters, digits and "-._~" stay as they are.
QUrl mail(const QString& subject);
QUrl mail(const QString& address, const QString& subject);
// The same with a body, escaped the same way (line breaks included).
QUrl mail(const QString& address, const QString& subject, const QString& body);

} // namespace nv::NVLinks
