#pragma once

#include "helpers/services/http_client.h"

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QSize>
#include <QString>
#include <QUrl>

#include <chrono>

/// Pictures at addresses the gateway names (notification images, plots,
/// predictions …), for QML's Image through the "image://gateway/" provider:
///
///   Image { source: GatewayImages.source(url, radius * Screen.devicePixelRatio)
///           sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio) }
///
/// (the kit's GatewayImage does this). Only absolute http and https addresses
/// are loaded, through the application's HTTP client (its time-out, its size
/// limit for a file and its redirect rules) on the pictures' own connections,
/// so pictures that come slowly never hold a page's request back: no picture
/// a gateway names is ever loaded by the toolkit's own network access. The
/// session's "Authorization" header goes only to the gateway's own origin
/// (scheme, host and port of the API base URL); any other host gets the
/// request without a header. A picture's whole answer has a deadline
/// (deadline(), 60 s): one that comes more slowly fails, and says so.
///
/// An address is fetched once while something holds it (a GatewayPicture, as
/// each GatewayImage has, or a request of the provider's): its bytes are kept
/// and every size asked of it is made from them, so a window resized fetches
/// nothing again. When the last holder goes (the page is left), a fetch still
/// under way is abandoned and its connection closed, and the bytes go.
///
/// With a source size the picture comes back covering exactly that size
/// (scaled, centred, the rest cut off) with its corners rounded to the
/// radius; a fitted source (fittedSource) comes back whole, no wider than the
/// source size's width. A picture that cannot be had says why (failureOf).
class GatewayImages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  /// The object QML reads; installs the image provider on the engine once.
  static GatewayImages* create(QQmlEngine* engine, QJSEngine*);

  /// The provider's source for an address and a corner radius in device
  /// pixels; empty when the address is not absolute http or https.
  Q_INVOKABLE static QString source(const QString& url, qreal radius = 0);
  /// The provider's source for the picture whole, scaled down to the source
  /// size's width when wider (a plot); empty as above.
  Q_INVOKABLE static QString fittedSource(const QString& url);
  /// Why the picture at this address could not be had the last time it was
  /// asked for, in the user's language: the status in words ("404 Not
  /// Found"), the client's failure ("The answer is too large (600 MB)"), or a
  /// picture that cannot be read; empty when it came.
  Q_INVOKABLE static QString failureOf(const QString& url);

  /// Whether the address shares the API base URL's scheme, host and port.
  [[nodiscard]] static bool isGatewayOrigin(const QUrl& url);
  /// GETs the picture on the pictures' connections, within deadline(): with
  /// the session's headers from the gateway's origin (failing as the services
  /// do without a token), without any header from elsewhere. The request ends
  /// when `owner` (if any) is destroyed. Throws AppException for an address
  /// that is not http or https.
  [[nodiscard]] static QCoro::Task<HttpResponse> fetch(QUrl url, QObject* owner = nullptr);
  /// The most a picture's whole answer may take: 60 s; tests shorten it.
  [[nodiscard]] static std::chrono::milliseconds deadline();
  static void setDeadline(std::chrono::milliseconds deadline);
  /// The picture scaled to cover `size` (centred, the rest cut off) with
  /// transparent rounded corners; as it is when the size is empty.
  [[nodiscard]] static QImage shape(const QImage& image, const QSize& size, qreal radius);
  /// The picture scaled down, its shape kept, to the size's width when it is
  /// wider (and to its height, when one is given and the picture is taller);
  /// as it is otherwise.
  [[nodiscard]] static QImage fitted(const QImage& image, const QSize& size);
  /// Keeps (or, empty, forgets) why the picture at an address could not be
  /// had. Any thread.
  static void setFailure(const QUrl& url, const QString& why);

 private:
  explicit GatewayImages(QObject* parent = nullptr) : QObject(parent) {}
};

/// Holds the picture at an address for as long as it lives (a GatewayImage's
/// own): the picture is fetched once, however many sizes are asked of it, and
/// a fetch under way ends when no holder is left.
///
///   GatewayPicture { url: picture.url }
class GatewayPicture : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

 public:
  explicit GatewayPicture(QObject* parent = nullptr) : QObject(parent) {}
  ~GatewayPicture() override;
  GatewayPicture(const GatewayPicture&) = delete;
  GatewayPicture& operator=(const GatewayPicture&) = delete;

  [[nodiscard]] QString url() const { return m_url; }
  void setUrl(const QString& url);

 signals:
  void urlChanged();

 private:
  QString m_url;
  /// The address held (empty while none is).
  QUrl m_held;
};
