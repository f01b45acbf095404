#pragma once

#include <string>

/// Enters the workbench of that component name: its toolbars take the place of those on the main window.
/// Answers false, and changes nothing, when no library defines it or there is no main window.
bool ShowWorkbench(const char* name);

/// The toolbars on the main window, one a line. A check button reads "[x] Title", an insensitive one "(Title)".
std::string DescribeToolbars();
