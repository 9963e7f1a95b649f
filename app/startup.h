#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

class QQmlEngine;
class QQuickItem;
class AppLocalizationsDelegate;
class TableTranslator;

namespace Startup {
/// Steps 2 to 4 of start-up, each complete before the next: the preference
/// store (sign-in flag and theme), the style and palettes, then the stored
/// language's texts. Nothing is stored or sent.
QCoro::Task<> restore();
}  // namespace Startup

/// The root view and everything behind it: the QML engine, the translator the
/// views look texts up through, and the localisation delegate.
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
  QQuickItem* m_root = nullptr;
  TableTranslator* m_translator = nullptr;
  AppLocalizationsDelegate* m_delegate = nullptr;
};
