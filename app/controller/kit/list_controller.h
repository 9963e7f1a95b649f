#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/reactive_controller.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/utils/dialogs.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <exception>
#include <utility>

/// Base of the controllers of list pages. It keeps the page's load state the
/// same way everywhere: a loading flag cleared on every path, only the newest
/// load lands (an older answer arriving late is dropped, its failure too), the
/// controller checked after every await, and a failure shown in a red snack
/// bar and kept for the page's failed state. A page whose last load failed
/// loads again when it is opened again.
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

 public:
  explicit ListController(QObject* parent = nullptr);

  [[nodiscard]] bool loading() const { return m_loads.busy() || m_listWork.busy(); }
  [[nodiscard]] bool loaded() const { return m_loaded; }
  [[nodiscard]] const QString& failureText() const { return m_failureText; }

  /// Loads the list again (a newer load supersedes an older one still running).
  Q_INVOKABLE void reload();
  /// The page was opened (again): loads when no load runs and none has
  /// succeeded, or the newest failed.
  Q_INVOKABLE void pageOpened();

 protected:
  /// Starts the page's load; reload() and pageOpened() run it.
  [[nodiscard]] virtual QCoro::Task<> loadList() = 0;

  /// Awaits a load and hands its value to `apply` when it is still the newest
  /// and the controller still exists; a failure becomes "prefix: message" (the
  /// message alone without a prefix) in a red snack bar and in failureText.
  /// True when the value was applied.
  template <typename T, typename Apply>
  QCoro::Task<bool> runLoad(QCoro::Task<T> request, Apply apply, QString failurePrefix) {
    QPointer<ListController> guard(this);
    const int ticket = ++m_loadTicket;
    BusyScope busy(this, m_loads);
    QString failure;
    try {
      T value = co_await std::move(request);
      if (!guard || ticket != m_loadTicket) co_return false;
      apply(std::move(value));
      m_loaded = true;
      m_failureText.clear();
      co_return true;
    } catch (const std::exception& error) {
      failure = failurePrefix.isEmpty() ? exceptionText(error)
                                        : failurePrefix + QStringLiteral(": ") + exceptionText(error);
    }
    // A failure of a load that a newer one has replaced is no longer news.
    if (!guard || ticket != m_loadTicket) co_return false;
    m_failureText = failure;
    Utils::showSnackBar(failure);
    co_return false;
  }

  /// Operations on the whole list (a deletion) that show the page's spinner.
  [[nodiscard]] BusyCounter& listWork() { return m_listWork; }

 private:
  BusyCounter m_loads;
  BusyCounter m_listWork;
  int m_loadTicket = 0;
  bool m_loaded = false;
  QString m_failureText;
};
