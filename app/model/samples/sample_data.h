#pragma once

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/json_decoder.h"
#include "helpers/utils/async.h"
#include "helpers/utils/async_latch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

/// The list of sample records of one type, shared by every page that asks for
/// it: what one page changes in it, later readers see.
template <typename T>
using SampleList = std::shared_ptr<QList<T>>;

/// Why a sample asset could not become records (missing, not JSON, not a list
/// of objects, a field of the wrong kind).
class SampleDataError : public AppException {
 public:
  using AppException::AppException;
};

namespace SampleData {

/// Reads an asset of the bundle, as text, off the UI thread; fails
/// (SampleDataError) when it is missing.
[[nodiscard]] QCoro::Task<QString> readAsset(QString key);

/// The JSON text of a sample asset as a list of objects; fails when the text
/// is not JSON, its top level is not a list or an element is not an object.
[[nodiscard]] QList<QJsonObject> objectList(const QString& text, const QString& key);

/// The objects of a nested list ("messages", "likes"): a JSON list, or a text
/// holding one; anything else gives none.
[[nodiscard]] QList<QJsonObject> nestedObjects(const JSONDecoder& decoder, const QString& key);

/// The one cached list of a record type. The first request reads and parses
/// the asset; requests made while that load runs wait for it and get the same
/// list (or the same failure); later requests get the list without touching
/// the bundle. A failed load leaves the slot empty, so the next request reads
/// again.
template <typename T>
class Cache {
 public:
  using Load = std::function<QCoro::Task<SampleList<T>>()>;

  static QCoro::Task<SampleList<T>> get(Load load) {
    State& state = instance();
    // Copies: `co_return` of an lvalue moves from it on this toolchain.
    if (state.list) co_return SampleList<T>(state.list);
    std::shared_ptr<Pending> pending = state.pending;
    if (!pending) {
      pending = std::make_shared<Pending>();
      state.pending = pending;
      run(pending, std::move(load));
    }
    if (!pending->done.isOpen()) {
      auto waiter = pending->done.wait();
      co_await waiter;
    }
    if (pending->error) std::rethrow_exception(pending->error);
    co_return SampleList<T>(pending->list);
  }

  /// Whether the list has been loaded in this run.
  [[nodiscard]] static bool isLoaded() { return static_cast<bool>(instance().list); }
  /// Empties the slot (tests); a load still running lands nowhere.
  static void clear() { instance() = State{}; }

 private:
  struct Pending {
    AsyncLatch done;
    SampleList<T> list;
    std::exception_ptr error;
  };
  struct State {
    SampleList<T> list;
    std::shared_ptr<Pending> pending;
  };

  static State& instance() {
    static State state;
    return state;
  }

  static QCoro::Task<> finish(std::shared_ptr<Pending> pending, Load load) {
    try {
      pending->list = co_await load();
    } catch (...) {
      pending->error = std::current_exception();
    }
    State& state = instance();
    // A slot cleared meanwhile (tests) belongs to another load now.
    if (state.pending == pending) {
      state.pending.reset();
      if (!pending->error) state.list = pending->list;
    }
    pending->done.open();
  }

  static void run(std::shared_ptr<Pending> pending, Load load) {
    // The task runs on by itself; its end opens the latch.
    fireAndForget(finish(std::move(pending), std::move(load)));
  }
};

/// Records of one type from a list of decoded objects, in order.
template <typename T>
[[nodiscard]] QList<T> recordsFrom(const QList<QJsonObject>& objects) {
  QList<T> records;
  records.reserve(objects.size());
  for (const QJsonObject& object : objects) records.append(T::fromJSON(object));
  return records;
}

/// The load of a type with an asset: read, decode, convert.
template <typename T>
[[nodiscard]] QCoro::Task<SampleList<T>> loadAsset() {
  const QString text = co_await T::getData();
  co_return std::make_shared<QList<T>>(T::listFromJSON(objectList(text, QString::fromLatin1(T::assetKey))));
}

}  // namespace SampleData
