#pragma once

#include <QStringList>
#include <memory>

#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

/// A signed-in user in front of the real root view: a fresh environment and
/// store, a fake gateway that answers the dashboard's statistics with zeros,
/// valid tokens, and the dashboard shown. A test adds its own answers to
/// gateway() before start(), and checks finish()'s messages in cleanup().
class SignedInView {
 public:
  SignedInView();
  ~SignedInView();
  SignedInView(const SignedInView&) = delete;
  SignedInView& operator=(const SignedInView&) = delete;

  [[nodiscard]] FakeGateway& gateway() const { return *m_gateway; }
  [[nodiscard]] TestEnvironment& environment() const { return *m_env; }
  /// The root view; null before start() and after finish().
  [[nodiscard]] ViewHarness* view() const { return m_view.get(); }

  /// Signs in and shows the dashboard in a window of this size, then forgets
  /// what start-up logged. False when the window or the dashboard never shows.
  [[nodiscard]] bool start(int width = 1280, int height = 800);

  /// Closes the view, the gateway and the environment, in that order, and
  /// returns the warnings the views logged since start().
  QStringList finish();

 private:
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ViewHarness> m_view;
};
