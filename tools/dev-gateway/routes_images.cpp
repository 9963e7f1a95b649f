// Image categories (each in one of the caller's projects), the gallery's
// images in pages, and the images generated from prompts. The pictures are
// drawn here as small SVG scenes; uploaded pictures are served back as sent.

#include "dev_gateway.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

// A category of pictures. It refers to its project by id alone; the project's name is looked up in
// the caller's project list when the category is written out, so an id missing from that list can
// still be shown.
struct Category {
  QString id;
  QString name;
  QString projectId;
  QString createdAt;
};

// A picture of the gallery, kept in two places under the same id: in its owner's list for the
// pages, and in pictureFiles for serving. The seed fixes the scene drawn when there is no content.
struct GalleryImage {
  QString id;
  QString categoryId;
  QString uploadedAt;
  quint32 seed = 0;
  /// An uploaded picture as sent (none: a drawn scene).
  QByteArray content;
  // Set together with content and read only when content is not empty; a drawn scene is sent as
  // SVG whatever this holds.
  QByteArray contentType;
};

// A picture made from a prompt. No picture data is kept: the scene is drawn again from the seed at
// each request.
struct GeneratedImage {
  QString id;
  QString prompt;
  QString generatedAt;
  quint32 seed = 0;
};

// Guards the five maps below. It is not recursive, so the helpers do not lock it themselves; a
// handler takes it before its first call to categoriesOf and holds it for as long as it uses the
// returned reference.
std::mutex imagesMutex;
// An owner's entry here also marks that the samples were laid out. It stays when the last category
// is deleted, so an emptied list is not filled again.
QMap<QString, QList<Category>> categoriesByOwner;
// Newest first, which is the order the pages are cut in.
QMap<QString, QList<GalleryImage>> imagesByOwner;
QMap<QString, QList<GeneratedImage>> generatedByOwner;
// Every picture by its file name, whoever owns it (addresses are unguessable ids).
QMap<QString, GalleryImage> pictureFiles;
// Keyed by the bare id; the address adds ".svg", which the media route takes off again.
QMap<QString, GeneratedImage> generatedFiles;

// Reads the first four bytes of the hash as one number, highest byte first, so the same text gives
// the same seed in every run. The cast to quint8 matters: where char is signed, a byte of 0x80 or
// more would otherwise widen to a number with its upper bits set and spoil the other bytes.
quint32 seedOf(const QString& text) {
  const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
  return (quint32(quint8(hash[0])) << 24) | (quint32(quint8(hash[1])) << 16) | (quint32(quint8(hash[2])) << 8) |
         quint32(quint8(hash[3]));
}

// "#rrggbb" of a hue (degrees), saturation and lightness (0..1).
QString hsl(double hue, double saturation, double lightness) {
  // Brings any hue into 0 up to 360. fmod keeps the sign of its input, hence the added turn and
  // the second fmod: -30 becomes 330, and 490 becomes 130.
  hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0);
  // The usual conversion: chroma is the spread between the strongest and weakest channel, x the
  // middle channel, and m the amount that lifts all three to the wanted lightness. Hue 120 at
  // saturation 1 and lightness 0.5 gives chroma 1, x 0 and m 0, so "#00ff00".
  const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
  const double x = chroma * (1 - std::abs(std::fmod(hue / 60.0, 2.0) - 1));
  const double m = lightness - chroma / 2;
  double r = 0, g = 0, b = 0;
  // One case for each sixth of the colour circle. The channel left at 0 is the weakest and ends up
  // as m alone.
  if (hue < 60) { r = chroma; g = x; } else if (hue < 120) { r = x; g = chroma; }
  else if (hue < 180) { g = chroma; b = x; } else if (hue < 240) { g = x; b = chroma; }
  else if (hue < 300) { r = x; b = chroma; } else { r = chroma; b = x; }
  // Rounds to the nearest step and clamps, so that a rounding error cannot produce a value outside
  // two hex digits.
  auto channel = [m](double v) { return std::clamp(int(std::lround((v + m) * 255)), 0, 255); };
  return QStringLiteral("#%1%2%3")
      .arg(channel(r), 2, 16, QLatin1Char('0'))
      .arg(channel(g), 2, 16, QLatin1Char('0'))
      .arg(channel(b), 2, 16, QLatin1Char('0'));
}

// A small landscape: a sky, a sun, two hills and, for leaves, a leaf in front.
QByteArray scene(quint32 seed, bool leaf) {
  // Three figures are cut from one seed, each by its own divisor so that they vary differently.
  // Seed 1000 gives hue 280, sunX 40 + 2 = 42 and hill 110 + 42 = 152. The sun's centre stays
  // within 40 to 199 and hill within 110 to 159, inside the 240 square.
  const double hue = seed % 360;
  const int sunX = 40 + int(seed / 360 % 160);
  const int hill = 110 + int(seed / 7 % 50);
  // The order of the arguments counts: each arg call fills the lowest markers left, so the two sky
  // colours take %1 and %2, the sun %3, the back hill's heights %4 to %7, and the two hill colours
  // %8 and %9.
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"240\" viewBox=\"0 0 240 240\">"
                    "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                    "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/></linearGradient></defs>"
                    "<rect width=\"240\" height=\"240\" fill=\"url(#sky)\"/>"
                    "<circle cx=\"%3\" cy=\"64\" r=\"26\" fill=\"#ffd54f\"/>"
                    "<path d=\"M0 %4 Q60 %5 120 %6 T240 %7 V240 H0Z\" fill=\"%8\"/>"
                    "<path d=\"M0 205 Q80 165 160 200 T240 190 V240 H0Z\" fill=\"%9\"/>")
                    .arg(hsl(hue, 0.65, 0.72), hsl(hue + 20, 0.55, 0.9))
                    .arg(sunX)
                    .arg(hill + 40)
                    .arg(hill)
                    .arg(hill + 35)
                    .arg(hill + 20)
                    .arg(hsl(hue + 120, 0.4, 0.45), hsl(hue + 140, 0.45, 0.3));
  // Appended after the hills because SVG paints in document order; placed earlier, the leaf would
  // be covered by them. Its hue stays between 90 and 139, in the greens, whatever the sky's
  // colour.
  if (leaf) {
    svg += QStringLiteral(
               "<path d=\"M70 200 C70 130 150 100 190 80 C180 150 140 200 70 200Z\" fill=\"%1\" stroke=\"%2\" stroke-width=\"3\"/>"
               "<path d=\"M70 200 L170 100\" stroke=\"%2\" stroke-width=\"3\"/>")
               .arg(hsl(90 + seed % 50, 0.55, 0.42), hsl(90 + seed % 50, 0.6, 0.25));
  }
  return (svg + QStringLiteral("</svg>")).toUtf8();
}

// Forms the key of the three maps by owner. A business id takes precedence over the user id, so
// people in the same business share one gallery.
QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

// The current time in UTC, or a time hoursBack hours earlier for the samples, written with
// milliseconds.
QString now(qint64 hoursBack = 0) {
  return QDateTime::currentDateTimeUtc().addSecs(-hoursBack * 3600).toString(Qt::ISODateWithMs);
}

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Returns the owner's categories and, on the first call for that owner, creates the sample
// categories, gallery pictures and generated pictures together. Handlers that list or add pictures
// therefore call it first, even where they do not need the categories. The caller must hold
// imagesMutex.
QList<Category>& categoriesOf(const DevSession& session, const QList<std::pair<QString, QString>>& projects) {
  auto it = categoriesByOwner.find(ownerOf(session));
  if (it != categoriesByOwner.end()) return *it;
  // Spread over the caller's sample projects, newest first; one stands in a
  // project that is gone, as the gateway lists it without a project name.
  auto projectAt = [&projects](int index) { return projects.isEmpty() ? newId() : projects.at(index % projects.size()).first; };
  // The last category gets an id that matches no project, so toJson answers its project_name with
  // null.
  QList<Category> seed{
      {newId(), "Leaf rust", projectAt(2), now(3)},
      {newId(), "Healthy leaves", projectAt(2), now(26)},
      {newId(), "Shop receipts", projectAt(0), now(75)},
      {newId(), "Archived scans", newId(), now(400)},
  };
  // The reference is to the list inside the map, so that later changes by a caller reach the
  // stored categories and not the local seed.
  QList<Category>& inserted = *categoriesByOwner.insert(ownerOf(session), seed);
  // 45 pictures over the first three categories: three pages of the gallery.
  QList<GalleryImage>& images = imagesByOwner[ownerOf(session)];
  // Five hours lie between neighbours, from now back to 220 hours ago, so appending keeps the list
  // newest first. The remainder by 3 gives each of the first three categories 15 pictures and
  // leaves the fourth empty.
  for (int i = 0; i < 45; ++i) {
    GalleryImage image{newId(), inserted.at(i % 3).id, now(i * 5), 0, {}, {}};
    // Set after construction because it is derived from the id, which is created in the line
    // before.
    image.seed = seedOf(image.id);
    images.append(image);
    // Comes after the seed is set, since the map takes a copy: inserted earlier, the served
    // picture would be drawn from seed 0.
    pictureFiles.insert(image.id, image);
  }
  QList<GeneratedImage>& generated = generatedByOwner[ownerOf(session)];
  for (const char* prompt : {"A lighthouse on a cliff at sunset", "Rice terraces after the rain"}) {
    // The size of the list spaces the samples a day apart: the first is 30 hours old, the second
    // 54.
    GeneratedImage image{newId(), QString::fromUtf8(prompt), now(30 + generated.size() * 24), seedOf(QString::fromUtf8(prompt))};
    generated.append(image);
    generatedFiles.insert(image.id, image);
  }
  return inserted;
}

// An unknown id gives an empty name. The list of images turns that into null, and the upload uses
// it as its test of whether the category exists; this works because stored names are not empty.
QString categoryName(const QList<Category>& categories, const QString& id) {
  for (const Category& category : categories) {
    if (category.id == id) return category.name;
  }
  return {};
}

// Starts from null and puts in the name when the project is found, so a category of a vanished
// project is still listed.
QJsonObject toJson(const Category& category, const QList<std::pair<QString, QString>>& projects) {
  QJsonValue projectName = QJsonValue::Null;
  for (const auto& [id, name] : projects) {
    if (id == category.projectId) projectName = name;
  }
  return {{"id", category.id},
          {"name", category.name},
          {"project_id", category.projectId},
          {"project_name", projectName},
          {"created_at", category.createdAt}};
}

// The gateway's checks of a category's fields; `except` is the category being edited.
QMap<QString, QString> invalidFields(const QJsonObject& body, const QList<Category>& categories,
                                     const QList<std::pair<QString, QString>>& projects, const QString& except) {
  // Collects one message per field, so a wrong project and a wrong name are reported together. An
  // empty map means the body may be stored.
  QMap<QString, QString> errors;
  // Judged after trimming, as the callers store it: a name of blanks counts as empty, and spaces
  // around it do not get past the test for duplicates.
  const QString name = body.value("name").toString().trimmed();
  const QString project = body.value("project").toString();
  bool knownProject = false;
  for (const auto& [id, projectName] : projects) knownProject = knownProject || id == project;
  if (project.isEmpty()) {
    errors.insert("project", "This field is required.");
  } else if (!knownProject) {
    errors.insert("project", "Invalid pk \"" + project + "\" - object does not exist.");
  }
  if (name.isEmpty()) {
    // A name of exactly 100 characters passes; 101 is refused.
    errors.insert("name", "This field may not be blank.");
  } else if (name.size() > 100) {
    errors.insert("name", "Ensure this field has no more than 100 characters.");
  } else {
    for (const Category& category : categories) {
      // The same name is allowed in another project, and case is ignored: "leaf rust" clashes with
      // "Leaf rust" in one project. Skipping `except` lets a category be saved under its own name.
      // A creation passes an empty string, which matches no stored id.
      if (category.id != except && category.projectId == project && category.name.compare(name, Qt::CaseInsensitive) == 0) {
        errors.insert("name", "This project already has a category with this name.");
      }
    }
  }
  return errors;
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

// The image and its thumbnail share one address, built on the server's base URL at the time of the
// answer.
QJsonObject generatedJson(const GeneratedImage& image, const QString& base) {
  const QString picture = base + "/media/generated/" + image.id + ".svg";
  return {{"id", image.id},
          {"image", picture},
          {"thumbnail", picture},
          {"prompt", image.prompt},
          {"generated_at", image.generatedAt}};
}

/// The page's link, or null past the last page.
QJsonValue pageLink(const QString& base, const QString& category, int page, int pages) {
  if (page < 1 || page > pages) return QJsonValue::Null;
  QString link = base + "/api/images/?";
  // The filter is carried into the link so that following it stays within the category. It is
  // percent-encoded because it comes from the query and could contain "&" or spaces.
  if (!category.isEmpty()) link += "category=" + QString::fromUtf8(QUrl::toPercentEncoding(category)) + "&";
  return link + "page=" + QString::number(page) + "&page_size=20";
}

}  // namespace

DEV_GATEWAY_ROUTES(images) {
  gateway.countWith("image_categories", [](const DevSession& session) {
    // The projects are fetched before the lock is taken, here and in the handlers below, so
    // imagesMutex is not held during that call.
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    return static_cast<int>(categoriesOf(session, projects).size());
  });

  // The gallery's pictures, as its list counts them ("count").
  gateway.countWith("images", [](const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    categoriesOf(session, projects);  // the first look lays the sample pictures out
    // value() gives an empty list for an unknown owner, without adding an entry as operator[]
    // would.
    return static_cast<int>(imagesByOwner.value(ownerOf(session)).size());
  });

  gateway.onAuthenticated("GET", "/api/image-categories/", [](const RecordedRequest&, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    QJsonArray list;
    for (const Category& category : categoriesOf(session, projects)) list.append(toJson(category, projects));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/image-categories/", [](const RecordedRequest& request, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    QList<Category>& categories = categoriesOf(session, projects);
    const QJsonObject body = request.json();
    const QMap<QString, QString> errors = invalidFields(body, categories, projects, QString());
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    const Category created{newId(), body.value("name").toString().trimmed(), body.value("project").toString(), now()};
    // Put in front to keep the list newest first.
    categories.prepend(created);
    return FakeResponse::json(201, toJson(created, projects));
  });

  gateway.onAuthenticated("PUT", "/api/image-categories/:id/", [](const RecordedRequest& request, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    QList<Category>& categories = categoriesOf(session, projects);
    const QString id = request.pathParam("id");
    const QJsonObject body = request.json();
    for (Category& category : categories) {
      if (category.id != id) continue;
      // Checked before either field is changed, so a refused edit leaves the category as it was.
      // Passing the id keeps it from clashing with itself.
      const QMap<QString, QString> errors = invalidFields(body, categories, projects, id);
      if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
      category.name = body.value("name").toString().trimmed();
      category.projectId = body.value("project").toString();
      return FakeResponse::json(200, toJson(category, projects));
    }
    return notFound();
  });

  gateway.onAuthenticated("DELETE", "/api/image-categories/:id/", [](const RecordedRequest& request, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    QList<Category>& categories = categoriesOf(session, projects);
    const QString id = request.pathParam("id");
    for (qsizetype i = 0; i < categories.size(); ++i) {
      if (categories.at(i).id == id) {
        // The category's pictures stay in the gallery; from then on they are listed with a null
        // category_name.
        categories.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return notFound();
  });

  // The home statistics keep their own sample figure for "images" (a large
  // number, to show how it is written).

  gateway.onAuthenticated("GET", "/api/images/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    const QList<Category>& categories = categoriesOf(session, projects);
    const QString category = request.queryValue("category");
    // toInt gives 0 for missing or unreadable text, so "page=abc" shows the first page. The size
    // has to be 1 or more, because it is the divisor below.
    const int page = std::max(1, request.queryValue("page").toInt());
    const int size = std::clamp(request.hasQuery("page_size") ? request.queryValue("page_size").toInt() : 20, 1, 100);
    QList<GalleryImage> matching;
    for (const GalleryImage& image : imagesByOwner.value(ownerOf(session))) {
      if (category.isEmpty() || image.categoryId == category) matching.append(image);
    }
    // Division rounded up: 45 pictures at 20 a page give 64 / 20 = 3. The minimum of 1 makes an
    // empty gallery answer page 1 with no results instead of a 404.
    const int pages = std::max(1, int((matching.size() + size - 1) / size));
    if (page > pages) return FakeResponse::json(404, QJsonObject{{"detail", "Invalid page."}});
    const QString base = gateway.server().baseUrl();
    QJsonArray results;
    // The end is cut to the number of matches: page 3 of 45 pictures runs from 40 to 44. The
    // products are computed as qsizetype so that they are not limited to the range of int.
    for (qsizetype i = qsizetype(page - 1) * size; i < std::min<qsizetype>(matching.size(), qsizetype(page) * size); ++i) {
      const GalleryImage& image = matching.at(i);
      const QString name = categoryName(categories, image.categoryId);
      results.append(QJsonObject{{"id", image.id},
                                 {"thumbnail", base + "/media/images/" + image.id},
                                 {"category", image.categoryId},
                                 {"category_name", name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name)},
                                 {"uploaded_at", image.uploadedAt}});
    }
    return FakeResponse::json(200, QJsonObject{{"count", int(matching.size())},
                                               {"next", pageLink(base, category, page + 1, pages)},
                                               {"previous", pageLink(base, category, page - 1, pages)},
                                               {"results", results}});
  });

  gateway.onAuthenticated("POST", "/api/images/", [](const RecordedRequest& request, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    const QList<Category>& categories = categoriesOf(session, projects);
    const RecordedPart* category = request.part("category");
    // Pointers into request.parts, good for the length of this handler; the bytes are not copied
    // until a picture is stored.
    QList<const RecordedPart*> files;
    for (const RecordedPart& part : request.parts) {
      if (part.name == "images" && !part.fileName.isEmpty()) files.append(&part);
    }
    // The checks are all made before the first picture is added, so a refused upload stores
    // nothing. The category must come first, as its content is read in the next check.
    if (category == nullptr || category->content.isEmpty()) {
      return DevGateway::fieldErrors({{"category", "This field is required."}});
    }
    if (categoryName(categories, QString::fromUtf8(category->content)).isEmpty()) {
      return DevGateway::fieldErrors({{"category", "Invalid pk - object does not exist."}});
    }
    if (files.isEmpty()) return DevGateway::fieldErrors({{"images", "No files were submitted."}});
    QList<GalleryImage>& images = imagesByOwner[ownerOf(session)];
    for (const RecordedPart* file : files) {
      GalleryImage image{newId(), QString::fromUtf8(category->content), now(), 0, {}, {}};
      image.seed = seedOf(image.id);
      // Pictures are kept as sent, up to a few megabytes; larger ones show a drawing.
      if (file->content.size() <= 8 * 1024 * 1024) {
        image.content = file->content;
        image.contentType = file->contentType.isEmpty() ? QByteArray("application/octet-stream") : file->contentType.toUtf8();
      }
      // Each file goes to the front, so the last one sent in an upload is listed first.
      images.prepend(image);
      // The two entries share the picture's bytes, since QByteArray copies only when one of them
      // is changed.
      pictureFiles.insert(image.id, image);
    }
    return FakeResponse::json(201, QJsonObject{{"uploaded", int(files.size())}});
  });

  gateway.onAuthenticated("DELETE", "/api/images/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(imagesMutex);
    QList<GalleryImage>& images = imagesByOwner[ownerOf(session)];
    const QString id = request.pathParam("id");
    for (qsizetype i = 0; i < images.size(); ++i) {
      if (images.at(i).id == id) {
        images.removeAt(i);
        // Both entries must go: left in pictureFiles, the picture would still be served at its
        // address after leaving the gallery.
        pictureFiles.remove(id);
        return FakeResponse::empty(204);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"error", "Image not found."}});
  });

  gateway.onAuthenticated("GET", "/api/images/generated/", [&gateway](const RecordedRequest&, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    categoriesOf(session, projects);
    QJsonArray results;
    for (const GeneratedImage& image : generatedByOwner.value(ownerOf(session))) {
      results.append(generatedJson(image, gateway.server().baseUrl()));
    }
    // The whole list goes out as one page, so the links are both null.
    return FakeResponse::json(200, QJsonObject{{"count", int(results.size())}, {"next", QJsonValue::Null},
                                               {"previous", QJsonValue::Null}, {"results", results}});
  });

  gateway.onAuthenticated("POST", "/api/images/generated/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    const auto projects = devProjects(session);
    std::lock_guard lock(imagesMutex);
    // Called for its side effect: the samples must be in the list before the new picture is put in
    // front, or they would later be appended behind it.
    categoriesOf(session, projects);
    // Trimmed before the checks, so that blanks alone count as no prompt and the limit of 1000
    // applies to the text that is kept.
    const QString prompt = request.json().value("prompt").toString().trimmed();
    if (prompt.isEmpty()) return FakeResponse::json(400, QJsonObject{{"detail", "A prompt is required."}});
    if (prompt.size() > 1000) return FakeResponse::json(400, QJsonObject{{"detail", "The prompt is too long."}});
    if (prompt.contains("weapon", Qt::CaseInsensitive)) {
      return FakeResponse::json(400, QJsonObject{{"detail", "The prompt was refused by the content filter."}});
    }
    // The seed comes from the prompt, not from the id: the same prompt twice gives two entries
    // with the same picture.
    GeneratedImage image{newId(), prompt, now(), seedOf(prompt)};
    generatedByOwner[ownerOf(session)].prepend(image);
    generatedFiles.insert(image.id, image);
    // Answers an array, though one prompt makes one picture.
    return FakeResponse::json(201, QJsonArray{generatedJson(image, gateway.server().baseUrl())});
  });

  gateway.onAuthenticated("DELETE", "/api/images/generated/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(imagesMutex);
    QList<GeneratedImage>& images = generatedByOwner[ownerOf(session)];
    const QString id = request.pathParam("id");
    for (qsizetype i = 0; i < images.size(); ++i) {
      if (images.at(i).id == id) {
        images.removeAt(i);
        // Removed from the lookup as well, so that the address answers 404 from here on.
        generatedFiles.remove(id);
        return FakeResponse::empty(204);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"error", "Image not found."}});
  });

  // Registered with on and not onAuthenticated, so there is no session and the picture is found by
  // its id alone.
  gateway.on("GET", "/media/images/:file", [](const RecordedRequest& request) {
    std::lock_guard lock(imagesMutex);
    const auto image = pictureFiles.constFind(request.pathParam("file"));
    if (image == pictureFiles.constEnd()) return notFound();
    // An upload goes back with its own type. Without content a scene is drawn, with a leaf unless
    // the seed divides by 3: seed 9 has none, seed 10 has one.
    if (!image->content.isEmpty()) return FakeResponse::text(200, image->content, image->contentType);
    return FakeResponse::text(200, scene(image->seed, image->seed % 3 != 0), "image/svg+xml");
  });

  gateway.on("GET", "/media/generated/:file", [](const RecordedRequest& request) {
    std::lock_guard lock(imagesMutex);
    QString id = request.pathParam("file");
    // The suffix is optional: "abc.svg" and "abc" both look up "abc".
    if (id.endsWith(".svg")) id.chop(4);
    const auto image = generatedFiles.constFind(id);
    if (image == generatedFiles.constEnd()) return notFound();
    return FakeResponse::text(200, scene(image->seed, false), "image/svg+xml");
  });
}
