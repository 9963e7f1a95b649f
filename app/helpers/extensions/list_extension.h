#pragma once

#include <QList>

#include <type_traits>

namespace ListExtension {
/// f(0, list[0]), f(1, list[1]), … in order; tables number their rows with the index.
template <typename T, typename F>
[[nodiscard]] auto mapIndexed(const QList<T>& list, F&& f) {
  using R = std::decay_t<std::invoke_result_t<F&, int, const T&>>;
  QList<R> mapped;
  mapped.reserve(list.size());
  for (qsizetype i = 0; i < list.size(); ++i) mapped.append(f(static_cast<int>(i), list.at(i)));
  return mapped;
}
}  // namespace ListExtension
