#pragma once

#include "controller/my_controller.h"

#include <QStringList>

/// The gallery's tabs page: the selected tab of each of its seven sets, as
/// last seen. A set that reports the tab it already had causes no rebuild.
class TabBarController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Twelve filler texts, drawn when the controller is made; entries 0 to 2
  /// are the three tabs' contents in every set.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant dummyTexts READ dummyTexts CONSTANT)
  Q_PROPERTY(int defaultTabIndex READ defaultTabIndex NOTIFY updated)
  Q_PROPERTY(int fullWidthTabIndex READ fullWidthTabIndex NOTIFY updated)
  Q_PROPERTY(int backgroundTabIndex READ backgroundTabIndex NOTIFY updated)
  Q_PROPERTY(int borderedTabIndex READ borderedTabIndex NOTIFY updated)
  Q_PROPERTY(int softTabIndex READ softTabIndex NOTIFY updated)
  Q_PROPERTY(int customTabIndex1 READ customTabIndex1 NOTIFY updated)
  Q_PROPERTY(int customTabIndex2 READ customTabIndex2 NOTIFY updated)

 public:
  /// The page's sets, in order.
  enum TabSet { DefaultTabs, FullWidth, Background, Bordered, Soft, Custom1, Custom2 };
  Q_ENUM(TabSet)

  Q_INVOKABLE explicit TabBarController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] int defaultTabIndex() const { return m_index[DefaultTabs]; }
  [[nodiscard]] int fullWidthTabIndex() const { return m_index[FullWidth]; }
  [[nodiscard]] int backgroundTabIndex() const { return m_index[Background]; }
  [[nodiscard]] int borderedTabIndex() const { return m_index[Bordered]; }
  [[nodiscard]] int softTabIndex() const { return m_index[Soft]; }
  [[nodiscard]] int customTabIndex1() const { return m_index[Custom1]; }
  [[nodiscard]] int customTabIndex2() const { return m_index[Custom2]; }
  [[nodiscard]] Q_INVOKABLE int tabIndex(int set) const;

  /// A set's tab bar reports its selected tab: stored, and the page rebuilt,
  /// only when it differs from the one stored. Sets and tabs outside the
  /// page are ignored.
  Q_INVOKABLE void onTabChanged(int set, int index);

 private:
  QStringList m_dummyTexts;
  int m_index[7] = {0, 0, 0, 0, 0, 0, 0};
};
