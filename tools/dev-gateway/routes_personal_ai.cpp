// The personal organiser's to-do tasks, outfit suggestions and recipes: lists,
// creation (outfits and recipes generated from what the user names), edits,
// the tasks' completion tick and deletion.

#include "dev_gateway.h"

#include <QDateTime>

namespace {

// The three JSON-typed fields hold whatever the client sent, so a task without a due date or
// reminder carries null instead of a made-up date.
struct Task {
  qint64 id = 0;
  QString title;
  QJsonValue description;
  QJsonValue dueAt;
  QJsonValue reminderAt;
  bool completed = false;
  QString createdAt;
};

// Outfits and recipes share this type because they differ only in the keys inside values. The id
// and creation time stay outside values, so an edit that rewrites values cannot change them.
struct Generated {
  qint64 id = 0;
  QJsonObject values;  ///< the inputs and the generated text
  QString createdAt;
};

// Lists are kept newest first: the seeds are written in that order and new records are prepended.
// One counter serves all three lists, so an id is unique within an owner's store, though two
// owners can hold the same id.
struct Store {
  QList<Task> tasks;
  QList<Generated> outfits;
  QList<Generated> recipes;
  // The seeds take 300 to 306 (three tasks, two outfits, two recipes), so the first record a
  // client creates gets 307.
  qint64 nextId = 300;
};

// Guards the map and every store in it. Handlers hold it for their whole body, because storeOf
// hands out a reference into the map.
std::mutex personalAiMutex;
QMap<QString, Store> storesByOwner;

// Sessions with the same business id share one store; otherwise the store belongs to the user. The
// prefixes keep user 7 and a business whose id is "7" apart.
QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

// A positive argument goes back in time: now(30) is thirty hours ago, in UTC.
QString now(qint64 hoursBack = 0) {
  return QDateTime::currentDateTimeUtc().addSecs(-hoursBack * 3600).toString(Qt::ISODateWithMs);
}

// Both texts go into a single arg call, which fills the two places in one pass, so a "%2" typed in
// the occasion is not itself replaced.
QString outfitFor(const QString& occasion, const QString& weather) {
  return QStringLiteral("For %1 in %2 weather: a light linen shirt in a soft colour, comfortable chinos, clean "
                        "canvas shoes and a thin jacket you can carry. Add sunglasses or an umbrella as the sky asks, "
                        "and keep accessories simple.")
      .arg(occasion.toLower(), weather.toLower());
}

QString stepsFor(const QString& food) {
  return QStringLiteral("%1:\n1. Gather and wash the ingredients.\n2. Chop the onions, tomatoes and herbs.\n"
                        "3. Warm oil in a pan and soften the onions.\n4. Add the rest and cook on a low heat for 20 "
                        "minutes, stirring now and then.\n5. Season to taste and serve warm.")
      .arg(food);
}

// Looks up the caller's store and fills it with samples on first use. The caller must already hold
// personalAiMutex and keep it while using the reference.
Store& storeOf(const DevSession& session) {
  auto it = storesByOwner.find(ownerOf(session));
  if (it != storesByOwner.end()) return *it;
  Store store;
  const QDate today = QDate::currentDate();
  // Due dates are local calendar days at midnight without a zone, while the reminder is 09:00
  // local time tomorrow converted to UTC and marked with Z. On a machine at UTC+3 that reminder
  // reads 06:00Z, one day before the report is due.
  store.tasks = {
      {store.nextId++, "Submit the grant report", "Attach the budget sheet and the field photos.",
       today.addDays(2).toString(Qt::ISODate) + "T00:00:00.000",
       QDateTime(today.addDays(1), QTime(9, 0)).toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"), false, now(30)},
      {store.nextId++, "Call the dentist", QJsonValue(), QJsonValue(), QJsonValue(), true, now(50)},
      {store.nextId++, "Renew the car insurance", "Compare three offers first.",
       today.addDays(9).toString(Qt::ISODate) + "T00:00:00.000", QJsonValue(), false, now(70)},
  };
  // The sentence needs an article that the stored occasion lacks, so "a wedding" is passed to
  // outfitFor while "Wedding" is kept as the input.
  store.outfits = {
      {store.nextId++, {{"occasion", "Wedding"}, {"weather", "Sunny"}, {"suggestion", outfitFor("a wedding", "sunny")}}, now(5)},
      {store.nextId++, {{"occasion", "Job interview"}, {"weather", "Rainy"}, {"suggestion", outfitFor("a job interview", "rainy")}}, now(40)},
  };
  store.recipes = {
      {store.nextId++, {{"food", "Pilau"}, {"steps", stepsFor("Pilau")}}, now(8)},
      {store.nextId++, {{"food", "Chapati"}, {"steps", stepsFor("Chapati")}}, now(60)},
  };
  // The store is copied into the map only now, with its counter already advanced; the reference
  // returned is to the map's copy, not to the local variable.
  return *storesByOwner.insert(ownerOf(session), store);
}

QJsonObject toJson(const Task& task) {
  return {{"id", task.id},           {"title", task.title},         {"description", task.description},
          {"due_at", task.dueAt},     {"reminder_at", task.reminderAt}, {"is_completed", task.completed},
          {"created_at", task.createdAt}};
}

// The inputs and text become top-level keys beside the id. Inserting id and created_at last means
// they win over any equal key in values.
QJsonObject toJson(const Generated& item) {
  QJsonObject out = item.values;
  out.insert("id", item.id);
  out.insert("created_at", item.createdAt);
  return out;
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

/// The list, generation, edit and deletion of one kind of generated text.
void serveGenerated(DevGateway& gateway, const QString& path, QList<Generated> Store::*list, const QStringList& inputs,
                    const QString& textKey, QString (*generate)(const QJsonObject&)) {
  // The member pointer selects outfits or recipes in whichever store the session leads to. It is
  // captured by value because the handler runs after serveGenerated has returned.
  gateway.onAuthenticated("GET", path, [list](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    QJsonArray out;
    for (const Generated& item : storeOf(session).*list) out.append(toJson(item));
    return FakeResponse::json(200, out);
  });
  gateway.onAuthenticated("POST", path + "generate/",
                          [list, inputs, textKey, generate](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(personalAiMutex);
                            const QJsonObject body = request.json();
                            // All inputs are checked before an id is taken, so a refused request
                            // changes no list. A value that is not a JSON string reads as empty
                            // and is refused too; the reply names the first failing key.
                            for (const QString& key : inputs) {
                              if (body.value(key).toString().trimmed().isEmpty()) {
                                return FakeResponse::json(400, QJsonObject{{"detail", key + " may not be blank."}});
                              }
                            }
                            Store& store = storeOf(session);
                            // The generator sees only the trimmed inputs; its text is added
                            // afterwards under textKey.
                            QJsonObject values;
                            for (const QString& key : inputs) values.insert(key, body.value(key).toString().trimmed());
                            values.insert(textKey, generate(values));
                            const Generated item{store.nextId++, values, now()};
                            (store.*list).prepend(item);
                            return FakeResponse::json(201, toJson(item));
                          });
  // An edit does not run the generator again. The text is stored as the client sends it, so a
  // user's own wording survives, and a field left out becomes an empty string.
  gateway.onAuthenticated("PUT", path + ":id/", [list, inputs, textKey](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    for (Generated& item : storeOf(session).*list) {
      // Ids are compared as text, so a path such as "abc" or "0303" simply matches nothing and
      // ends in the 404.
      if (QString::number(item.id) != request.pathParam("id")) continue;
      const QJsonObject body = request.json();
      for (const QString& key : inputs) item.values.insert(key, body.value(key).toString());
      item.values.insert(textKey, body.value(textKey).toString());
      return FakeResponse::json(200, toJson(item));
    }
    return notFound();
  });
  gateway.onAuthenticated("DELETE", path + ":id/", [list](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    QList<Generated>& items = storeOf(session).*list;
    // Removal needs a position, hence the index loop; returning at once means no shifted index is
    // used.
    for (qsizetype i = 0; i < items.size(); ++i) {
      if (QString::number(items.at(i).id) == request.pathParam("id")) {
        items.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return notFound();
  });
}

// Adapts outfitFor to the signature serveGenerated expects. The keys read here must match the
// inputs given at registration.
QString generatedOutfit(const QJsonObject& values) {
  return outfitFor(values.value("occasion").toString(), values.value("weather").toString());
}
QString generatedSteps(const QJsonObject& values) { return stepsFor(values.value("food").toString()); }

}  // namespace

DEV_GATEWAY_ROUTES(personal_ai) {
  const QString tasks = QStringLiteral("/api/personal/tasks/");
  gateway.onAuthenticated("GET", tasks, [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    QJsonArray out;
    for (const Task& task : storeOf(session).tasks) out.append(toJson(task));
    return FakeResponse::json(200, out);
  });
  // Shared by creation and full edit. It leaves id, completed and createdAt alone, so a PUT cannot
  // tick a task.
  auto writeTask = [](Task& task, const QJsonObject& body) {
    task.title = body.value("title").toString();
    task.description = body.value("description");
    task.dueAt = body.value("due_at");
    task.reminderAt = body.value("reminder_at");
  };
  gateway.onAuthenticated("POST", tasks, [writeTask](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    const QJsonObject body = request.json();
    // Trimming serves only this check; the title is saved as sent, outer spaces included.
    if (body.value("title").toString().trimmed().isEmpty()) {
      return DevGateway::fieldErrors({{"title", "This field may not be blank."}});
    }
    Store& store = storeOf(session);
    Task task{store.nextId++, {}, {}, {}, {}, false, now()};
    writeTask(task, body);
    store.tasks.prepend(task);
    return FakeResponse::json(201, toJson(task));
  });
  gateway.onAuthenticated("PUT", tasks + ":id/", [writeTask](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    const QJsonObject body = request.json();
    // This comes before the lookup, so a blank title for an unknown id gets the field error, not
    // the 404.
    if (body.value("title").toString().trimmed().isEmpty()) {
      return DevGateway::fieldErrors({{"title", "This field may not be blank."}});
    }
    for (Task& task : storeOf(session).tasks) {
      if (QString::number(task.id) != request.pathParam("id")) continue;
      writeTask(task, body);
      return FakeResponse::json(200, toJson(task));
    }
    return notFound();
  });
  gateway.onAuthenticated("PATCH", tasks + ":id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    for (Task& task : storeOf(session).tasks) {
      if (QString::number(task.id) != request.pathParam("id")) continue;
      // Only the tick is read from the body. toBool gives false for anything that is not a JSON
      // true.
      task.completed = request.json().value("is_completed").toBool();
      return FakeResponse::json(200, toJson(task));
    }
    return notFound();
  });
  gateway.onAuthenticated("DELETE", tasks + ":id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(personalAiMutex);
    QList<Task>& list = storeOf(session).tasks;
    for (qsizetype i = 0; i < list.size(); ++i) {
      if (QString::number(list.at(i).id) == request.pathParam("id")) {
        list.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return notFound();
  });

  serveGenerated(gateway, "/api/personal/outfits/", &Store::outfits, {"occasion", "weather"}, "suggestion",
                 &generatedOutfit);
  serveGenerated(gateway, "/api/personal/recipes/", &Store::recipes, {"food"}, "steps", &generatedSteps);
}
