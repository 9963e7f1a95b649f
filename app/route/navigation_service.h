#pragma once

#include "route_table.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

#include <optional>

/// The navigator: one stack of the routes of the pages shown. Pages are shown
/// by the root view's StackView, which follows the requests this object
/// emits. What opens over a page (dialogs, pickers, menus) is the pop-up
/// register's (PopupRegister): Back closes the one opened last before it
/// closes a page, and a page opens over none.
///
/// Two ways to open a page. Top-level navigation (toTopLevel: the left menu,
/// the top bar, the dashboard's cards, "Go to") starts a section afresh: the
/// pages above the signed-in root (the dashboard) are closed with their
/// controllers, and the route is opened over the root. In-page navigation
/// (toNamed: a list to its detail, a success that opens the next page) pushes,
/// so Back goes through a section and then to the dashboard. Either way what
/// is open over the page closes before the page opens.
class NavigationService : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The name of the route of the page being shown, as it was opened.
  Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
  /// The same without its query.
  Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentRouteChanged)
  /// Pages on the stack.
  Q_PROPERTY(int depth READ depth NOTIFY currentRouteChanged)
  /// The frame of the page being shown (PageFrame.Main until a page is shown).
  Q_PROPERTY(PageFrame::Kind currentFrame READ currentFrame NOTIFY currentRouteChanged)

 public:
  /// Push: the page goes on top. Replace: it takes the top page's place.
  /// ReplaceAll: it takes every page's place. ReplaceAboveRoot: it takes the
  /// place of every page above the first (pushed when there is none).
  enum Operation { Push, Replace, ReplaceAll, ReplaceAboveRoot };
  Q_ENUM(Operation)

  /// A route found in the table for a name.
  struct Match {
    const RouteEntry* entry = nullptr;
    QString name;
    QString path;
    QVariantMap pathParameters;
    QVariantMap query;
    /// What the pages opened from this one handed back to it (see handBack).
    QVariantMap handedBack;
  };

  struct ActiveRoute {
    int id = 0;
    QString name;
    QString path;
    QString screen;
    PageFrame::Kind frame = PageFrame::Main;
    QVariantMap pathParameters;
    QVariantMap query;
    /// What the pages opened from this one handed back to it (see handBack).
    QVariantMap handedBack;
  };

  [[nodiscard]] static NavigationService* instance();
  static NavigationService* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] static const QList<RouteEntry>& table();
  /// Finds the entry for a route name ("/x/:id" binds path segments, the query
  /// binds its keys); none when no entry matches.
  [[nodiscard]] static std::optional<Match> match(const QString& name);
  /// The route to open for a name: the guard's redirect applied; a name that is
  /// not in the table opens the "not found" page.
  [[nodiscard]] static Match resolve(const QString& name);

  /// The page file a route name opens (its guard applied), as the page stack
  /// is asked to build it.
  [[nodiscard]] static QUrl pageUrl(const QString& name);

  /// The factor by which numeric ids travel in the query parameter "s".
  [[nodiscard]] static int routeIdFactor();
  /// "s" as written for an id.
  Q_INVOKABLE static QString encodeRouteId(int id);
  /// The id read back from a value of "s": missing or unparsable reads as 0.
  [[nodiscard]] static int decodeRouteId(const QString& value);

  [[nodiscard]] QString currentRoute() const;
  [[nodiscard]] QString currentPath() const;
  [[nodiscard]] int depth() const { return static_cast<int>(m_stack.size()); }
  [[nodiscard]] PageFrame::Kind currentFrame() const;
  [[nodiscard]] const QList<ActiveRoute>& stack() const { return m_stack; }

  /// Pushes a route; the page shown stays beneath it. Pushing the route already
  /// shown closes only what is open over it.
  Q_INVOKABLE void toNamed(const QString& name);
  /// Opens a route as a new top-level page of the signed-in frame: the pages
  /// above the dashboard are closed and the route is opened over it (the
  /// dashboard itself is shown by closing the pages above it). Where the
  /// stack's first page is another signed-in page (a sign-in that led back to
  /// it), the dashboard takes its place first. Opening the route already shown
  /// closes only what is open over it. Without a signed-in page beneath, or for a route that
  /// leads out of the signed-in frame, it pushes as toNamed does.
  Q_INVOKABLE void toTopLevel(const QString& name);
  /// Replaces the top page.
  Q_INVOKABLE void offNamed(const QString& name);
  /// Replaces every route.
  Q_INVOKABLE void offAllNamed(const QString& name);
  /// Back: closes what opened last over the page (PopupRegister::closeTop),
  /// or else the top page.
  Q_INVOKABLE void back();

  /// Frames the page of a route anew (a page that first takes the whole
  /// window, then moves into the main layout). An id no longer on the stack
  /// changes nothing.
  void setRouteFrame(int routeId, PageFrame::Kind frame);

  /// A parameter of the page route being built or shown (path first, then query).
  Q_INVOKABLE QString parameter(const QString& key) const;
  /// Every parameter of that route.
  Q_INVOKABLE QVariantMap parameters() const;
  /// The id carried in a query parameter ("s" by default), divided back.
  Q_INVOKABLE int routeId(const QString& key = QStringLiteral("s")) const;

  /// Hands a value to the page beneath the one shown: a result a page carries
  /// back to the page it was opened from (a plot made on a dataset's version
  /// page shows on the dataset's page). It is kept with that page under the
  /// key, replacing an earlier one; without a page beneath nothing happens.
  Q_INVOKABLE void handBack(const QString& key, const QVariant& value);
  /// What was handed back under the key to the page being built or shown;
  /// invalid when nothing was.
  Q_INVOKABLE QVariant handedBack(const QString& key) const;

  /// The paths of the table that contain the text (in any case), for the
  /// "Go to" field: those starting with it first, then the others, each in
  /// table order; no page that needs a record named in its route, and no
  /// sign-in page while signed in.
  Q_INVOKABLE static QStringList routeCompletions(const QString& text);
  /// Whether "Go to" opens a route name: not a sign-in page (the pages open
  /// without the guard) while signed in; anything else opens (a name not in
  /// the table shows the "not found" page).
  Q_INVOKABLE static bool goToOpens(const QString& name);

  /// Forgets every route without telling the view (tests).
  void resetForTesting();

 signals:
  void currentRouteChanged();
  /// The view shows a new page for a route: pushes it, replaces the top page,
  /// or replaces all pages.
  void pageRequested(int operation, int routeId, const QUrl& page, const QVariantMap& properties);
  /// The view removes the top page.
  void popRequested(int routeId);
  /// The view removes every page above the first `depth` ones.
  void popToRequested(int depth);

 private:
  explicit NavigationService(QObject* parent = nullptr);
  void open(int operation, const QString& name);
  [[nodiscard]] const ActiveRoute* topPage() const;
  /// Removes the routes' controllers and the messages of their pages; with a
  /// successor (a page replaced by the one it opened), the messages go with it.
  void removeRoutes(const QList<ActiveRoute>& routes, int successor = 0);
  /// Closes every route above the first `depth` pages.
  void closeAbove(int depth);
  /// Tells the registry the page shown, then the views that the stack changed.
  void changed();

  QList<ActiveRoute> m_stack;
  int m_nextId = 0;
};
