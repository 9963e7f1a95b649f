#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariant>

/// Where a control stood: enough to find it again, or what took its place,
/// once it is gone (its row rebuilt by a reload, or deleted). Read from the
/// marks its page, its list and its row carry (FocusPlaceAttached).
struct FocusPlace {
  QPointer<QQuickItem> item;
  /// What it does to its row's record ("delete"), and that record.
  QString action;
  QVariant record;
  /// The list whose row held it (a ListView or GridView, or the RowsInSight
  /// of a DataTable or a grid of cards), and that row.
  QPointer<QQuickItem> view;
  int row = -1;
  /// The page it was on; `paged` stays when that page is gone.
  QPointer<QQuickItem> page;
  bool paged = false;
  /// It was clicked (what it opened was opened by a click): the focus it
  /// gets back shows no ring.
  bool clicked = false;
  /// The items that held it, its parent first, up to its page: where it
  /// stood once it is gone with some of them (a failure and its Retry).
  QList<QPointer<QQuickItem>> holders;
};

/// Where the keyboard focus goes, so that it is always on something a user
/// sees, can name, and did not lose:
/// - when a pop-up closes (PopupRegister), back to the control that opened
///   it: the one clicked (a click gives a kit button no focus, yet it is the
///   opener) or the one the keys were on. When that control is gone, to what
///   took its place: the same record's control after a reload, the row that
///   took a deleted row's place, the list's next control, and last the page's
///   first control;
/// - when the control with the focus goes while the page stays (its row
///   rebuilt or deleted), to what took its place in the same way;
/// - when the control with the focus is hidden while it keeps it (a wizard's
///   step, a pager's page or a tab's panel that gives way to the next, a
///   button that hides once it has done its work), to a control in sight: the
///   next one within the nearest part still shown (the step shown in its
///   place), or that part's first; none while that part shows no control (a
///   list read again behind a spinner: its control comes back with it). A
///   control hidden for a moment gets the focus back when it shows again,
///   unless a key or a press came meanwhile;
/// - when the control with the focus goes with the part that held it (a
///   failure's Retry, the failure giving way to the list it read again), to
///   the first control where it stood, once its page has read its list: the
///   list's first control, or the Retry of a failure made anew;
/// - when a page opens, by any road, to its heading, with its ring (a page
///   without one, a sign-in page, puts the focus in itself, or else its
///   first control takes it).
/// Focus set in answer to a click is quiet: its ring stays hidden until a key
/// is pressed (FocusRing). A tooltip shows for the focus only when the keys
/// moved it there (keyFocusItem), never for focus set by code. The page never
/// scrolls for the focus given back: it lands where the user was.
class FocusReturn : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The root view's page stack (a StackView), whose items are the pages.
  Q_PROPERTY(QQuickItem* pageStack READ pageStack WRITE setPageStack NOTIFY pageStackChanged)
  /// The page shown (the stack's current item): set, its heading takes the focus.
  Q_PROPERTY(QQuickItem* page READ currentPage WRITE setPage NOTIFY pageChanged)
  /// The item given the focus in answer to a click: it shows no focus ring
  /// until a key is pressed. None otherwise.
  Q_PROPERTY(QQuickItem* quietItem READ quietItem NOTIFY quietItemChanged)
  /// The item the user moved the focus to with Tab or Shift+Tab while it
  /// still has it; none when the focus was set otherwise.
  Q_PROPERTY(QQuickItem* keyFocusItem READ keyFocusItem NOTIFY keyFocusItemChanged)

 public:
  [[nodiscard]] static FocusReturn* instance();
  static FocusReturn* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] QQuickItem* pageStack() const { return m_pageStack; }
  void setPageStack(QQuickItem* stack);
  void setPage(QQuickItem* page);
  [[nodiscard]] QQuickItem* quietItem() const { return m_quietItem; }
  [[nodiscard]] QQuickItem* keyFocusItem() const { return m_keyFocusItem; }

  /// The control that opens a pop-up now, in the window of `inWindow`: the
  /// control just clicked when the last input was a click, otherwise the
  /// control (or the page's heading) with the focus; none when it is no
  /// control (the page itself).
  Q_INVOKABLE QQuickItem* opener(QQuickItem* inWindow) const;
  /// Gives the focus back to `opener`, or to what took its place (see the
  /// class), unless a pop-up holds the focus.
  Q_INVOKABLE void restore(QQuickItem* opener);
  /// The same for a place taken earlier (PopupRegister keeps its openers').
  void restore(const FocusPlace& place);
  /// A page was shown: its heading takes the focus, with its ring; a page
  /// without one puts the focus in itself, or its first control takes it.
  /// Not while a pop-up is open.
  void pageShown();
  /// Gives the focus to the first control inside `within` (a panel or the
  /// drawer that has just opened); false when it holds none.
  Q_INVOKABLE bool focusFirstIn(QQuickItem* within);
  /// A dialog shows (`content`, its pop-up's item or a menu's, has just
  /// become visible, before it is drawn): it is laid out at once, every view
  /// in it that scrolls up and down goes to its top, and the keys go to
  /// `initial` when it is given and shown, else to its first field (a text
  /// that takes typing, a drop-down, a date or time field), else to its first
  /// control other than `last` (a title row's close glyph), what it shows
  /// (the pop-up's content) before its header and footer, else to `last`:
  /// with its ring, whether a click or a key opened it, and afresh at every
  /// opening, never to the control that had the focus when it last closed.
  /// Typed at once, the keys land there.
  Q_INVOKABLE void dialogShown(QQuickItem* content, QQuickItem* initial, QQuickItem* last = nullptr);
  /// Whether a focus ring is to stay hidden: it lies on the quiet item.
  Q_INVOKABLE bool hidesRing(QQuickItem* ring, QQuickItem* quiet) const;

  /// Where an item stands now.
  [[nodiscard]] static FocusPlace placeOf(QQuickItem* item);
  /// The last input was a click, not a key.
  [[nodiscard]] bool pointerLast() const { return m_pointerLast; }
  /// A pop-up opened (PopupRegister): the focus it gives back on closing is
  /// the register's to find, not the page's.
  void popupOpened();
  /// The first control of the page shown that the keyboard reaches; none
  /// when the page has none.
  [[nodiscard]] QQuickItem* firstControl() const;
  /// The page shown.
  [[nodiscard]] QQuickItem* currentPage() const;

 signals:
  void pageStackChanged();
  void pageChanged();
  void quietItemChanged();
  void keyFocusItemChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FocusReturn(QObject* parent = nullptr);

  /// The first control where a control gone with what held it stood: under
  /// the nearest of its holders still there, or after it within the next
  /// one up (its page's first control after a failure that gave way to the
  /// list it read, or the failure's Retry made anew); none while none is
  /// laid out.
  [[nodiscard]] static QQuickItem* controlWhereItStood(const FocusPlace& place);
  /// What stands at a place now: the item itself, the control of the same
  /// action on the same record on its page, the row that took its row's
  /// place, the list's next control; none when the place's page is no longer
  /// shown or nothing fits.
  [[nodiscard]] QQuickItem* successor(const FocusPlace& place) const;
  /// How an item given the focus shows it: quietly (no ring) when the last
  /// input was a click, quietly whatever it was, or with its ring.
  enum class Ring { AsInput, Quiet, Shown };
  /// Gives an item the focus.
  void give(QQuickItem* item, Ring ring = Ring::AsInput);
  void watchWindow(QQuickWindow* window);
  void focusChanged();
  /// The control that had the focus went: the focus follows to its
  /// successor, once the list has laid out the rows that replace it (a few
  /// frames), and once the page has read its list again when it is reading
  /// it (however long that takes: it is waited for, not asked after).
  /// `standIn` holds the focus meanwhile; any other control taking it, or a
  /// newer turn of the focus (`turn`), ends the wait.
  void followLostFocus(const FocusPlace& lost, int attempt, QPointer<QQuickItem> standIn, quint64 turn);
  void setQuietItem(QQuickItem* item);
  void setKeyFocusItem(QQuickItem* item);
  /// The item with the focus has been hidden (it keeps the focus: keys still
  /// reach it, unseen): once the change has settled, it hands the focus on.
  void focusedHidden();
  void handOverHidden(const QPointer<QQuickItem>& hidden);
  /// Where a hidden item's focus goes: the next control within the nearest
  /// part around it still shown, or that part's first; the page's heading or
  /// first control; none when it is not its to move (its pop-up or its page
  /// is going, or it waits for its page's list).
  [[nodiscard]] QQuickItem* inSightInstead(QQuickItem* hidden, QQuickItem* scope) const;
  /// Forgets the hidden control the focus was handed from (a key, a press
  /// or the focus moving on: it is no longer to come back there).
  void forgetStandIn();

  QPointer<QQuickItem> m_pageStack;
  QPointer<QQuickItem> m_page;
  QPointer<QQuickWindow> m_window;
  /// The last input was a click (not a key), and the control it landed on.
  bool m_pointerLast = false;
  QPointer<QQuickItem> m_pressedControl;
  /// The control of a page (not of a pop-up) that had the focus last; none
  /// while a pop-up is open (the register keeps its opener).
  FocusPlace m_lastFocus;
  /// Moves on whenever a control of a page takes the focus, a pop-up opens
  /// or gives it back: what an older turn waited for no longer holds.
  quint64 m_turn = 0;
  /// The item of the last focus change and whether Tab or Shift+Tab made it.
  QPointer<QQuickItem> m_focusInItem;
  bool m_focusInByKeys = false;
  QPointer<QQuickItem> m_quietItem;
  QPointer<QQuickItem> m_keyFocusItem;
  /// The item with the focus, watched for being hidden while it keeps it.
  QPointer<QQuickItem> m_watched;
  QMetaObject::Connection m_watching;
  /// The hidden control the focus was handed from, and the one standing in
  /// for it, while neither a key nor a press has come since.
  QPointer<QQuickItem> m_handedFrom;
  QPointer<QQuickItem> m_standIn;
  QMetaObject::Connection m_givingBack;
};
