/*
 * Fills two list models with fixed sample rows and keeps the number of the highlighted view
 * button. The constructor builds all the data; nothing here is loaded or saved. Records hold raw
 * values (bytes, a UTC date), and the role functions registered beside them turn these into
 * display text, so a view can read either form.
 */
#include "file_manager_controller.h"

#include "helpers/utils/formatters.h"

namespace {

// Midnight is built in UTC because the "dateText" role converts with toUTC(). Midnight local time
// at UTC+2 would become 22:00 of the day before, and 25 January would show as the 24th.
QDateTime fileManagerUtcDate(int year, int month, int day) {
  return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC);
}

// Keeps order and duplicates: {6, 5, 2} gives avatar-6.jpg, avatar-5.jpg and avatar-2.jpg.
QStringList fileManagerAvatars(std::initializer_list<int> numbers) {
  QStringList paths;
  for (const int number : numbers) paths.append(QStringLiteral("assets/images/users/avatar-%1.jpg").arg(number));
  return paths;
}

}  // namespace

FileManagerController::FileManagerController(QObject* parent)
    : MyController(parent),
      m_tiles(new RecordListModel<FileManagerTile>(this)),
      m_recent(new RecordListModel<FileManagerRecentFile>(this)) {
  // 2411724 bytes divided by 1048576 read "2.30 MB".
  m_tiles->addRole("sizeText", [](const FileManagerTile& tile) { return Utils::getStorageStringFromByte(tile.size); });
  m_tiles->setRecords({
      {QStringLiteral("fileZipLine"), QStringLiteral("Admin-sketch.zip"), 2411724},
      {QStringLiteral("folder5Line"), QStringLiteral("Compile Version"), 91435827},
      {QStringLiteral("folder5Line"), QStringLiteral("admin.zip"), 47290777},
      {QStringLiteral("filePdfLine"), QStringLiteral("Docs.pdf"), 7864320},
      {QStringLiteral("filePdfLine"), QStringLiteral("License-details.pdf"), 802816},
      {QStringLiteral("folder5Line"), QStringLiteral("Purchase Verification"), 2306867},
      {QStringLiteral("folder5Line"), QStringLiteral("Admin Integrations"), 916455424},
  });
  m_recent->addRole("dateText", [](const FileManagerRecentFile& file) {
    // The dates are calendar dates in UTC: shown as such in every time zone.
    return Utils::getDateStringFromDateTime(file.modified.toUTC(), true);
  });
  m_recent->addRole("sizeText",
                    [](const FileManagerRecentFile& file) { return Utils::getStorageStringFromByte(file.size); });
  // The values follow the declaration order of FileManagerRecentFile. Name, modifiedBy and owner
  // are all strings, so swapping two of them would still compile.
  m_recent->setRecords({
      {QStringLiteral("App Design & Development"), fileManagerUtcDate(2023, 1, 25), QStringLiteral("Amara"), 134217728,
       QStringLiteral("Amara Okafor"), fileManagerAvatars({1, 2, 3, 4})},
      {QStringLiteral("Admin-sketch-design.zip"), fileManagerUtcDate(2020, 2, 13), QStringLiteral("Brightloom"),
       546308096, QStringLiteral("Bright Loom"), fileManagerAvatars({1, 3, 4})},
      {QStringLiteral("Annualreport.pdf"), fileManagerUtcDate(2020, 2, 13), QStringLiteral("Lucas"), 7549747,
       QStringLiteral("Lucas Moreau"), fileManagerAvatars({6, 5, 2})},
      {QStringLiteral("Wireframes"), fileManagerUtcDate(2023, 1, 25), QStringLiteral("Zawadi"), 56832819,
       QStringLiteral("Zawadi Mwangi"), fileManagerAvatars({1, 2, 3, 4})},
      {QStringLiteral("Documentation.docs"), fileManagerUtcDate(2020, 2, 13), QStringLiteral("Ines"), 8703180,
       QStringLiteral("Ines Navarro"), fileManagerAvatars({5, 2})},
  });
}

void FileManagerController::onSelectGridToggle(int value) {
  m_selectedViewToggle = value;
  update();
}
