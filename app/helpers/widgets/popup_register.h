#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "focus_return.h"

/// Everything that is open over a page, in the order it opened: dialogs,
/// confirmations, the date and time pickers, drop-down lists, menus, the
/// "Go to" field, the settings panel and the drawer. It finds them itself in
/// the window's overlay, where the toolkit puts every pop-up's item while it
/// is shown (tooltips, which show by themselves, stay out): nothing is
/// declared by hand, so a new pop-up is in it the first time it opens. Each
/// enters it as it opens (with the control that opened it) and leaves it once
/// it has closed or is gone. What a press, a key, Back or a new page does
/// reads it:
/// - a press repeated by a hand is dropped whenever a pop-up opened or began
///   to close since the first (PressGuard), and any other press goes through
///   a pop-up that is closing (passOverClosing);
/// - the focus goes back to a pop-up's opener when it closes (FocusReturn);
/// - Back closes the pop-up opened last, whatever its kind, before it closes
///   a page;
/// - a page opens over no pop-up: the navigator has every one closed first
///   (closeAll).
class PopupRegister : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// How many pop-ups are open (closing ones included, until they are gone).
  Q_PROPERTY(int count READ count NOTIFY changed)
  /// The window's overlay (Overlay.overlay), whose pop-ups it follows.
  Q_PROPERTY(QQuickItem* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)

 public:
  [[nodiscard]] static PopupRegister* instance();
  static PopupRegister* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] QQuickItem* overlay() const { return m_overlay; }
  void setOverlay(QQuickItem* overlay);

  /// Closes the pop-up opened last that is not already closing: true when
  /// there was one.
  Q_INVOKABLE bool closeTop();
  /// Closes every open pop-up, the last opened first (a page opens).
  void closeAll();
  /// A press comes: the pop-ups that are closing (their closing transition,
  /// a fade or a slide, still shown) take it no more, nor hold what lies
  /// under them. A modal one would take every press around it until it is
  /// gone, and its own controls what lands on it, so a click on the page a
  /// moment after Escape or a dialog's Close did nothing; it goes to the
  /// page.
  void passOverClosing();

  [[nodiscard]] int count() const { return static_cast<int>(m_open.size()); }
  /// Whether this pop-up is open.
  [[nodiscard]] bool isOpen(const QObject* popup) const;
  /// Whether this pop-up has begun to close (and is not open again).
  [[nodiscard]] bool isClosing(const QObject* popup) const;
  /// The pop-up opened last; none when none is open.
  [[nodiscard]] QObject* top() const;
  /// The item in the overlay of the pop-up opened last; none when none is open.
  [[nodiscard]] QQuickItem* topItem() const;
  /// The item in the overlay of the pop-up `item` lies in; none when it lies
  /// in no pop-up.
  [[nodiscard]] QQuickItem* popupItemAround(const QQuickItem* item) const;

  /// Forgets every pop-up (tests).
  void resetForTesting();

 signals:
  /// A pop-up opened, began to close, or closed.
  void changed();
  /// A pop-up opened or began to close: what a press or a key does (its
  /// closing transition ending a moment later is nobody's press).
  void shownOrHidden();
  void overlayChanged();

 private slots:
  /// A pop-up begins to close (aboutToHide).
  void popupClosing();
  /// A pop-up begins to open (aboutToShow): again before it was gone.
  void popupShowing();

 private:
  explicit PopupRegister(QObject* parent = nullptr);

  struct Entry {
    QPointer<QObject> popup;
    /// The pop-up as entered: it still names the entry while it is destroyed.
    const QObject* key = nullptr;
    /// Its item in the overlay.
    QPointer<QQuickItem> item;
    /// The control that opened it (none when none did), and where it stood,
    /// to find what took its place when it is gone.
    FocusPlace opener;
    /// It has begun to close.
    bool closing = false;
    /// It lets the presses through while it closes (passOverClosing), and
    /// what it was before (the pop-ups' own `enabled` and `modal` are never
    /// bound: these two are set back once it is gone).
    bool passedOver = false;
    bool wasEnabled = false;
    bool wasModal = false;
  };
  /// Enters the pop-ups the overlay shows and not yet entered, and lets go
  /// of those it no longer shows.
  void followOverlay();
  void opened(QObject* popup, QQuickItem* item);
  void closed(const Entry& entry);
  /// Makes a pop-up modal again once it no longer lets presses through.
  static void blockAgain(Entry& entry);
  void popupDestroyed(QObject* popup);

  QPointer<QQuickItem> m_overlay;
  QList<Entry> m_open;
  /// An item of no size: the shape of a closing pop-up's box, which a press
  /// passes over (passOverClosing).
  QPointer<QQuickItem> m_noRoom;
};
