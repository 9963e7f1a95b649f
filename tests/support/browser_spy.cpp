/*
 * Catches URLs given to QDesktopServices for the chosen schemes and records them instead of
 * opening them.
 */
#include "support/browser_spy.h"

#include <QDesktopServices>

BrowserSpy::BrowserSpy(QStringList schemes) : m_schemes(std::move(schemes)) {
  // Qt finds open() by this string at run time, so rename both together.
  for (const QString& scheme : m_schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
}

BrowserSpy::~BrowserSpy() {
  for (const QString& scheme : m_schemes) QDesktopServices::unsetUrlHandler(scheme);
}

void BrowserSpy::open(const QUrl& url) { opened.append(url); }

QStringList BrowserSpy::localFiles() const {
  QStringList paths;
  // A non-file URL gives an empty entry, keeping indexes aligned with opened.
  for (const QUrl& url : opened) paths.append(url.toLocalFile());
  return paths;
}
