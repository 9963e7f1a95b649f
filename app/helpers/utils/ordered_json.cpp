#include "ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// The JSON text of one value, as an element of a one-item list writes it.
QByteArray encoded(const QJsonValue& value) {
  const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return list.mid(1, list.size() - 2);
}

}  // namespace

namespace Utils {

QByteArray orderedJsonText(const OrderedFields& fields) {
  QByteArray out("{");
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += encoded(fields.at(i).first) + ':' + encoded(fields.at(i).second);
  }
  out += '}';
  return out;
}

}  // namespace Utils
