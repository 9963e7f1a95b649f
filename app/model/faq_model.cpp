/*
 * Reads and writes one question with its answer; both texts must be present for decoding to
 * succeed.
 */
#include "faq_model.h"

#include "helpers/services/json_decoder.h"

FaqModel FaqModel::fromJson(const QJsonObject& json) {
  FaqModel faq;
  faq.question = JsonField::requiredText(json, QStringLiteral("question"));
  faq.answer = JsonField::requiredText(json, QStringLiteral("answer"));
  return faq;
}

QJsonObject FaqModel::toJson() const {
  return {{QStringLiteral("question"), question}, {QStringLiteral("answer"), answer}};
}
