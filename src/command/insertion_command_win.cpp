#include "command/insertion_command_win.h"

void HOSTCALL InsertionCommand() {
  // Registered from the first start on so that the menu item exists; reading
  // the clipboard and opening the decision window hang off this handler.
}
