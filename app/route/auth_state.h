#pragma once

/// The in-memory sign-in flag that the route guard reads. Start-up restores it
/// from the stored "logged_in"; the session service keeps it in step with the
/// stored tokens.
namespace AuthState {
[[nodiscard]] bool loggedIn();
void setLoggedIn(bool value);
}  // namespace AuthState
