#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

/// A signed-in user in front of the real root view, the one way a view test
/// signs in: a fresh environment and store, a fake gateway that answers the
/// dashboard's statistics with zeros, valid tokens, and the dashboard shown.
/// A test adds its own answers to gateway() before start(), and checks
/// finish()'s messages in cleanup():
///
///   m_app = std::make_unique<SignedInView>();
///   m_app->gateway().on("GET", "/api/projects/", FakeResponse::json(200, rows));
///   QVERIFY(m_app->start(1280, 800));
///   QVERIFY(m_app->openByMenu("/projects"));
///   ...
///   const QStringList messages = m_app->finish();   // in cleanup()
///   QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
class SignedInView {
 public:
  /// `stored`: raw values written into the preference store before it is
  /// opened, as an earlier run left them (a language, a theme, a user's
  /// fields).
  explicit SignedInView(const QVariantMap& stored = {});
  ~SignedInView();
  SignedInView(const SignedInView&) = delete;
  SignedInView& operator=(const SignedInView&) = delete;

  [[nodiscard]] FakeGateway& gateway() const { return *m_gateway; }
  [[nodiscard]] TestEnvironment& environment() const { return *m_env; }
  /// The root view; null before start() and after finish().
  [[nodiscard]] ViewHarness* view() const { return m_view.get(); }

  /// The dashboard's statistics: zeros, with these values in their place.
  void answerStatistics(const QJsonObject& values);
  /// The session is a business member's holding these view permissions (the
  /// business pages and the menu's business group need it). Before start().
  void signInAsBusiness(const QStringList& permissions);

  /// Signs in and shows the dashboard in a window of this size, then forgets
  /// what start-up logged. False when the window or the dashboard never shows.
  [[nodiscard]] bool start(int width = 1280, int height = 800);

  /// Opens a route as a user does from the left menu: the entry's group
  /// opened first (its pop-up when the menu is condensed, its drawer in the
  /// small form), the menu scrolled until the entry is in sight, the entry
  /// clicked; nothing when the route is shown already. False when the menu
  /// has no such entry or the route does not open.
  [[nodiscard]] bool openByMenu(const QString& route);
  /// Opens a route through the "Go to" field (Ctrl+L): typed, then Enter.
  /// False when the field does not open or the route is not shown after it.
  [[nodiscard]] bool goTo(const QString& route);

  /// Closes the view, the gateway and the environment, in that order, and
  /// returns the warnings the views logged since start().
  QStringList finish();

 private:
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ViewHarness> m_view;
};
