#pragma once

#include "controller/apps/personal/generated_list_controller.h"

/// Outfit suggestions: the occasion and the weather the user names, the
/// suggestion the gateway generates (AppConstant::outfitUrl()).
class OutfitController : public GeneratedListController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit OutfitController(QObject* parent = nullptr);

  [[nodiscard]] static const GeneratedKind& outfitKind();
};
