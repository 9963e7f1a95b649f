#pragma once

#include "controller/apps/images/add_zipped_images_controller.h"
#include "controller/kit/busy_scope.h"
#include "controller/kit/choice_list.h"
#include "controller/kit/record_list_model.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/text_field_controller.h"
#include "model/image_category_model.h"
#include "model/image_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

/// The two image pages: the gallery (pages of 20 filtered by a category, the
/// upload of picked images into a category, deletions, the reload after each
/// zip upload) and the images generated from a prompt (the list, the
/// generation, downloads and deletions). Every outcome shows in a snack bar:
/// failures in red, successes in green once the gateway has answered.
class ImageController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  /// The gallery's images loaded so far, page after page ("recordId",
  /// "thumbnail", "categoryName").
  Q_PROPERTY(RecordListModelBase* images READ imageRows CONSTANT)
  /// The generated images ("recordId", "image").
  Q_PROPERTY(RecordListModelBase* generatedImages READ generatedRows CONSTANT)
  /// The category filter's choices: the names, each for its id; set when the
  /// categories load.
  Q_PROPERTY(ChoiceList* categoryChoices READ categoryChoices CONSTANT)
  /// The chosen category's id; undefined while the gallery is unfiltered.
  Q_PROPERTY(QVariant selectedCategory READ selectedCategoryValue NOTIFY updated)
  /// The files picked for the next upload, in picking order: {"name",
  /// "picture" (it can be read as one), "url" (empty when it cannot)}.
  Q_PROPERTY(QVariantList selectedFiles READ selectedFileList NOTIFY updated)
  /// Whether a pick may choose several files at once.
  Q_PROPERTY(bool selectMultipleFile READ selectMultipleFile NOTIFY updated)
  /// A gallery page, the categories, the generated images or a deletion loads.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// The newest load of the gallery (of the generated images) failed: its
  /// message, as in the snack bar; empty otherwise.
  Q_PROPERTY(QString imagesFailureText READ imagesFailureText NOTIFY updated)
  Q_PROPERTY(QString generatedImagesFailureText READ generatedImagesFailureText NOTIFY updated)
  Q_PROPERTY(bool uploading READ uploading NOTIFY updated)
  Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY updated)
  Q_PROPERTY(bool generating READ generating NOTIFY updated)
  /// Every image that matches the filter.
  Q_PROPERTY(int totalCount READ totalCount NOTIFY updated)
  /// The number of the last gallery page asked for.
  Q_PROPERTY(int currentPage READ currentPage NOTIFY updated)
  /// Whether the gateway has a following page.
  Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY updated)
  /// The generation's prompt.
  Q_PROPERTY(TextFieldController* promptController READ promptController CONSTANT)

 public:
  Q_INVOKABLE explicit ImageController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<ImageModel>* images() const { return m_images; }
  [[nodiscard]] RecordListModelBase* imageRows() const { return m_images; }
  [[nodiscard]] RecordListModel<UserGeneratedImage>* generatedImages() const { return m_generated; }
  [[nodiscard]] RecordListModelBase* generatedRows() const { return m_generated; }
  [[nodiscard]] const QList<ImageCategoryModel>& categories() const { return m_categories; }
  [[nodiscard]] ChoiceList* categoryChoices() const { return m_categoryChoices; }
  [[nodiscard]] const std::optional<QString>& selectedCategory() const { return m_selectedCategory; }
  [[nodiscard]] QVariant selectedCategoryValue() const;
  [[nodiscard]] const QList<UploadFile>& selectedFiles() const { return m_selectedFiles; }
  [[nodiscard]] QVariantList selectedFileList() const;
  [[nodiscard]] bool selectMultipleFile() const { return m_selectMultipleFile; }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] const QString& imagesFailureText() const { return m_imagesFailureText; }
  [[nodiscard]] const QString& generatedImagesFailureText() const { return m_generatedImagesFailureText; }
  [[nodiscard]] bool uploading() const { return m_uploading.busy(); }
  [[nodiscard]] bool loadingMore() const { return m_loadingMore.busy(); }
  [[nodiscard]] bool generating() const { return m_generating.busy(); }
  [[nodiscard]] int totalCount() const { return static_cast<int>(m_totalCount); }
  [[nodiscard]] int currentPage() const { return m_currentPage; }
  [[nodiscard]] bool hasNextPage() const { return m_nextPage.has_value(); }
  [[nodiscard]] TextFieldController* promptController() const { return m_promptController; }

  /// Loads the first gallery page and follows the registered zip upload
  /// (registering one when there is none): each successful zip upload reloads
  /// the gallery from page 1.
  void onInit() override;

  /// Loads a gallery page: page 1 into an emptied list with `reset`, else the
  /// current page added to the list. A newer load supersedes an older one
  /// still running, so the list never holds a page twice.
  Q_INVOKABLE void fetchImages(bool reset = false);
  [[nodiscard]] QCoro::Task<> fetchImagesAsync(bool reset = false);
  /// Adds the following page; nothing while one loads or on the last page. A
  /// failed page is asked for again the next time.
  Q_INVOKABLE void loadMoreImages();
  [[nodiscard]] QCoro::Task<> loadMoreImagesAsync();
  /// Filters the gallery by the category (an empty id: none) from page 1.
  Q_INVOKABLE void setSelectedCategory(const QString& categoryId);
  /// Loads the category filter's choices.
  Q_INVOKABLE void fetchCategories();
  [[nodiscard]] QCoro::Task<> fetchCategoriesAsync();
  /// The gallery's refresh: the categories, and the images from page 1.
  Q_INVOKABLE void refreshGallery();

  Q_INVOKABLE void onSelectMultipleFile(bool multiple);
  /// Lets the user pick images; they join those picked before.
  Q_INVOKABLE void pickFiles();
  [[nodiscard]] QCoro::Task<> pickFilesAsync();
  /// Drops a picked file (by its place in selectedFiles).
  Q_INVOKABLE void removeFile(int index);
  /// The gallery's upload button: "please_select_category" without a chosen
  /// category, nothing while an upload runs, else uploadFiles into it.
  Q_INVOKABLE void uploadSelected();
  /// Uploads the picked files into the category; on success they are
  /// forgotten and the gallery reloads from page 1. A failure keeps them.
  [[nodiscard]] QCoro::Task<> uploadFilesAsync(QString categoryId);
  /// Asks first, then deletes the gallery image and reloads from page 1.
  Q_INVOKABLE void deleteImage(const QString& id);
  [[nodiscard]] QCoro::Task<> deleteImageAsync(QString id);

  /// Loads the generated images.
  Q_INVOKABLE void fetchAiImages();
  [[nodiscard]] QCoro::Task<> fetchAiImagesAsync();
  /// Generates an image from the prompt (without surrounding blanks); ignored
  /// while one is generated. The prompt is emptied after a success and after
  /// an empty prompt; a refused or failed generation keeps it.
  Q_INVOKABLE void generateAiImage();
  [[nodiscard]] QCoro::Task<> generateAiImageAsync();
  /// Asks first, then deletes the generated image and drops it from the list.
  Q_INVOKABLE void deleteAiImage(const QString& id);
  [[nodiscard]] QCoro::Task<> deleteAiImageAsync(QString id);
  /// Saves the picture in the documents folder; only a failure is shown.
  Q_INVOKABLE void downloadImage(const QString& url);
  [[nodiscard]] QCoro::Task<> downloadImageAsync(QString url);

 private:
  void applyPage(QList<ImageModel> images, int count, std::optional<QString> next);

  RecordListModel<ImageModel>* m_images;
  RecordListModel<UserGeneratedImage>* m_generated;
  TextFieldController* m_promptController;
  QPointer<AddZippedImagesController> m_zipController;
  QList<ImageCategoryModel> m_categories;
  ChoiceList* m_categoryChoices;
  QList<UploadFile> m_selectedFiles;
  /// The picked files that cannot be read as pictures.
  QSet<QString> m_notPictures;
  std::optional<QString> m_selectedCategory;
  std::optional<QString> m_nextPage;
  bool m_selectMultipleFile = true;
  int m_currentPage = 1;
  qint64 m_totalCount = 0;
  // Each gallery load takes a ticket; only the newest one's page lands.
  int m_pageTicket = 0;
  QString m_imagesFailureText;
  QString m_generatedImagesFailureText;
  int m_categoryTicket = 0;
  int m_generatedTicket = 0;
  BusyCounter m_loading;
  BusyCounter m_uploading;
  BusyCounter m_loadingMore;
  BusyCounter m_generating;
};
