#pragma once

#include "controller/kit/record_controller.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "helpers/services/camera_service.h"
#include "model/camera_prediction_model.h"

#include <QCoroTask>
#include <QString>

#include <algorithm>
#include <climits>
#include <optional>

/// The loaded camera predictions; each row also gives "label", the
/// prediction as the tile shows it.
class CameraPredictionListModel : public RecordListModel<CameraPredictionModel> {
 public:
  explicit CameraPredictionListModel(QObject* parent = nullptr);
};

/// The camera predictions page: the predictions loaded page by page (20 a
/// page, the next one on demand, a side load), deletion after a confirmation
/// (the record kit's; the list then shows page 1 again), the camera agent's
/// set-up text (a side load) and its store page. The set-up text may hold the
/// agent's credentials: it lives here only, never logged and never stored.
class CameraController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RecordListModelBase* cameraPredictions READ predictionRows CONSTANT)
  /// A following page loads.
  Q_PROPERTY(bool moreLoading READ moreLoading NOTIFY updated)
  Q_PROPERTY(int currentPage READ currentPage NOTIFY updated)
  Q_PROPERTY(int totalCount READ totalCountShown NOTIFY updated)
  /// More pages exist (the last answer's "next" was given).
  Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY updated)
  /// "Showing 20 of 45 camera predictions"; empty while the count is 0.
  Q_PROPERTY(QString countText READ countText NOTIFY updated)
  Q_PROPERTY(QString configurationMessage READ configurationMessage NOTIFY updated)
  /// True while the set-up text loads.
  Q_PROPERTY(bool configurationLoading READ configurationLoading NOTIFY updated)
  /// The set-up text's newest load failed: its message; empty otherwise.
  Q_PROPERTY(QString configurationFailureText READ configurationFailureText NOTIFY updated)

 public:
  Q_INVOKABLE explicit CameraController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModelBase* records() const override { return m_predictions; }

  [[nodiscard]] CameraPredictionListModel* cameraPredictions() const { return m_predictions; }
  [[nodiscard]] RecordListModelBase* predictionRows() const { return m_predictions; }
  [[nodiscard]] bool moreLoading() const { return m_moreLoad.loading(); }
  [[nodiscard]] int currentPage() const { return m_currentPage; }
  [[nodiscard]] qint64 totalCount() const { return m_totalCount; }
  [[nodiscard]] int totalCountShown() const { return static_cast<int>(std::min<qint64>(m_totalCount, INT_MAX)); }
  [[nodiscard]] const std::optional<QString>& nextPage() const { return m_nextPage; }
  [[nodiscard]] bool hasNextPage() const { return m_nextPage.has_value(); }
  [[nodiscard]] QString countText() const;
  [[nodiscard]] const QString& configurationMessage() const { return m_configurationMessage; }
  [[nodiscard]] bool configurationLoading() const { return m_configurationLoad.loading(); }
  [[nodiscard]] const QString& configurationFailureText() const { return m_configurationLoad.failureText(); }

  /// Loads page 1 and the set-up text.
  void onInit() override;

  /// Loads the current page and appends it; with `reset` the list is emptied
  /// and page 1 loaded (an earlier load still running then lands nowhere).
  Q_INVOKABLE void fetchCameraPredictions(bool reset = false);
  [[nodiscard]] QCoro::Task<> fetchCameraPredictionsAsync(bool reset = false);
  /// Loads the next page, when there is one and none loads already; after a
  /// failure the same page is asked for next time.
  Q_INVOKABLE void loadMoreCameraPredictions();
  [[nodiscard]] QCoro::Task<> loadMoreCameraPredictionsAsync();
  /// Asks first, then deletes and shows page 1 again.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;
  Q_INVOKABLE void fetchConfigurationMessage();
  [[nodiscard]] QCoro::Task<> fetchConfigurationMessageAsync();
  /// Opens the camera agent's store page in the browser.
  Q_INVOKABLE void openWebPage();

 protected:
  /// Page 1 again, from an empty list.
  QCoro::Task<> loadList() override { return fetchCameraPredictionsAsync(true); }

 private:
  /// Appends a page's records, when no reset has come since it was asked for.
  void applyPage(int generation, int page, CameraPredictionPage records);

  CameraPredictionListModel* m_predictions;
  SideLoad m_moreLoad;
  SideLoad m_configurationLoad;
  int m_currentPage = 1;
  qint64 m_totalCount = 0;
  std::optional<QString> m_nextPage;
  QString m_configurationMessage;
  /// Grows with each reset: a page asked for before it no longer lands.
  int m_generation = 0;
};
