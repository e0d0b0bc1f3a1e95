// The demonstration of the test edition, if one runs (`norvale --demo
// <case>`): while a case is set the application is the test edition, named
// "Norvale Test", and the account desks send nothing to the engine. Nothing
// in an ordinary run sets it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::DemoTestBuild {

// agreement, renewal and declined show the tester screens (nothing accepted;
// an older version accepted; the agreement declined); accepted shows the
// working window of a tester; tour the same with sample data throughout.
enum class Case { agreement, renewal, declined, accepted, tour };

std::optional<Case> state();
void setState(std::optional<Case> state);

QString name(Case c);
std::optional<Case> caseFrom(const QString& name);
QStringList caseNames();

// The test edition: a build of the "test" channel, or a demonstration of one.
bool testEdition();
bool testEdition(const QString& channel);
// The application's shown name: "Norvale", or "Norvale Test" in the test edition.
QString shownName();

} // namespace nv::DemoTestBuild
