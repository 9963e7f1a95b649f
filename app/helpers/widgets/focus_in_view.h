#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

/// Brings an item into view in every view that scrolls it: the page, a
/// dialog's body, a list, a table scrolled sideways, the left menu: for each
/// control the keys reach in its `window` (the root view's), and for a field
/// whose message a form shows.
///
/// The control with the focus stays in sight while it has it: moved within
/// its view by what changed around it (rows a "Load more" put above it, a
/// part that grew), it is brought back into view, if it was in view before
/// and its focus is no click's (followMoves).
///
/// Each Flickable that holds the item in its content, innermost first, is
/// scrolled just far enough that the item and `margin` around it lie in its
/// visible part (its top, for an item taller than the view that is out of it
/// altogether); an item already in view moves nothing. A view the
/// application positions itself (not `interactive`, such as a pager that
/// slides from page to page) is left where it is.
class FocusInView : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  /// The window whose keyboard focus is kept in view: whenever its focus
  /// moves to an item that a scrolling view holds out of its visible part (a
  /// field reached by Tab below the fold, a left-menu entry under the top bar,
  /// a board's card beyond the right edge, a cell's control beyond a table's
  /// side), the item comes into view with 16 around it (focusMoved). Set by
  /// the root view, once.
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged FINAL)

 public:
  [[nodiscard]] static FocusInView* instance();
  static FocusInView* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] QQuickWindow* window() const { return m_window; }
  void setWindow(QQuickWindow* window);

  /// Brings `item` into view; whether any view moved.
  Q_INVOKABLE bool reveal(QQuickItem* item, qreal margin = 16) const;
  /// Brings a part of `item` (in its coordinates) into view: the place of a
  /// row built only once it is in sight.
  Q_INVOKABLE bool revealArea(QQuickItem* item, const QRectF& area, qreal margin = 16) const;
  /// The focus moved to `item`: once it has settled (a click makes its focus
  /// quiet only after the window has moved it), brings it into view, unless
  /// it still has the focus in answer to a click (FocusReturn.quietItem),
  /// which lands where the user clicked.
  Q_INVOKABLE void focusMoved(QQuickItem* item, qreal margin = 16);
  /// Brings `item` into view now and again once the window has laid it out
  /// anew: a field whose message has just come grows only then.
  Q_INVOKABLE void revealLaidOut(QQuickItem* item, qreal margin = 16);

 signals:
  void windowChanged();

 private:
  explicit FocusInView(QObject* parent = nullptr);

  /// Follows the focused item's moves within its view: its place and the
  /// places of what holds it (not a view's scrolling), and its showing again.
  void followMoves(QQuickItem* item);
  /// The focused item moved or showed again: brought back into view when it
  /// was in view where it stood before (checked once the change settled).
  void moved();

  QPointer<QQuickWindow> m_window;
  QMetaObject::Connection m_focusFollow;
  /// The focused item followed, the connections that follow it, its
  /// innermost scrolling view and its box in that view's content when last
  /// shown (none: not known).
  QPointer<QQuickItem> m_followed;
  QList<QMetaObject::Connection> m_following;
  QPointer<QQuickItem> m_followedView;
  QRectF m_followedBox;
  bool m_movePending = false;
};
