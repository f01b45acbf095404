#pragma once

#include <foundation/VEKString.h>

class VEKFrmEditor;
class VEKFrmWindow;

/// Opens a new part, active in an editor of its own, in a window that becomes the current one. It needs a layout.
VEKFrmWindow* OpenPartWindow(const VEKUnicodeString& name = "Part1");
/// Opens one more window on what an editor edits.
VEKFrmWindow* OpenWindowOn(VEKFrmEditor& editor);
