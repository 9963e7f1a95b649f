#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQmlEngine>
#include <QString>

#include <functional>

class QAccessibleEvent;

/// What a screen reader is told of every item beyond what Qt Quick 6.4 tells
/// it. Qt's own accessible object of each item stays and answers everything
/// else; ours stands in front of it and adds:
/// - an item turned off (its own `enabled`, or an item around it) is
///   disabled and takes no focus, as it is drawn and as it acts, and a reader
///   hears the change when it is turned on or off;
/// - a pop-up that blocks the page (a modal dialog, the settings panel) is
///   modal;
/// - a read-only text is not editable;
/// - an item scrolled or clipped out of sight by an item around it that clips
///   is off screen (a long list's options beyond its edge are not showing);
/// - a drop-down or menu button says whether its list is open (ReaderState);
/// - a name is given whole, however long (the text a label draws, a row's
///   every part), and a U+0000 in it reads as the box drawn for it (the bus
///   would cut the name there);
/// - a text drawn from markup of its own (rich or styled text) is named by
///   the words it draws, never by its markup;
/// - an alert (a snack bar, a banner, a form's error line) is announced when
///   it shows and again when its words change while it shows, once each
///   time: Qt's own "shown" of an alert goes out once the event loop has
///   turned, with the words it holds then.
/// Password fields keep the accessible object of their own
/// (masked_password_accessible.h), whose events pass here too.
namespace ReaderAccessible {

/// Installs the accessible objects and the event handler (once; later calls
/// do nothing). Call before the first window is shown. The handler stays
/// installed from then on, in front of the one installed before it (another
/// layer's), to which every event goes on; without one, events go to the
/// platform's bridge, and an event raised while the bridge handles one comes
/// through the handler too (a password field's text masked).
void install();

/// A name as a reader gets it: whole, a U+0000 read as U+FFFD.
[[nodiscard]] QString spoken(const QString& name);

/// What Qt tells of an item on its way to the platform's bridge (the event
/// handler install() puts in place; tellings of our own go through it too).
/// Qt 6.4 tells nothing while no reader is active (offscreen, in tests):
/// tests hand it what Qt would tell.
void handle(QAccessibleEvent* event);

/// Where the events that go out to the platform's bridge are also handed
/// (tests read what a reader would hear); none by default.
void setEventWatch(std::function<void(QAccessibleEvent*)> watch);

/// Where the events go in place of the platform's bridge, when no handler was
/// installed before ours (tests stand one in: offscreen, Qt has no bridge);
/// none: the platform's.
void setBridge(std::function<void(QAccessibleEvent*)> bridge);

/// Tells a reader of an alert (an item with the AlertMessage role) once the
/// event loop has turned, as its showing is told: for a message shown again
/// in the same words, which changes no name and shows nothing new.
void announce(QObject* alert);

}  // namespace ReaderAccessible

/// States of a control that Qt Quick's Accessible cannot say (QML attached
/// type `ReaderState`): a drop-down or a menu button whose list opens says
/// whether it is open.
///   SearchableDropDown's box: `ReaderState.expanded: list.opened`
class ReaderState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_ATTACHED(ReaderState)
  QML_UNCREATABLE("ReaderState is an attached property")

  /// Whether the list the control opens is open; a control that says it is
  /// expandable.
  Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

 public:
  explicit ReaderState(QObject* parent = nullptr);

  [[nodiscard]] bool expanded() const { return m_expanded; }
  void setExpanded(bool expanded);
  /// Whether the control opens something (its `expanded` was given, or it
  /// follows a pop-up).
  [[nodiscard]] bool expands() const { return m_expands; }

  static ReaderState* qmlAttachedProperties(QObject* object);

  /// The item's attached object, if it has one.
  [[nodiscard]] static ReaderState* of(const QObject* item);

  /// Follows a pop-up: expanded while it is shown (the toolkit's drop-down's
  /// list).
  void follow(QObject* popup);

  /// Follows a list that keeps the keyboard itself (its rows move under the
  /// arrow keys): a reader is told of the row under its highlight as it moves,
  /// and when the list takes the focus.
  void followList(QQuickItem* view);

 signals:
  void expandedChanged();

 private slots:
  void popupShownChanged();
  void listCurrentChanged();

 private:
  bool m_expanded = false;
  bool m_expands = false;
  QPointer<QObject> m_popup;
  QPointer<QQuickItem> m_list;
};
