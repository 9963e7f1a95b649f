#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/record_notices.h"
#include "controller/kit/side_load.h"
#include "controller/reactive_controller.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

/// Base of the controllers of list pages. It keeps the page's load state the
/// same way everywhere (see SideLoad): a loading flag cleared on every path,
/// only the newest load lands, the controller checked after every await, and
/// a failure shown (a red snack bar, or the page's titled one) and kept for
/// the page's failed state. A page whose last load failed loads again when it
/// is opened again.
class ListController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Controllers come from ControllerRegistry")

  /// True while a load, or another operation on the whole list, runs.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// True once a load has succeeded.
  Q_PROPERTY(bool loaded READ loaded NOTIFY updated)
  /// The newest load failed: its message (as in the snack bar); empty otherwise.
  Q_PROPERTY(QString failureText READ failureText NOTIFY updated)
  /// The newest load failed and the page has nothing of its list to show (no
  /// load has succeeded, or the list shown is empty): the failure stands where
  /// the list or its empty text would.
  Q_PROPERTY(bool failed READ failed NOTIFY updated)

 public:
  explicit ListController(QObject* parent = nullptr);

  [[nodiscard]] bool loading() const { return m_list.loading() || m_listWork.busy(); }
  [[nodiscard]] bool loaded() const { return m_list.loaded(); }
  [[nodiscard]] const QString& failureText() const { return m_list.failureText(); }
  [[nodiscard]] bool failed() const;
  /// How the page shows the outcome of its operations.
  [[nodiscard]] Notices notices() const { return m_notices; }

  /// Loads the list again (a newer load supersedes an older one still running).
  Q_INVOKABLE void reload();
  /// The page's refresh button: the list again, and whatever else the page
  /// shows beside it.
  Q_INVOKABLE virtual void refresh() { reload(); }
  /// The page was opened (again): loads when no load runs and none has
  /// succeeded, or the newest failed.
  Q_INVOKABLE void pageOpened();

 protected:
  /// Starts the page's load; reload() and pageOpened() run it.
  [[nodiscard]] virtual QCoro::Task<> loadList() = 0;

  /// Awaits a load and hands its value to `apply` when it is still the newest
  /// and the controller still exists; a failure reads as the page words it
  /// ("phrase: Exception: message" by default, the failure's text alone
  /// without a phrase), shown and kept in failureText. True when the value
  /// was applied.
  template <typename T, typename Apply>
  QCoro::Task<bool> runLoad(QCoro::Task<T> request, Apply apply, FailureWords failureWords) {
    return m_list.run(this, std::move(request), std::move(apply), std::move(failureWords), m_notices);
  }

  /// Operations on the whole list (a deletion) that show the page's spinner.
  [[nodiscard]] BusyCounter& listWork() { return m_listWork; }
  /// A side load the page needs beside its list (a dialog's choices): while
  /// its newest load failed, a reload (Retry, the page opened again) starts
  /// it again too.
  void reloadWithList(const SideLoad& load, std::function<void()> start);
  /// The page shows its outcomes in the titled snack bars (set once, when made).
  void setNotices(Notices notices) { m_notices = notices; }
  /// The rows the page shows of its list (set once, when made): while they
  /// are empty, a failed load is the page's state rather than its empty text.
  void watchRows(RecordListModelBase* rows);

 private:
  SideLoad m_list;
  BusyCounter m_listWork;
  QPointer<RecordListModelBase> m_rows;
  QList<std::pair<const SideLoad*, std::function<void()>>> m_companions;
  Notices m_notices = Notices::SnackBars;
};
