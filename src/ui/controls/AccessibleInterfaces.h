#pragma once

namespace qb::accessibleinterfaces {

// Has assistive tools told of the interface's controls and regions through ControlAccessible and the
// region interface. Before any QML item is made, or items made earlier keep Qt Quick's own.
void install();

} // namespace qb::accessibleinterfaces
