/*
 * Runs a paged image gallery, the upload of picked files and a list of generated images. A gallery
 * load either restarts at page 1 or appends the next page, and both end in applyPage, which
 * records whether more pages follow. Tickets let a newer load outdate an older one; the gallery,
 * the categories and the generated images count theirs separately, so they do not cancel each
 * other. After each co_await the coroutines test a QPointer before using members, since the
 * controller may be gone by then. Deletions are described as callbacks and run by the record kit.
 */
#include "image_controller.h"

#include "controller/apps/images/add_zipped_images_controller.h"
#include "controller/controller_registry.h"
#include "controller/kit/record_delete.h"
#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/image_category_service.h"
#include "helpers/services/image_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/formatters.h"

#include <QUrl>

#include <algorithm>

namespace {


/// "<translated key> <failure>", as the image pages word a failed load.
QString failedTo(const char* key, const std::exception& error) {
  return FailureWords(translated(key), QStringLiteral(" ")).text(error);
}

}  // namespace

ImageController::ImageController(QObject* parent)
    : ReactiveController(parent),
      m_images(new RecordListModel<ImageModel>(this)),
      m_generated(new RecordListModel<UserGeneratedImage>(this)),
      m_promptController(new TextFieldController(this)),
      m_categoryChoices(new ChoiceList(this)) {
  // When a picture was uploaded or made, as its tile's controls name it.
  m_images->addRole("uploadedAtText", [](const ImageModel& image) { return Utils::formatDjangoDateTime(image.uploadedAt); });
  m_generated->addRole("generatedAtText", [](const UserGeneratedImage& image) {
    return Utils::formatDjangoDateTime(image.generatedAt);
  });
}

void ImageController::onInit() {
  ReactiveController::onInit();
  fetchImages();
  // The zip upload opened over the gallery registers through the same
  // registry and so works on this instance.
  m_zipController = ControllerRegistry::instance()->put<AddZippedImagesController>();
  if (m_zipController) {
    // Each successful zip upload restarts the gallery at page 1. With this controller as the
    // context object, the connection ends when it is destroyed.
    connect(m_zipController, &AddZippedImagesController::uploadSucceeded, this, [this] { fetchImages(true); });
  }
}

QVariant ImageController::selectedCategoryValue() const {
  return m_selectedCategory ? QVariant(*m_selectedCategory) : QVariant();
}

QVariantList ImageController::selectedFileList() const {
  QVariantList files;
  files.reserve(m_selectedFiles.size());
  for (const UploadFile& file : m_selectedFiles) {
    // A file that is no picture is shown by its name, never handed to the view to decode.
    const bool picture = !m_notPictures.contains(file.path);
    files.append(QVariantMap{{QStringLiteral("name"), file.name},
                             {QStringLiteral("picture"), picture},
                             {QStringLiteral("url"), picture ? QUrl::fromLocalFile(file.path).toString() : QString()}});
  }
  return files;
}

// ---- the gallery -------------------------------------------------------------

void ImageController::applyPage(QList<ImageModel> images, int count, std::optional<QString> next) {
  // Appending serves both callers: a reset has already emptied the list, and a further page
  // belongs below the rows that are there.
  m_images->appendAll(std::move(images));
  m_totalCount = count;
  // No next page ends the paging: loadMoreImagesAsync returns at once when this is empty.
  m_nextPage = std::move(next);
}

void ImageController::fetchImages(bool reset) { fireAndForget(fetchImagesAsync(reset)); }

QCoro::Task<> ImageController::fetchImagesAsync(bool reset) {
  QPointer<ImageController> guard(this);
  // The list is emptied before the request goes out, so rows of the previous category do not stay
  // visible while the new ones load. Without a reset the current page is fetched and appended to
  // what is there.
  if (reset) {
    m_currentPage = 1;
    m_images->setRecords({});
  }
  // Raising the ticket outdates an older reload and also a loadMoreImagesAsync still in flight,
  // which compares against the same counter.
  const int ticket = ++m_pageTicket;
  BusyScope busy(this, m_loading);
  QString failure;
  try {
    ImagePage page = co_await ImageService::fetchImages(m_selectedCategory, m_currentPage);
    if (!guard || ticket != m_pageTicket) co_return;
    // Cleared only once a load succeeds, so an earlier failure stays readable while the retry
    // runs.
    m_imagesFailureText.clear();
    applyPage(std::move(page.rows), static_cast<int>(page.count), std::move(page.next));
    co_return;
  } catch (const std::exception& error) {
    failure = failedTo("failed_to_fetch_images", error);
  }
  if (!guard || ticket != m_pageTicket) co_return;
  m_imagesFailureText = failure;
  Utils::showSnackBar(failure);
}

void ImageController::loadMoreImages() { fireAndForget(loadMoreImagesAsync()); }

QCoro::Task<> ImageController::loadMoreImagesAsync() {
  // One further page at a time: a second request while one runs would raise the page number twice.
  if (m_loadingMore.busy() || !m_nextPage) co_return;
  QPointer<ImageController> guard(this);
  // A reload started meanwhile replaces the list: this page no longer belongs.
  const int ticket = m_pageTicket;
  BusyScope busy(this, m_loadingMore);
  // Raised before the request and taken back on failure. With page 1 shown, a failed load goes 1,
  // 2, 1, and the next try asks for page 2 again.
  ++m_currentPage;
  QString failure;
  try {
    ImagePage page = co_await ImageService::fetchImages(m_selectedCategory, m_currentPage);
    if (!guard || ticket != m_pageTicket) co_return;
    applyPage(std::move(page.rows), static_cast<int>(page.count), std::move(page.next));
    co_return;
  } catch (const std::exception& error) {
    failure = failedTo("failed_to_load_more_images", error);
  }
  // An outdated load must not lower the page number: a reset has already set it to 1, and lowering
  // it would give 0.
  if (!guard || ticket != m_pageTicket) co_return;
  --m_currentPage;
  Utils::showSnackBar(failure);
}

void ImageController::setSelectedCategory(const QString& categoryId) {
  // An empty id means no category filter; the service then receives no category, and
  // uploadSelected refuses to run until one is chosen.
  m_selectedCategory = categoryId.isEmpty() ? std::nullopt : std::optional<QString>(categoryId);
  m_currentPage = 1;
  fetchImages(true);
}

void ImageController::fetchCategories() { fireAndForget(fetchCategoriesAsync()); }

QCoro::Task<> ImageController::fetchCategoriesAsync() {
  QPointer<ImageController> guard(this);
  // A counter of its own: refreshGallery starts this load together with an image load, and sharing
  // a ticket would make one discard the other.
  const int ticket = ++m_categoryTicket;
  BusyScope busy(this, m_loading);
  QString failure;
  try {
    QList<ImageCategoryModel> categories = co_await ImageCategoryService::fetchCategories();
    if (!guard || ticket != m_categoryTicket) co_return;
    m_categories = std::move(categories);
    QList<Choice> choices;
    choices.reserve(m_categories.size());
    // std::as_const keeps the loop from detaching the implicitly shared list, which could copy it.
    for (const ImageCategoryModel& category : std::as_const(m_categories)) choices.append({category.name, category.id});
    m_categoryChoices->set(std::move(choices));
    co_return;
  } catch (const std::exception& error) {
    failure = failedTo("failed_to_fetch_categories", error);
  }
  if (!guard || ticket != m_categoryTicket) co_return;
  Utils::showSnackBar(failure);
}

// Starts both loads without waiting for either; they may finish in any order.
void ImageController::refreshGallery() {
  fetchCategories();
  fetchImages(true);
}

// ---- picking and uploading ---------------------------------------------------

void ImageController::onSelectMultipleFile(bool multiple) {
  m_selectMultipleFile = multiple;
  update();
}

void ImageController::pickFiles() { fireAndForget(pickFilesAsync()); }

QCoro::Task<> ImageController::pickFilesAsync() {
  QPointer<ImageController> guard(this);
  FilePickOptions options;
  options.extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                        QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp")};
  options.multiple = m_selectMultipleFile;
  try {
    const std::optional<PickedFiles> picked = co_await FilePicker::current()->pick(options);
    // A cancelled pick ends here and leaves the selection unchanged.
    if (!guard || !picked) co_return;
    for (const PickedFile& file : *picked) {
      // New picks are added to the earlier ones rather than replacing them.
      m_selectedFiles.append(UploadFile::fromPicked(file));
      // Remembered by path, not by position, so removing a file from the selection does not shift
      // the marks of the others.
      if (!file.showsAsPicture()) m_notPictures.insert(file.path);
    }
    update();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(FailureWords(translated("file_picking_failed")).text(error));
  }
}

void ImageController::removeFile(int index) {
  // removeAt needs a valid index, so one outside the list is ignored.
  if (index < 0 || index >= m_selectedFiles.size()) return;
  m_selectedFiles.removeAt(index);
  update();
}

// The missing category is reported, while a click during a running upload is ignored silently.
// That busy test is made here, not in uploadFilesAsync.
void ImageController::uploadSelected() {
  if (!m_selectedCategory) {
    Utils::showSnackBar(translated("please_select_category"));
    return;
  }
  if (m_uploading.busy()) return;
  fireAndForget(uploadFilesAsync(*m_selectedCategory));
}

// The category id is passed by value, so changing the gallery's category during the upload does
// not redirect it.
QCoro::Task<> ImageController::uploadFilesAsync(QString categoryId) {
  if (m_selectedFiles.isEmpty()) {
    Utils::showSnackBar(translated("no_files_selected"));
    co_return;
  }
  QPointer<ImageController> guard(this);
  BusyScope busy(this, m_uploading);
  try {
    const Utils::ResultMap result = co_await ImageService::uploadImagesUniversal(m_selectedFiles, categoryId);
    if (!guard) co_return;
    if (result.success) {
      Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
      // Only a success empties the selection; after a failure the files stay for another try.
      m_selectedFiles.clear();
      // Awaited rather than started on the side, so the uploading state lasts until the gallery
      // has reloaded.
      co_await fetchImagesAsync(true);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("upload_failed") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(exceptionText(error));
  }
}

void ImageController::deleteImage(const QString& id) { fireAndForget(deleteImageAsync(id)); }

// The id is taken by value because the coroutine can outlive the caller's string; the callbacks
// hold copies of their own.
QCoro::Task<> ImageController::deleteImageAsync(QString id) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_image");
  deletion.send = [id] { return ImageService::deleteImage(id); };
  deletion.failure = translated("failed_to_delete_image");
  deletion.failure.shows = FailureWords::Shows::Cause;
  deletion.remove = [this, id] { m_images->removeWhere([&id](const ImageModel& image) { return image.id == id; }); };
  // A pointer to the member, so the record kit can adjust the gallery's count itself.
  deletion.total = &m_totalCount;
  deletion.order = RecordDelete::Order::SayThenReload;
  // The reload restarts at page 1, so pages added by loadMoreImages have to be loaded again.
  deletion.reload = [this] { return fetchImagesAsync(true); };
  co_await RecordKit::deleteRecord(this, m_loading, std::move(deletion));
}

// ---- generated images --------------------------------------------------------

void ImageController::fetchAiImages() { fireAndForget(fetchAiImagesAsync()); }

QCoro::Task<> ImageController::fetchAiImagesAsync() {
  QPointer<ImageController> guard(this);
  const int ticket = ++m_generatedTicket;
  BusyScope busy(this, m_loading);
  QString failure;
  try {
    GeneratedImagesResult answer = co_await ImageService::fetchAiImages();
    if (!guard || ticket != m_generatedTicket) co_return;
    // A load can fail in two ways, by an unsuccessful answer or by an exception. Both set the
    // failure text and meet below the try block.
    if (answer.result.success) {
      m_generatedImagesFailureText.clear();
      m_generated->setRecords(std::move(answer.images));
      co_return;
    }
    failure = answer.result.error.isEmpty() ? translated("failed_to_fetch_ai_images") : answer.result.error;
  } catch (const std::exception& error) {
    // Tested here because nothing after the try block tests again; the path of an unsuccessful
    // answer has already passed the same test.
    if (!guard || ticket != m_generatedTicket) co_return;
    failure = exceptionText(error);
  }
  m_generatedImagesFailureText = failure;
  Utils::showSnackBar(failure);
}

void ImageController::generateAiImage() { fireAndForget(generateAiImageAsync()); }

QCoro::Task<> ImageController::generateAiImageAsync() {
  // A second request while one runs is dropped without a message.
  if (m_generating.busy()) co_return;
  QPointer<ImageController> guard(this);
  const QString prompt = m_promptController->text().trimmed();
  if (prompt.isEmpty()) {
    Utils::showSnackBar(translated("prompt_cannot_be_empty"));
    // Reached with an empty or blank prompt; clearing removes leftover spaces from the field.
    m_promptController->clear();
    co_return;
  }
  BusyScope busy(this, m_generating);
  try {
    const Utils::ResultMap result = (co_await ImageService::generateAiImage(prompt)).result;
    if (!guard) co_return;
    if (result.success) {
      m_promptController->clear();
      // Started without waiting, so the success message does not depend on the list having
      // arrived.
      fetchAiImages();
      Utils::showSnackBar(translated("image_generated"), Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("error_occured") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(exceptionText(error));
  }
}

void ImageController::deleteAiImage(const QString& id) { fireAndForget(deleteAiImageAsync(id)); }

QCoro::Task<> ImageController::deleteAiImageAsync(QString id) {
  RecordDelete deletion;
  deletion.question = translated("flag_warning");
  deletion.send = [id] { return ImageService::deleteAiImage(id); };
  deletion.failure = translated("delete_failed");
  deletion.failure.shows = FailureWords::Shows::Cause;
  // Unlike deleteImageAsync, this sets neither a total nor a reload: removing the row is the only
  // update of the list given here.
  deletion.remove = [this, id] {
    m_generated->removeWhere([&id](const UserGeneratedImage& image) { return image.id == id; });
  };
  co_await RecordKit::deleteRecord(this, m_loading, std::move(deletion));
}

void ImageController::downloadImage(const QString& url) { fireAndForget(downloadImageAsync(url)); }

QCoro::Task<> ImageController::downloadImageAsync(QString url) {
  QPointer<ImageController> guard(this);
  try {
    co_await Utils::downloadFile(url);
  } catch (const std::exception& error) {
    // The download uses no member; the guard only keeps a failure from being reported once the
    // controller is gone. A success shows no message here.
    if (!guard) co_return;
    Utils::showSnackBar(translated("download_failed") + QStringLiteral(": ") + exceptionText(error));
  }
}
