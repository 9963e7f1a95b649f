#pragma once

#include <QList>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <Qt>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;
class RootView;

/// The real root view in an offscreen window, with every warning Qt prints
/// about the views collected while a harness is alive: those that name a QML
/// file, those of Qt's QML and Quick categories and of the default category
/// that name none, and those of the application's own categories (app.*). A
/// short list of Qt's messages that only say the machine was slow passes (see
/// kSchedulingNoise). A warning still collected when the last harness closes
/// fails the running test. Tests open routes through NavigationService and
/// find items by objectName.
class ViewHarness {
 public:
  ViewHarness();
  ~ViewHarness();

  /// Registers the application's QML types, as the first harness does: a
  /// controller can then be made by its type name (ControllerRegistry::put)
  /// without a window.
  static void registerTypes();

  /// Builds the root view (as start-up step 5 does) into a window of this size.
  bool start(int width = 1280, int height = 800);
  [[nodiscard]] QQuickWindow* window() const { return m_window.get(); }
  /// Gives the window and the root view another size, and waits for it to be
  /// laid out (waitForFrame).
  void resize(int width, int height);
  [[nodiscard]] QQuickItem* root() const;
  /// The page shown on top of the stack.
  [[nodiscard]] QQuickItem* currentPage() const;
  /// The first item with this objectName anywhere in the window: the frames,
  /// the pages and the pop-ups (which live in the window's overlay).
  [[nodiscard]] QQuickItem* find(const QString& objectName) const;
  /// The same, inside the page shown on top only.
  [[nodiscard]] QQuickItem* findInPage(const QString& objectName) const;
  /// The first item at or under `item`, depth first, that `matches`.
  [[nodiscard]] static QQuickItem* firstItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& matches);
  /// Whether an item is there to be seen: visible and of some width.
  [[nodiscard]] static bool shown(const QQuickItem* item);
  /// Whether an item is shown whole: shown, and its box lies inside the window
  /// and inside every item above it that clips (a table scrolled sideways, a
  /// list, a dialog's scrolling body), so nothing of it is cut away.
  [[nodiscard]] static bool inSight(const QQuickItem* item);
  /// Scrolls every scrolling view that holds an item (a table scrolled
  /// sideways inside a page, the page, a dialog's body), innermost first, as
  /// far as a user's scrolling would take it to bring the item into sight,
  /// then waits for the window to be drawn; whether the item is in sight.
  bool scrollIntoSight(QQuickItem* item);
  /// The text an item shows (a MyText, a field, a label); empty for none.
  [[nodiscard]] static QString textOf(const QQuickItem* item);

  /// Clicks the middle of a shown item once it is enabled (or after 5 s of
  /// waiting for it) and laid out; false (and no click) when it is not shown.
  bool click(QQuickItem* item);
  bool click(const QString& objectName) { return click(find(objectName)); }
  /// Scrolls an item into sight first, then clicks it.
  bool clickInSight(const QString& objectName) { return scrollIntoSight(find(objectName)) && click(find(objectName)); }
  /// Types the text into the item that has the focus.
  void typeText(const QString& text);
  /// Clicks a field, checks that it took the focus, and types into it.
  bool typeInto(const QString& objectName, const QString& text);
  /// Presses a key (with modifiers) in the window.
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  /// Sends one key event (a press or a release of Return, Enter or Space) to
  /// the window at a time of the events' clock of the test's own (QTest
  /// stamps its keys by a clock a test cannot set), flagged as the key's
  /// repeat or not, and handles what it queued.
  void sendKey(QEvent::Type type, Qt::Key key, ulong at, bool autoRepeat = false);

  /// Presses Tab until the keyboard focus is on the item of this objectName
  /// (or inside it); false when it is not reached within `maxPresses`. Every
  /// item the focus passes that shows no focus (no focus ring, no caret, no
  /// focus look of its own) is added to `unmarked`.
  bool tabTo(const QString& objectName, int maxPresses = 80, QStringList* unmarked = nullptr);
  /// Whether an item with the keyboard focus shows it: a kit focus ring shown
  /// in it or beside it, a kit field's focused outline, or a text field's
  /// caret (a toolkit control's own focus look is too faint to count).
  [[nodiscard]] static bool showsFocus(const QQuickItem* item);

  /// Pop-ups (dialogs, menus) of this objectName, open or not.
  [[nodiscard]] QList<QObject*> popups(const QString& objectName) const;
  /// The messages shown in such pop-ups: their error lines and their fields'
  /// messages (items named "…Error" or "…ErrorLine"), each as "name: text".
  [[nodiscard]] QStringList popupComplaints(const QString& objectName) const;
  /// Whether such a pop-up is open, its opening transition done.
  [[nodiscard]] bool popupOpen(const QString& objectName) const;
  /// Whether every such pop-up is closed, its closing transition done: until
  /// then it is still drawn, and still in the register of what is open.
  [[nodiscard]] bool popupGone(const QString& objectName) const;
  /// Waits for such a pop-up to open; false when it did not within the time.
  bool waitForPopup(const QString& objectName, int timeoutMs = 3000) const;
  /// Waits for every such pop-up to be gone (popupGone); false when one is
  /// still there after the time. A dialog that closes once its save is
  /// answered and its list reloaded waits on the gateway, the reload and its
  /// closing transition: on a busy CI machine that takes longer than QTRY's
  /// five seconds, hence the longer default.
  bool waitForPopupGone(const QString& objectName, int timeoutMs = 20000) const;
  /// Processes events for a moment so bindings and deferred deletes settle.
  static void settle(int milliseconds = 30);

  /// Texts that do not fit, in everything shown in the window (the frame, the
  /// page and the open pop-ups): a text cut without an ellipsis (lines dropped,
  /// or clipped at its box's edge), a line that should end in an ellipsis but
  /// is drawn without it (read from its painted width), a word broken in the middle to wrap a
  /// text ("Aplicacione/s"), and a text drawn outside its parent (a
  /// MyText's drawn text outside the MyText, or the MyText outside the item
  /// that holds it). One line per fault, naming the text and its items.
  [[nodiscard]] QStringList textFitFaults() const;

  /// The texts shown in the window (the frame, the page and the open
  /// pop-ups), each once, in the order the items are met: every text item's
  /// text (a field's placeholder included), glyphs left out.
  [[nodiscard]] QStringList shownTexts() const;
  /// The texts a user meets there without their being drawn as text items:
  /// what the shown fields hold, and the names and descriptions a screen
  /// reader gives the shown items, each once.
  [[nodiscard]] QStringList heardTexts() const;

  /// A colour pair drawn by the kit: a text or glyph on what lies under it
  /// (a background of 0: on whatever lies under it, for a page that shows
  /// that colour as it is).
  struct ColourPair {
    QRgb foreground;
    QRgb background;
    bool operator==(const ColourPair&) const = default;
  };
  /// The pairs whose two colours the design system itself fixes, and which
  /// are kept as they are although they contrast less: white on the success,
  /// danger, info and pink accents and on the snack bars' red and green; the
  /// red of the sign-out entry on the card; the menu's section label on the
  /// menu and its selected entry on its highlight (light); white on the gallery's
  /// dismissible alerts' colours; the gallery's links at fixed opacities.
  [[nodiscard]] static QList<ColourPair> paletteFixedPairs();
  /// The kit's texts (MyText), glyphs (MyIcon) and the text fields'
  /// placeholders shown in the window whose contrast with what is painted
  /// under them is below 4.5:1 for text and placeholders (3:1 for large text)
  /// and 3:1 for glyphs, apart from the `allowed` pairs.
  /// Texts of disabled items are not counted; texts that are fading are
  /// measured once their fade has ended.
  [[nodiscard]] QStringList contrastFaults(const QList<ColourPair>& allowed = paletteFixedPairs()) const;
  /// Waits until the window is laid out and drawn: frames until one that
  /// changes nothing (no item moved, made or gone, no view still loading; an
  /// animation that never ends counts as done after a second). Tests wait
  /// with it before they read a view they have just opened, resized or
  /// changed; false when the window did not come to rest within the time.
  bool waitForFrame(int timeoutMs = 5000) const;
  /// The contrast ratio of two opaque colours (1 to 21).
  [[nodiscard]] static double contrast(QRgb a, QRgb b);

  /// Whether a message is one of Qt's that only say the machine was slow
  /// (the list in view_harness.cpp, each with why it is harmless).
  [[nodiscard]] static bool isSchedulingNoise(const QString& message);

  /// The warnings seen since the harness was made (or the last clear); a
  /// test that takes them clears them.
  [[nodiscard]] static QStringList messages();
  static void clearMessages();

 private:
  std::unique_ptr<QQuickWindow> m_window;
  RootView* m_root = nullptr;
  /// An animation that runs while waitForFrame waits (see there).
  QObject* m_animationProbe = nullptr;
};

/// The two above, as the view tests name them.
inline bool shown(const QQuickItem* item) { return ViewHarness::shown(item); }
inline QString textOf(const QQuickItem* item) { return ViewHarness::textOf(item); }
inline bool inSight(const QQuickItem* item) { return ViewHarness::inSight(item); }
