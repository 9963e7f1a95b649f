#pragma once

#include <QAccessible>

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

/// Where a reader's text questions land in a masked text of `length` bullets,
/// by character, word, sentence, line or paragraph, at, before and after an
/// offset (-1: the end). The bullets hold no break but between characters: by
/// any other unit the text is one piece, with none before or after it.
namespace MaskedText {

/// A piece of the text, [start, end); {-1, -1} for none.
struct Span {
  int start = -1;
  int end = -1;
  friend bool operator==(const Span&, const Span&) = default;
};

[[nodiscard]] Span at(int length, int offset, QAccessible::TextBoundaryType boundary);
[[nodiscard]] Span before(int length, int offset, QAccessible::TextBoundaryType boundary);
[[nodiscard]] Span after(int length, int offset, QAccessible::TextBoundaryType boundary);

}  // namespace MaskedText
