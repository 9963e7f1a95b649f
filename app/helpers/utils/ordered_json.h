#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

namespace Utils {

/// Keys and values of a request body in the order they are sent (QJsonObject
/// sorts its keys; some gateway forms read them in order).
using OrderedFields = QList<std::pair<QString, QJsonValue>>;

/// The compact JSON text of an object with the fields in the order given.
[[nodiscard]] QByteArray orderedJsonText(const OrderedFields& fields);

}  // namespace Utils
