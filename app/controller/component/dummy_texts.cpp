/*
 * Builds a list by calling the filler text generator once per entry.
 */
#include "dummy_texts.h"

#include "helpers/utils/text_utils.h"

QStringList Gallery::dummyTexts(int count) {
  QStringList texts;
  texts.reserve(count);
  for (int i = 0; i < count; ++i) texts.append(MyTextUtils::getDummyText());
  return texts;
}
