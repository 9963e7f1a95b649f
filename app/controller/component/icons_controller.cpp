/*
 * Builds two fixed lists of icon entries in the constructor and opens the icon sets' pages through
 * UrlService. Both lists go through iconEntries, so their entries have the same two keys. The
 * lists are exposed as CONSTANT properties, which have no change signal: they must be complete
 * when the constructor ends and stay unchanged afterwards.
 */
#include "icons_controller.h"

#include "helpers/services/url_service.h"
#include "helpers/theme/app_icons.h"

#include <initializer_list>
#include <utility>

namespace {

// Turns pairs of code point and name into the maps the view reads, in the order given. The code is
// stored as an int, so the view gets a number and not a character. Names are read as Latin-1, so a
// name with characters outside that set would come out garbled.
QVariantList iconEntries(std::initializer_list<std::pair<char16_t, const char*>> entries) {
  QVariantList list;
  list.reserve(qsizetype(entries.size()));
  for (const auto& [code, name] : entries)
    list.append(QVariantMap{{QStringLiteral("icon"), int(code)}, {QStringLiteral("name"), QString::fromLatin1(name)}});
  return list;
}

}  // namespace

IconsController::IconsController(QObject* parent) : MyController(parent) {
  using namespace OutlineIcons;
  // Only the outline names are in scope for this list. The later using directive for LineIcons
  // adds to this one and does not replace it, so a name declared in both namespaces would be
  // ambiguous in the second list.
  m_outlineIcons = iconEntries({
      {house, "House"},
      {aArrowDown, "a-arrow-down"},
      {aArrowUp, "a-a-arrow-up-down"},
      {aLargeSmall, "a-large-small"},
      {activity, "activity"},
      {airVent, "air_vent"},
      {accessibility, "accessibility"},
      {airplay, "airplay"},
      {personStanding, "person_standing"},
      {user, "user"},
      {userCheck, "user_check"},
      {userCog, "user_cog"},
      {userMinus, "user_minus"},
      {userPen, "user_pen"},
      {userRound, "user_round"},
      {userRoundCheck, "user_round_check"},
      {userRoundMinus, "user_round_minus"},
      {userRoundPlus, "user_round_plus"},
      {arrowsUpFromLine, "arrows_up_from_line"},
      {arrowUpZA, "arrow_up_z_a"},
      {draftingCompass, "drafting_compass"},
      {arrowUpWideNarrow, "arrow_up_wide_narrow"},
      {download, "download"},
      {ambulance, "ambulance"},
      {angry, "angry"},
      {annoyed, "annoyed"},
      {bicepsFlexed, "biceps_flexed"},
      {frown, "frown"},
      {handHelping, "hand_helping"},
      {handMetal, "hand_metal"},
      {heart, "heart"},
      {heartCrack, "heart_crack"},
  });
  using namespace LineIcons;
  // "tent_fill" twice (cells 15 and 18), as the sample list has it.
  m_lineIcons = iconEntries({
      {alertFill, "alert_fill"},
      {accountBoxFill, "account_box_fill"},
      {addBoxFill, "add_box_fill"},
      {arrowUpCircleFill, "arrow_up_circle_fill"},
      {arrowUpFill, "arrow_up_fill"},
      {arrowDownFill, "arrow_down_fill"},
      {arrowRightFill, "arrow_right_fill"},
      {arrowLeftFill, "arrow_left_fill"},
      {homeFill, "home_fill"},
      {homeOfficeFill, "home_office_fill"},
      {buildingFill, "building_fill"},
      {storeFill, "store_fill"},
      {bankFill, "bank_fill"},
      {hospitalFill, "hospital_fill"},
      {tentFill, "tent_fill"},
      {schoolFill, "school_fill"},
      {governmentFill, "government_fill"},
      {tentFill, "tent_fill"},
      {mailFill, "mail_fill"},
      {mailUnreadFill, "mail_unread_fill"},
      {mailAddFill, "mail_add_fill"},
      {mailCheckFill, "mail_check_fill"},
      {mailCloseFill, "mail_close_fill"},
      {mailDownloadFill, "mail_download_fill"},
      {mailForbidFill, "mail_forbid_fill"},
      {mailLockFill, "mail_lock_fill"},
      {mailSettingsFill, "mail_settings_fill"},
      {mailStarFill, "mail_star_fill"},
      {mailVolumeFill, "mail_volume_fill"},
      {inboxFill, "inbox_fill"},
      {inboxArchiveFill, "inbox_archive_fill"},
      {inboxUnarchiveFill, "inbox_unarchive_fill"},
  });
}

void IconsController::goToLucideIcon() { UrlService::goToLucideIcon(); }

void IconsController::goToRemixIcon() { UrlService::goToRemixIcon(); }
