/*
 * Draws the filler texts once, at construction, and works out dialog insets: 1000 gives 650.
 */
#include "modals_controller.h"

#include "dummy_texts.h"

#include <algorithm>

ModalsController::ModalsController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

double ModalsController::positionedInset(double extent) { return std::max(0.0, extent - kPositionedBand); }
