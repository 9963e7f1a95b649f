#pragma once

class QObject;

/// What accessibility clients (screen readers, and any other program on the
/// accessibility bus) get of a password field: its name, description and
/// role as the view gives them, and its text as the bullets drawn on screen,
/// never the typed text. Qt hands the typed text out through a text field's
/// text interface and its text change events; once installed, every text
/// input in password echo mode gets an accessible object of ours whose text
/// interface and value give bullets, and the change events of such a field go
/// out with bullets in place of the text.
namespace MaskedPasswords {

/// Installs the accessible objects and the event filter (once; later calls do
/// nothing). Call before the first window is shown.
void install();

/// Whether the object is a text input whose accessible object is ours.
[[nodiscard]] bool masks(const QObject* object);

}  // namespace MaskedPasswords
