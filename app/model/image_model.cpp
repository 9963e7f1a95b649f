/*
 * Reads gallery images and generated images from gateway JSON, one object per call. Each reader
 * fills a local record and returns it only once its checks have passed, so a bad field gives an
 * exception and no partial record.
 */
#include "image_model.h"

#include "helpers/services/json_decoder.h"

ImageModel ImageModel::fromJson(const QJsonObject& json) {
  ImageModel image;
  image.id = JsonField::requiredText(json, QStringLiteral("id"));
  image.thumbnail = JsonField::requiredText(json, QStringLiteral("thumbnail"));
  image.categoryName = JsonField::textOrNone(json, QStringLiteral("category_name"));
  image.uploadedAt = JsonField::requiredText(json, QStringLiteral("uploaded_at"));
  return image;
}

UserGeneratedImage UserGeneratedImage::fromJson(const QJsonObject& json) {
  UserGeneratedImage generated;
  generated.id = JsonField::requiredText(json, QStringLiteral("id"));
  generated.image = JsonField::requiredText(json, QStringLiteral("image"));
  generated.prompt = JsonField::requiredText(json, QStringLiteral("prompt"));
  (void)JsonField::requiredText(json, QStringLiteral("thumbnail"));
  generated.generatedAt = JsonField::requiredText(json, QStringLiteral("generated_at"));
  // The parsed date serves only as a check: generatedAt keeps the text as sent, and a text such as
  // "yesterday" throws here.
  if (!JSONDecoder::parseIsoDateTime(generated.generatedAt)) {
    throw JsonTypeError(QStringLiteral("\"generated_at\" is not a date-time: ") + generated.generatedAt);
  }
  return generated;
}
