#pragma once

#include "controller/my_controller.h"

#include <QStringList>

// The controllers of the gallery's still pages: they hold nothing but what
// MyController gives (a redraw on a change of theme or language), and the
// placeholders page's filler texts.

/// The gallery's breadcrumb page.
class BreadcrumbController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit BreadcrumbController(QObject* parent = nullptr) : MyController(parent) {}
};

/// The gallery's spinners page.
class SpinnersController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit SpinnersController(QObject* parent = nullptr) : MyController(parent) {}
};

/// The gallery's tooltips page.
class ToolTipController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit ToolTipController(QObject* parent = nullptr) : MyController(parent) {}
};

/// The gallery's progress bars page.
class ProgressController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit ProgressController(QObject* parent = nullptr) : MyController(parent) {}
};

/// The controller of a gallery page not built yet (GalleryPlaceholder
/// registers one, tagged with the screen's name): it holds nothing, and like
/// every page's controller it goes with its route.
class GalleryPlaceholderController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit GalleryPlaceholderController(QObject* parent = nullptr) : MyController(parent) {}
};

/// The gallery's placeholders page: twelve filler texts, drawn when it is made.
class PlaceholdersController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)

 public:
  Q_INVOKABLE explicit PlaceholdersController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }

 private:
  QStringList m_dummyTexts;
};
