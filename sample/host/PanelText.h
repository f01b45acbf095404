#pragma once

#include <string>

class VEKDialog;

/// A window as text: its title, then what it shows, one row of widgets a line. Hidden widgets are left out.
std::string DescribePanel(VEKDialog& panel);
