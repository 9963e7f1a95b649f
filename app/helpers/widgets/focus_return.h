#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

/// Where the keyboard focus goes when a dialog, a panel or the drawer closes:
/// back to the control that had it when it opened, or, when that control is
/// gone (its row was deleted, its page closed) or no longer shown, to the
/// first control of the page shown. The pop-ups take the item that had the
/// focus when they open (`Window.activeFocusItem`) and hand it back here
/// when they have closed.
class FocusReturn : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The root view's page stack (a StackView): its current item is the page shown.
  Q_PROPERTY(QQuickItem* pageStack READ pageStack WRITE setPageStack NOTIFY pageStackChanged)

 public:
  [[nodiscard]] static FocusReturn* instance();
  static FocusReturn* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] QQuickItem* pageStack() const { return m_pageStack; }
  void setPageStack(QQuickItem* stack);

  /// The item to remember when a pop-up opens, read in the window of
  /// `inWindow`: the one that has the focus when it is a control the
  /// keyboard reaches, otherwise none (the page itself, say), so that the
  /// page's first control takes the focus back.
  Q_INVOKABLE static QQuickItem* opener(QQuickItem* inWindow);
  /// Gives the focus back to `opener` when it is still shown and enabled,
  /// otherwise to the first control of the page shown. Nothing happens while
  /// another pop-up holds the focus (a dialog opened from a dialog gives it
  /// back to the first, which stays open).
  Q_INVOKABLE void restore(QQuickItem* opener);
  /// The first control of the page shown that the keyboard reaches; none
  /// when the page has none.
  [[nodiscard]] QQuickItem* firstControl() const;

 signals:
  void pageStackChanged();

 private:
  explicit FocusReturn(QObject* parent = nullptr);

  QPointer<QQuickItem> m_pageStack;
};
