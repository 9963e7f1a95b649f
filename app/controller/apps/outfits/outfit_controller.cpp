/*
 * Describes outfit suggestions as data for the generic generated-text page, which does the
 * loading, saving and deleting from this description.
 */
#include "outfit_controller.h"

#include "app_constant.h"

const GeneratedKind& OutfitController::outfitKind() {
  // Built on the first call, then shared. The values are positional, so they must keep the field
  // order of GeneratedKind.
  static const GeneratedKind kind{
      GeneratedEndpoint{&AppConstant::outfitUrl,
                        GeneratedKeys{{QStringLiteral("occasion"), QStringLiteral("weather")}, QStringLiteral("suggestion")},
                        "failed_to_fetch_outfits", "failed_to_submit_outfit", "failed_to_submit_outfit",
                        "failed_to_delete_outfit", "no_suggestion_generated"},
      "failed_to_fetch_outfits",
      "failed_to_submit_outfit",
      "failed_to_delete_outfit",
      "are_you_sure_you_want_to_delete_this_outfit_suggestion",
      true,
      "suggestion"};
  return kind;
}

OutfitController::OutfitController(QObject* parent) : GeneratedListController(outfitKind(), parent) {}
