#pragma once

namespace qb::accessibleinterfaces {

// Has assistive tools told of the interface's controls and regions through ControlAccessible and the
// region interface, and of the picking window's alert. Once, before any QML item is made, or items
// made earlier keep Qt Quick's own; later calls do nothing.
void install();

} // namespace qb::accessibleinterfaces
