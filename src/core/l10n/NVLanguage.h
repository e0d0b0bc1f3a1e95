// The default interface language: the stored pick when it is a ready
// language, else the first preferred system language whose base code is
// ready, else English. Beta languages are never the answer.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nv::NVLanguage {

QString current();

// The user's preferred languages, most preferred first, read at each call.
QStringList preferred();
// Tests give their own list; an empty function returns to the system's.
void setPreferredSource(std::function<QStringList()> source);

// The stored pick under "nv.language", or "auto" when there is none.
QString storedPick();

} // namespace nv::NVLanguage
