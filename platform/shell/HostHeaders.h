#pragma once

/// Creates the headers that the application brings itself: the selection filters, and the display commands that act
/// on the contextual selection. Private to the shell.
void CreateHostHeaders();
