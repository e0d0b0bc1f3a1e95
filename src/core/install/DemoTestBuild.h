// The active demonstration or test-edition state, if any. While one is set,
// account desks send nothing to the engine. Nothing in an ordinary run sets it.
#pragma once

#include <QString>

#include <optional>

namespace nv::DemoTestBuild {

std::optional<QString> state();
void setState(std::optional<QString> state);

// The test edition: a build of the "test" channel, or a demonstration of one.
bool testEdition();
// The application's shown name: "Norvale", or "Norvale Test" in the test edition.
QString shownName();

} // namespace nv::DemoTestBuild
