#pragma once

#include "helpers/services/http_client.h"

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQmlEngine>
#include <QSize>
#include <QString>
#include <QUrl>

#include <chrono>

/// Pictures at addresses the gateway names (notification images, plots,
/// predictions …), for QML's Image through the "image://gateway/" provider:
///
///   GatewayPicture { id: held; url: picture.url; item: picture }
///   Image { source: GatewayImages.source(url, radius * Screen.devicePixelRatio, held.attempt)
///           sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio) }
///
/// (the kit's GatewayImage does this). Only absolute http and https addresses
/// are loaded, through the application's HTTP client (its time-out, its size
/// limit for a file and its redirect rules) on the pictures' own connections,
/// so pictures that come slowly never hold a page's request back: no picture
/// a gateway names is ever loaded by the toolkit's own network access. The
/// session's "Authorization" header goes only to the gateway's own origin
/// (scheme, host and port of the API base URL); any other host gets the
/// request without a header. A picture waits for a free connection before it
/// goes out (the client's own queue), and its time-outs count from then: its
/// whole answer has a deadline (deadline(), 60 s) from when it goes out, and
/// one that comes more slowly fails, and says so.
///
/// An address is fetched once while something holds it (a GatewayPicture, as
/// each GatewayImage has, or a request of the provider's): its bytes are kept
/// and every size asked of it is made from them, so a window resized fetches
/// nothing again. When the last holder goes (the page is left), a fetch still
/// under way is abandoned and its connection closed, and the bytes go. A
/// picture that could not be had says why (GatewayPicture's failureText), and
/// is asked for again, as a new attempt, by a holder that asks it
/// (GatewayPicture::askAgain): one whose item comes back into sight, or a new
/// holder (an item made again, as a list reloaded makes its rows).
///
/// With a source size the picture comes back covering exactly that size
/// (scaled, centred, the rest cut off) with its corners rounded to the
/// radius; a fitted source (fittedSource) comes back whole, no wider than the
/// source size's width.
class GatewayImages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  /// The object QML reads; installs the image provider on the engine once.
  static GatewayImages* create(QQmlEngine* engine, QJSEngine*);

  /// The provider's source for an address, a corner radius in device pixels
  /// and the attempt (GatewayPicture's); empty when the address is not
  /// absolute http or https.
  Q_INVOKABLE static QString source(const QString& url, qreal radius = 0, int attempt = 0);
  /// The provider's source for the picture whole, scaled down to the source
  /// size's width when wider (a plot); empty as above.
  Q_INVOKABLE static QString fittedSource(const QString& url, int attempt = 0);

  /// Whether the address shares the API base URL's scheme, host and port.
  [[nodiscard]] static bool isGatewayOrigin(const QUrl& url);
  /// GETs the picture on the pictures' connections, within deadline() once it
  /// is out: with the session's headers from the gateway's origin (failing as
  /// the services do without a token), without any header from elsewhere. The
  /// request ends when `owner` (if any) is destroyed, waiting or out. Throws
  /// AppException for an address that is not http or https.
  [[nodiscard]] static QCoro::Task<HttpResponse> fetch(QUrl url, QObject* owner = nullptr);
  /// The most a picture's whole answer may take once it is out: 60 s; tests
  /// shorten it.
  [[nodiscard]] static std::chrono::milliseconds deadline();
  static void setDeadline(std::chrono::milliseconds deadline);
  /// The picture scaled to cover `size` (centred, the rest cut off) with
  /// transparent rounded corners; as it is when the size is empty.
  [[nodiscard]] static QImage shape(const QImage& image, const QSize& size, qreal radius);
  /// The picture scaled down, its shape kept, to the size's width when it is
  /// wider (and to its height, when one is given and the picture is taller);
  /// as it is otherwise.
  [[nodiscard]] static QImage fitted(const QImage& image, const QSize& size);

 private:
  explicit GatewayImages(QObject* parent = nullptr) : QObject(parent) {}
};

class HeldPicture;

/// Holds the picture at an address for as long as it lives (a GatewayImage's
/// own): the picture is fetched once, however many sizes are asked of it, and
/// a fetch under way ends when no holder is left. It says whether the picture
/// could not be had, and why; such a picture is asked for again when the
/// item that shows it comes back into sight (after it was out of the window,
/// scrolled away or under another page), and when a holder starts holding
/// it (a row made again).
///
///   GatewayPicture { id: held; url: picture.url; item: picture }
class GatewayPicture : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
  /// The item that shows it: while the picture has failed, its coming back
  /// into sight asks for the picture again.
  Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
  /// It could not be had (the last attempt failed).
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
  /// Why, in the user's language: the status in words ("404 Not Found"), the
  /// client's failure ("Connection timed out", "The answer is too large (600
  /// MB)"), or a picture that cannot be read; empty unless it failed.
  Q_PROPERTY(QString failureText READ failureText NOTIFY stateChanged)
  /// Rises each time it is asked for again: part of the image's source, so
  /// that no view takes the failure of an earlier attempt.
  Q_PROPERTY(int attempt READ attempt NOTIFY stateChanged)

 public:
  explicit GatewayPicture(QObject* parent = nullptr);
  ~GatewayPicture() override;
  GatewayPicture(const GatewayPicture&) = delete;
  GatewayPicture& operator=(const GatewayPicture&) = delete;

  [[nodiscard]] QString url() const { return m_url; }
  void setUrl(const QString& url);
  [[nodiscard]] QQuickItem* item() const { return m_item; }
  void setItem(QQuickItem* item);
  [[nodiscard]] bool failed() const;
  [[nodiscard]] QString failureText() const;
  [[nodiscard]] int attempt() const;

  /// Asks for a picture that could not be had again (nothing otherwise).
  Q_INVOKABLE void askAgain();

  /// Whether some of the item lies in sight: shown, in a shown window, and
  /// within the window and every item above it that clips.
  [[nodiscard]] static bool inSight(const QQuickItem* item);

 signals:
  void urlChanged();
  void itemChanged();
  void stateChanged();

 private:
  /// Follows the item's sight while the picture has failed, frame by frame.
  void followSight();
  void stopFollowing();
  void sightMaybeChanged();

  QString m_url;
  /// The address held (empty while none is), and its picture.
  QUrl m_address;
  QPointer<HeldPicture> m_held;
  QPointer<QQuickItem> m_item;
  /// While following: the item was in sight at the last look.
  bool m_wasInSight = true;
  QMetaObject::Connection m_frames;
  QMetaObject::Connection m_windowWatch;
};
