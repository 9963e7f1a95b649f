#pragma once

#include "controller/my_controller.h"
#include "model/dashboard_stat_model.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>

#include <optional>

/// The home dashboard's statistics, which the links page and the service
/// request page read from the dashboard beneath them
/// (ControllerRegistry::share); the service request page opens the record's
/// subscription link.
class DashboardController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Whether a statistics record has loaded.
  Q_PROPERTY(bool hasStats READ hasStats NOTIFY updated)
  /// Whether the subscribe and top-up button shows: a record whose
  /// "donate_url" is not blank.
  Q_PROPERTY(bool showSubscribeButton READ showSubscribeButton NOTIFY updated)
  /// The seven statistic cards, in order; each a map with "label" (a text
  /// key), "value" (the shown count), "iconSet" ("outline" or "line"),
  /// "glyph" (code point), "color", "route" and "sizes" (grid size string).
  Q_PROPERTY(QVariantList cards READ cards NOTIFY updated)
  /// The links page's buttons, in order; each a map with "label" (a text
  /// key), "glyph" (outline-set code point) and "url".
  Q_PROPERTY(QVariantList links READ links NOTIFY updated)

 public:
  Q_INVOKABLE explicit DashboardController(QObject* parent = nullptr);

  /// The last record that loaded; none until a load succeeds.
  [[nodiscard]] const std::optional<DashboardStatModel>& statModel() const { return m_statModel; }
  [[nodiscard]] bool hasStats() const { return m_statModel.has_value(); }
  [[nodiscard]] bool showSubscribeButton() const;
  [[nodiscard]] QVariantList cards() const;
  [[nodiscard]] QVariantList links() const;

  /// Starts the first load, then follows theme changes.
  void onInit() override;

  /// Loads the statistics; a failure shows a red snack bar and keeps the
  /// previous record.
  Q_INVOKABLE void fetchStats();
  [[nodiscard]] QCoro::Task<> fetchStatsAsync();

  /// Opens the record's "donate_url" as the gateway gave it.
  Q_INVOKABLE void openDonateUrl() const;
  /// Opens a page of the links page in the browser.
  Q_INVOKABLE static void openLink(const QString& url);


 private:
  std::optional<DashboardStatModel> m_statModel;
  /// Grows with each load, so that an older answer never replaces a newer one.
  int m_statsTicket = 0;
};
