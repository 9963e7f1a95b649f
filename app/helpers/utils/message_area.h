#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <optional>

/// The window's message area for notifications a page composes itself: one
/// snack bar at the bottom (its colours, fixed across the window or floating
/// 300 wide, an optional "Ok" action and close icon, its duration) and one
/// banner at the top (a leading icon, one action or an empty one, its
/// colours). Showing either replaces the one shown. Each belongs to the page
/// that showed it and goes when that page closes (as MessageHub's snack bars
/// do). It sits beside the application's own snack bars (MessageHub), which it
/// leaves alone; the root view's MessageAreaBars draws it.
class MessageArea : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The snack bar shown: "visible", and while visible "id", "message",
  /// "color", "textColor", "floating", "width" (300 floating, 0 for the
  /// window's width), "okAction", "closeIcon" and "duration" (ms).
  Q_PROPERTY(QVariantMap snackBar READ snackBar NOTIFY snackBarChanged)
  /// The banner shown: "visible", and while visible "id", "message", "color",
  /// "textColor", "leadingIcon" (a glyph name of the outline set, or empty)
  /// and "dismissAction" (true: "Dismiss"; false: the empty action).
  Q_PROPERTY(QVariantMap banner READ banner NOTIFY bannerChanged)

 public:
  /// The width of a floating snack bar.
  static constexpr int kFloatingWidth = 300;

  struct SnackBar {
    QString message;
    QColor color;
    QColor textColor;
    bool floating = true;
    bool okAction = false;
    bool closeIcon = false;
    int durationMs = 4000;
  };
  struct Banner {
    QString message;
    QColor color;
    QColor textColor;
    /// A glyph name of the outline set; empty for none.
    QString leadingIcon;
    bool dismissAction = true;
  };

  [[nodiscard]] static MessageArea* instance();
  static MessageArea* create(QQmlEngine*, QJSEngine*);

  /// Hides the snack bar shown and shows this one for its duration; returns
  /// its id.
  int showSnackBar(const SnackBar& snackBar);
  /// Hides the snack bar shown ("Ok", its close icon).
  Q_INVOKABLE void hideCurrentSnackBar();
  /// Hides the snack bar of this id if it is still shown.
  void hideSnackBar(int id);
  [[nodiscard]] QVariantMap snackBar() const;
  /// The id of the snack bar shown; 0 for none.
  [[nodiscard]] int currentSnackBarId() const { return m_snackBar ? m_snackBarId : 0; }

  /// Hides the banner shown and shows this one until it is hidden; returns
  /// its id.
  int showBanner(const Banner& banner);
  /// Hides the banner shown ("Dismiss").
  Q_INVOKABLE void hideCurrentBanner();
  /// Hides the banner of this id if it is still shown.
  void hideBanner(int id);
  [[nodiscard]] QVariantMap banner() const;
  /// The id of the banner shown; 0 for none.
  [[nodiscard]] int currentBannerId() const { return m_banner ? m_bannerId : 0; }

  /// The page of this route closed: what it showed goes, or, with a
  /// successor, now belongs to that page.
  void pageClosed(int routeId, int successor = 0);

  /// Hides both (tests).
  void resetForTesting();

 signals:
  void snackBarChanged();
  void bannerChanged();

 private:
  explicit MessageArea(QObject* parent = nullptr);

  std::optional<SnackBar> m_snackBar;
  int m_snackBarId = 0;
  /// The routes of the pages that showed them (0: none).
  int m_snackBarOwner = 0;
  int m_bannerOwner = 0;
  QTimer m_snackBarTimer;
  std::optional<Banner> m_banner;
  int m_bannerId = 0;
  int m_nextId = 0;
};
