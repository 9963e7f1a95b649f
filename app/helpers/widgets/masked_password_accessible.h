#pragma once

#include <QAccessible>
#include <QString>

#include <memory>

class QObject;

/// What accessibility clients (screen readers, and any other program on the
/// accessibility bus) get of a text field. Qt Quick answers a reader's
/// question for the word, sentence or line at an offset with a loop that never
/// ends on a text that does not start with a word ("[3,128,128]", a password's
/// bullets: the window hangs), and it hands a password field's typed text out
/// through its text interface and its text change events. Once installed,
/// every text input gets an accessible object of ours: the view's name,
/// description and role, its place in the tree with what it holds (a show/hide
/// button), its text (for a password field the bullets drawn on screen, never
/// the typed text), and every text question answered at once; and the change
/// events of a password field go out with bullets in place of the text
/// (ReaderAccessible's event handler asks maskedEvent for them).
namespace MaskedPasswords {

/// Installs the accessible objects (once; later calls do nothing). Call
/// before the first window is shown; ReaderAccessible::install() calls it.
void install();

/// The event as it goes out when it tells a password field's text: a copy
/// with bullets for the text; none for any other event.
[[nodiscard]] std::unique_ptr<QAccessibleEvent> maskedEvent(QAccessibleEvent* event);

/// Whether the object is a text input in password mode, whose text readers
/// get as bullets.
[[nodiscard]] bool masks(const QObject* object);

}  // namespace MaskedPasswords

/// Where a reader's text questions land in a one-line text, by character,
/// word, sentence, line or paragraph, at, before and after an offset (-1: the
/// end): the unit holding the offset (a word, or the blanks and signs between
/// two words), the one ending where it starts, or the one starting where it
/// ends. A text without words (bullets) is one piece by any unit but the
/// character.
namespace TextUnits {

/// A piece of the text, [start, end); {-1, -1} for none.
struct Span {
  int start = -1;
  int end = -1;
  friend bool operator==(const Span&, const Span&) = default;
};

[[nodiscard]] Span at(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
[[nodiscard]] Span before(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
[[nodiscard]] Span after(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

}  // namespace TextUnits
