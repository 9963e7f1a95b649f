/*
 * Holds one process-wide sign-in flag, false until setLoggedIn changes it.
 */
#include "auth_state.h"

namespace {
bool s_loggedIn = false;
}

namespace AuthState {
bool loggedIn() { return s_loggedIn; }
void setLoggedIn(bool value) { s_loggedIn = value; }
}  // namespace AuthState
