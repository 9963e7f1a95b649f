/*
 * Draws the placeholders page's filler texts once, while its controller is constructed.
 */
#include "static_gallery_controllers.h"

#include "dummy_texts.h"

PlaceholdersController::PlaceholdersController(QObject* parent)
    : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}
