#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QCoroTask>
#include <QSet>
#include <QUrl>
#include <QString>


/// One square of a slippy map: zoom level z, column x and row y.
struct TileKey {
  int z = 0;
  int x = 0;
  int y = 0;
  bool operator==(const TileKey& other) const = default;
};

inline size_t qHash(const TileKey& key, size_t seed = 0) { return qHashMulti(seed, key.z, key.x, key.y); }

/// Where a map view's tiles come from. A request is answered later, once, with
/// tileReady or tileFailed. The application's source loads them over the
/// network; tests and machines without one get none (the view then draws its
/// empty grid).
class TileSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual void request(TileKey key) = 0;
  /// The credit the tiles' provider asks to be shown with them.
  [[nodiscard]] virtual QString attribution() const { return {}; }

  /// The installed source, else the network's (from the build's URL template).
  [[nodiscard]] static TileSource* current();
  /// Puts a source in place (nullptr: the network's again). Not owned.
  static void install(TileSource* source);

 signals:
  void tileReady(TileKey key, const QImage& image);
  void tileFailed(TileKey key);
};

/// No tiles at all: every request fails at once.
class NoTileSource : public TileSource {
  Q_OBJECT

 public:
  using TileSource::TileSource;
  void request(TileKey key) override;
};

/// Tiles fetched from a URL template ("https://host/{z}/{x}/{y}.png"), asked
/// with a User-Agent naming norvia and its version, through the application's
/// HTTP client on the pictures' connections (a tile beyond them waits for one,
/// its time-out counting from when it goes out; the file's size limit). A
/// template that is not an absolute https URL (or http to this machine) loads
/// nothing.
class NetworkTileSource : public TileSource {
  Q_OBJECT

 public:
  explicit NetworkTileSource(QString urlTemplate, QString attribution = {}, QObject* parent = nullptr);

  void request(TileKey key) override;
  [[nodiscard]] QString attribution() const override { return m_attribution; }
  /// The URL of a tile; empty when the template may not be used.
  [[nodiscard]] QString urlOf(TileKey key) const;
  /// "norvia/<version>"
  [[nodiscard]] static QByteArray userAgent();

 private:
  QString m_template;
  QString m_attribution;
  bool m_usable = false;
  /// Asks for the tile and tells what came of it.
  QCoro::Task<> fetch(TileKey key, QUrl url);

  QSet<TileKey> m_inFlight;
};
