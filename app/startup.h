#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class AppLocalizationsDelegate;
class TableTranslator;

namespace Startup {

/// Steps 2 to 4 of start-up, each complete before the next: the preference
/// store (sign-in flag and theme), the style and palettes, then the stored
/// language's texts. Nothing is stored or sent.
QCoro::Task<> restore();

/// The gateway asked for when norvia starts: "--gateway URL" (or
/// "--gateway=URL") among the host's arguments, otherwise the environment
/// variable NORVIA_GATEWAY. Neither: the build's gateway, and both fields stay
/// empty. A choice that is not a gateway base URL (AppConstant::parseApiBaseUrl)
/// gives the reason in `error`.
struct GatewayChoice {
  QString apiBaseUrl;
  QString error;
};
[[nodiscard]] GatewayChoice chooseGateway(const QStringList& arguments, const QString& environment);

/// Where a gateway's session and preferences are kept: the preference file's
/// folder (empty: the default one) and the credential store's service name.
/// The build's gateway keeps the usual ones; any other gateway has its own, so
/// tokens issued by one gateway are never sent to another.
struct GatewayProfile {
  QString settingsFolder;
  QString secretService;
};
[[nodiscard]] GatewayProfile profileOf(const QString& apiBaseUrl);

/// Points the application at the gateway and opens its profile. Called before
/// the preference store is opened.
void useGateway(const QString& apiBaseUrl);

/// Loads the image decoders on a worker thread. The first picture a view
/// shows from a file loads every decoder plug-in (Qt asks them all which
/// formats they read); the sign-in page's pictures come through the asset
/// image provider, which loads one decoder only, and this runs once its first
/// frame is up, so that the next page does not load them in the middle of its
/// own first frame.
void loadImageDecoders();

}  // namespace Startup

/// The root view and everything behind it: the QML engine, the translator the
/// views look texts up through, and the localisation delegate.
///
/// Constructing it starts compiling the root view's QML on the engine's
/// loader thread (nothing is created yet), so that it can run while the
/// stored state is restored; build() then creates the root item.
class RootView : public QObject {
  Q_OBJECT

 public:
  explicit RootView(QObject* parent = nullptr);
  ~RootView() override;

  /// Builds the root item from the root view's QML; null (with the errors
  /// logged) when it cannot be built.
  QQuickItem* build();
  [[nodiscard]] QQmlEngine* engine() const { return m_engine; }
  [[nodiscard]] QQuickItem* rootItem() const { return m_root; }

 private:
  QQmlEngine* m_engine = nullptr;
  QQmlComponent* m_preload = nullptr;
  QQmlComponent* m_pagePreload = nullptr;
  QQuickItem* m_root = nullptr;
  TableTranslator* m_translator = nullptr;
  AppLocalizationsDelegate* m_delegate = nullptr;
  bool m_delegateLoaded = false;
};
