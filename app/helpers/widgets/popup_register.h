#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "focus_return.h"

/// Everything that is open over a page, in the order it opened: dialogs,
/// confirmations, the date and time pickers, drop-down lists, menus, the
/// "Go to" field, the settings panel and the drawer. Each enters it as it
/// opens and leaves it once it has closed (FocusReturner, declared in every
/// kind of pop-up). What a press, a key or Back does reads it:
/// - the second click of a double click is dropped whenever a pop-up opened
///   or closed since the first (SecondClickGuard);
/// - the focus goes back to a pop-up's opener when it closes (FocusReturn);
/// - Back closes the pop-up opened last, whatever its kind, before it closes
///   a page.
class PopupRegister : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// How many pop-ups are open.
  Q_PROPERTY(int count READ count NOTIFY changed)

 public:
  [[nodiscard]] static PopupRegister* instance();
  static PopupRegister* create(QQmlEngine*, QJSEngine*);

  /// Enters a pop-up that is opening; the control that opened it gets the
  /// focus back when it closes. Entering one already open changes nothing.
  Q_INVOKABLE void opened(QObject* popup, QQuickItem* opener);
  /// Removes a pop-up that has closed (or is gone), and gives the focus back
  /// to its opener (FocusReturn::restore).
  Q_INVOKABLE void closed(QObject* popup);
  /// Closes the pop-up opened last: true when one was open.
  Q_INVOKABLE bool closeTop();

  [[nodiscard]] int count() const { return static_cast<int>(m_open.size()); }
  /// Whether this pop-up is open.
  [[nodiscard]] bool isOpen(const QObject* popup) const;
  /// The pop-up opened last; none when none is open.
  [[nodiscard]] QObject* top() const;

  /// Forgets every pop-up (tests).
  void resetForTesting();

 signals:
  /// A pop-up opened or closed.
  void changed();

 private:
  explicit PopupRegister(QObject* parent = nullptr);

  struct Entry {
    QPointer<QObject> popup;
    /// The pop-up as entered: it still names the entry while it is destroyed.
    const QObject* key = nullptr;
    /// The control that opened it (none when none did), and where it stood,
    /// to find what took its place when it is gone.
    FocusPlace opener;
  };
  /// Drops the entries of pop-ups destroyed while open.
  void prune();
  void popupDestroyed(QObject* popup);

  QList<Entry> m_open;
};
