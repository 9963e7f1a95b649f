// A business's administration: its roles with the permissions they grant,
// the catalogue of permissions, and its users with their roles.

#include "dev_gateway.h"

#include <QDateTime>

namespace {

// Answers requests about a business's roles, permissions and users from lists held in memory, so
// changes last only as long as the process. A handler first checks the session's permission codes;
// those that touch a business then take the one mutex, fetch the session's business (seeded with
// samples on first use), validate the body, and change or list the data. Roles refer to the fixed
// catalogue by permission id and members refer to roles by role id; names are looked up when the
// JSON is built. References and pointers into a business hold only while the mutex is held.
struct Permission {
  int id;
  QString code;
  QString name;
  QString description;
};

// The id is unique within one business only. Changing permissionIds changes what the role lists,
// not what a running session may do: that is decided by the codes the session itself carries.
struct Role {
  int id;
  QString name;
  QString description;
  QList<int> permissionIds;
  QString createdAt;
};

// The roleId must name a role of the same business; invalidMember and the refusal to delete a role
// in use keep it so. An empty phone or dateJoined is sent as null, and the password is never sent.
struct Member {
  int id;
  QString name;
  QString email;
  QString phone;
  int roleId;
  QString dateJoined;
  QString password;
  /// The sign-in account this member is (0: none of the sample accounts).
  int accountUserId = 0;
};

// New ids start at 100, above the seeded ones (the highest is 32), and only count up, so the id of
// a deleted role or member is not given out again.
struct Business {
  QList<Role> roles;
  QList<Member> members;
  int nextRoleId = 100;
  int nextMemberId = 100;
};

// The catalogue is the same for every business: the codes the application
// checks, with names an administrator reads.
const QList<Permission>& catalogue() {
  // Built once and never changed, so it needs no lock and pointers into it stay good. The ids are
  // used by the seeded roles, and the codes must match those the handlers pass to allowed().
  static const QList<Permission> permissions{
      {1, "projects.view", "View projects", "See the business's projects."},
      {2, "projects.add", "Add projects", QString()},
      {3, "projects.change", "Change projects", QString()},
      {4, "projects.delete", "Delete projects", QString()},
      {5, "image_categories.view", "View image categories", QString()},
      {6, "images.view", "View images", "See uploaded and generated images."},
      {7, "models.view", "View models", "See trained models and their results."},
      {8, "predictions.view", "View predictions", QString()},
      {9, "processors.view", "View servers", "See the registered processing servers."},
      {10, "roles.view", "View roles", QString()},
      {11, "roles.add", "Add roles", QString()},
      {12, "roles.change", "Change roles", QString()},
      {13, "roles.delete", "Delete roles", QString()},
      {14, "users.view", "View users", QString()},
      {15, "users.add", "Add users", QString()},
      {16, "users.change", "Change users", QString()},
      {17, "users.delete", "Remove users", QString()},
  };
  return permissions;
}

// Returns null for an id outside the catalogue, which is how invalidRole recognises a bad one.
const Permission* permission(int id) {
  for (const Permission& candidate : catalogue()) {
    if (candidate.id == id) return &candidate;
  }
  return nullptr;
}

// UTC makes the text end in "Z", like the catalogue's fixed date. For seeded data the days count
// back from the moment of seeding, not from each request.
QString daysAgo(qint64 days) { return QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODateWithMs); }

// Guards the map below and everything inside it. Handlers may run on several server threads, so
// each holds it from fetching its business until its answer is built.
std::mutex businessMutex;
QMap<QString, Business> businesses;

// One business id has its own sample set; every other id, a newly registered business included,
// gets the second set. ownerUserId ties the sample owner's member to the sign-in account, and 0
// ties it to none.
Business seed(const QString& businessId, int ownerUserId) {
  Business business;
  QList<int> everything;
  for (const Permission& p : catalogue()) everything.append(p.id);
  if (businessId == QLatin1String("b-shamba-002")) {
    business.roles = {
        {7, "Administrator", "Runs the account.", everything, daysAgo(300)},
        {5, "Analyst", "Reads models and their predictions.", {1, 7, 8}, daysAgo(120)},
    };
    // The fields are filled by position. The owner is only an Analyst here but an Administrator in
    // the other set, and members who leave out the last field keep accountUserId 0.
    business.members = {
        {31, "Salma Said", "salma@shamba.co.tz", "+255 700 000 031", 7, daysAgo(300), "shamba-31"},
        {32, "Neema Mushi", "owner@norvia.ai", QString(), 5, daysAgo(90), QString(), ownerUserId},
    };
    return business;
  }
  business.roles = {
      {3, "Administrator", "Runs the business account: its people, roles and every model.", everything, daysAgo(210)},
      {4, "Data steward", "Keeps the projects, datasets and images in order.", {1, 2, 3, 5, 6}, daysAgo(95)},
      {6, "Viewer", QString(), {1, 5, 6, 7, 8}, daysAgo(12)},
  };
  // The gaps are useful samples: Amina has no phone and Joseph no joining date, so a client meets
  // null in both fields.
  business.members = {
      {11, "Neema Mushi", "owner@norvia.ai", "+255 700 000 002", 3, daysAgo(210), QString(), ownerUserId},
      {12, "Baraka Mollel", "baraka@duka.co.tz", "+255 700 000 012", 4, daysAgo(80), "duka-12"},
      {13, "Amina Juma", "amina@duka.co.tz", QString(), 6, daysAgo(9), "duka-13"},
      {14, "Joseph Kimaro", "joseph@duka.co.tz", "+255 700 000 014", 6, QString(), "duka-14"},
  };
  return business;
}

// Call it with businessMutex held, and after allowed(), which turns away sessions without a
// business id. The reference points into the shared map, so writing through it changes the stored
// business.
Business& businessOf(DevGateway& gateway, const DevSession& session) {
  auto it = businesses.find(session.businessId);
  if (it != businesses.end()) return *it;
  const std::optional<DevAccount> owner = gateway.findAccount("owner@norvia.ai");
  return *businesses.insert(session.businessId, seed(session.businessId, owner ? owner->userId : 0));
}

// The pointer leads into business.roles and is good only until that list changes; null means the
// business has no such role.
const Role* roleIn(const Business& business, int id) {
  for (const Role& role : business.roles) {
    if (role.id == id) return &role;
  }
  return nullptr;
}

QJsonObject permissionJson(const Permission& p, const QString& createdAt) {
  return {{"id", p.id},
          {"name", p.name},
          {"code", p.code},
          {"description", p.description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(p.description)},
          {"created_at", createdAt}};
}

const QString kCatalogueCreated = QStringLiteral("2024-01-15T08:00:00.000Z");

// Requests name permissions by id, but answers carry them whole. An id missing from the catalogue
// would be left out silently; invalidRole keeps such ids from being stored.
QJsonObject roleJson(const Role& role) {
  QJsonArray permissions;
  for (const int id : role.permissionIds) {
    if (const Permission* p = permission(id)) permissions.append(permissionJson(*p, kCatalogueCreated));
  }
  return {{"id", role.id},
          {"name", role.name},
          {"description", role.description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(role.description)},
          {"permissions", permissions},
          {"created_at", role.createdAt}};
}

// The role is sent by name, looked up now, so a renamed role shows at once for all its members.
QJsonObject memberJson(const Business& business, const Member& member) {
  const Role* role = roleIn(business, member.roleId);
  return {{"id", member.id},
          {"name", member.name},
          {"email", member.email},
          {"phone", member.phone.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(member.phone)},
          {"role_name", role ? QJsonValue(role->name) : QJsonValue(QJsonValue::Null)},
          {"date_joined", member.dateJoined.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(member.dateJoined)}};
}

FakeResponse forbidden() {
  return FakeResponse::json(403, QJsonObject{{"detail", "You do not have permission to perform this action."}});
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

/// A business account holding one of the codes.
bool allowed(const DevSession& session, const QStringList& codes) {
  // An individual session is refused whatever codes it holds. The empty id is turned away too, so
  // that businessOf never seeds a business under it.
  if (session.accountType != QLatin1String("business") || session.businessId.isEmpty()) return false;
  // One matching code is enough; the list means "any of", not "all of".
  for (const QString& code : codes) {
    if (session.permissions.contains(code)) return true;
  }
  return false;
}

// Checks a role's body for both creating and changing. "except" is the id of the role being
// changed, so that it does not clash with its own name; 0 stands for a new role, as no role has
// that id. "ids" receives the permission ids, and is complete only when no error is returned.
QMap<QString, QString> invalidRole(const QJsonObject& body, const Business& business, int except, QList<int>& ids) {
  QMap<QString, QString> errors;
  const QString name = body.value("name").toString().trimmed();
  if (name.isEmpty()) {
    errors.insert("name", "This field may not be blank.");
  } else if (name.size() > 100) {
    errors.insert("name", "Ensure this field has no more than 100 characters.");
  } else {
    for (const Role& role : business.roles) {
      // Case is ignored, so "viewer" clashes with "Viewer".
      if (role.id != except && role.name.compare(name, Qt::CaseInsensitive) == 0) {
        errors.insert("name", "business role with this name already exists.");
      }
    }
  }
  if (body.value("description").toString().size() > 500) {
    errors.insert("description", "Ensure this field has no more than 500 characters.");
  }
  const QJsonValue permissionIds = body.value("permission_ids");
  // Leaving the field out is allowed and means no permissions. A null is not the same as absent
  // and is refused; toArray() then gives an empty list, so the loop below leaves this message in
  // place.
  if (!permissionIds.isUndefined() && !permissionIds.isArray()) {
    errors.insert("permission_ids", "Expected a list of items.");
  }
  for (const QJsonValue& value : permissionIds.toArray()) {
    const int id = value.toInt(-1);
    // A fraction fails as well: 2.5 is a number, but toInt(-1) gives -1, which is not in the
    // catalogue. The message is made from the double, so it still shows "2.5".
    if (!value.isDouble() || permission(id) == nullptr) {
      errors.insert("permission_ids", QStringLiteral("Invalid pk \"%1\" - object does not exist.")
                                          .arg(value.isDouble() ? QString::number(value.toDouble()) : value.toString()));
      break;
    }
    // Repeats are dropped and the order kept: [6, 1, 6] is stored as [6, 1].
    if (!ids.contains(id)) ids.append(id);
  }
  return errors;
}

// Creating and changing share these rules, so a change must send the password again. "except"
// works as in invalidRole.
QMap<QString, QString> invalidMember(const QJsonObject& body, const Business& business, int except) {
  QMap<QString, QString> errors;
  const QString name = body.value("name").toString().trimmed();
  if (name.isEmpty()) errors.insert("name", "This field may not be blank.");
  const QString email = body.value("email").toString().trimmed();
  if (email.isEmpty()) {
    errors.insert("email", "This field may not be blank.");
  } else if (!email.contains('@') || email.startsWith('@') || email.endsWith('@')) {
    // Only the place of the "@" is checked: "a@b" passes, "@b" and "a@" do not.
    errors.insert("email", "Enter a valid email address.");
  } else {
    for (const Member& member : business.members) {
      // The email has to be unique within this business only; the same person may belong to
      // several, as the sample owner does.
      if (member.id != except && member.email.compare(email, Qt::CaseInsensitive) == 0) {
        errors.insert("email", "A user with this email already belongs to the business.");
      }
    }
  }
  if (body.value("password").toString().size() < 8) {
    errors.insert("password", "This password is too short. It must contain at least 8 characters.");
  }
  // The id must be a JSON number: the string "4" is refused even where role 4 exists. The error is
  // filed under "role", not "role_id".
  if (!body.value("role_id").isDouble() || roleIn(business, body.value("role_id").toInt()) == nullptr) {
    errors.insert("role", "Select a valid role.");
  }
  return errors;
}

}  // namespace

DEV_GATEWAY_ROUTES(business) {
  gateway.onAuthenticated("GET", "/api/auth/business-permissions/", [](const RecordedRequest&, const DevSession& session) {
    if (!allowed(session, {"roles.view"})) return forbidden();
    QJsonArray list;
    for (const Permission& p : catalogue()) list.append(permissionJson(p, kCatalogueCreated));
    return FakeResponse::json(200, list);
  });

  // The users page offers the roles too: either view permission reads them.
  gateway.onAuthenticated("GET", "/api/auth/business-roles/", [&gateway](const RecordedRequest&, const DevSession& session) {
    if (!allowed(session, {"roles.view", "users.view"})) return forbidden();
    std::lock_guard lock(businessMutex);
    QJsonArray list;
    for (const Role& role : businessOf(gateway, session).roles) list.append(roleJson(role));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/auth/business-roles/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    if (!allowed(session, {"roles.add"})) return forbidden();
    std::lock_guard lock(businessMutex);
    Business& business = businessOf(gateway, session);
    const QJsonObject body = request.json();
    QList<int> ids;
    const QMap<QString, QString> errors = invalidRole(body, business, 0, ids);
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    // The id is drawn only after validation, so a refused request uses up no number.
    const Role created{business.nextRoleId++, body.value("name").toString().trimmed(), body.value("description").toString(),
                       ids, daysAgo(0)};
    business.roles.append(created);
    return FakeResponse::json(201, roleJson(created));
  });

  gateway.onAuthenticated("PUT", "/api/auth/business-roles/:id/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    if (!allowed(session, {"roles.change"})) return forbidden();
    std::lock_guard lock(businessMutex);
    Business& business = businessOf(gateway, session);
    // Text that is not a number reads as 0, which no role has, so it ends in the 404 below.
    const int id = request.pathParam("id").toInt();
    for (Role& role : business.roles) {
      if (role.id != id) continue;
      const QJsonObject body = request.json();
      QList<int> ids;
      const QMap<QString, QString> errors = invalidRole(body, business, id, ids);
      if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
      // Nothing is written before all checks pass, so a refused change leaves the role as it was.
      // The update replaces the whole role: a description or permission list left out is cleared.
      role.name = body.value("name").toString().trimmed();
      role.description = body.value("description").toString();
      role.permissionIds = ids;
      return FakeResponse::json(200, roleJson(role));
    }
    return notFound();
  });

  gateway.onAuthenticated("DELETE", "/api/auth/business-roles/:id/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    if (!allowed(session, {"roles.delete"})) return forbidden();
    std::lock_guard lock(businessMutex);
    Business& business = businessOf(gateway, session);
    const int id = request.pathParam("id").toInt();
    if (roleIn(business, id) == nullptr) return notFound();
    int holders = 0;
    for (const Member& member : business.members) holders += member.roleId == id ? 1 : 0;
    // Deleting a role in use would leave members pointing at nothing. In the default samples,
    // deleting Viewer (6) is refused with a count of 2, for Amina and Joseph.
    if (holders > 0) {
      return FakeResponse::json(400, QJsonObject{{"detail", QStringLiteral("%1 user(s) hold this role. Give them another role first.").arg(holders)}});
    }
    business.roles.removeIf([id](const Role& role) { return role.id == id; });
    return FakeResponse::empty(204);
  });

  gateway.onAuthenticated("GET", "/api/auth/business-users/", [&gateway](const RecordedRequest&, const DevSession& session) {
    if (!allowed(session, {"users.view"})) return forbidden();
    std::lock_guard lock(businessMutex);
    const Business& business = businessOf(gateway, session);
    QJsonArray list;
    for (const Member& member : business.members) list.append(memberJson(business, member));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/auth/business-users/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    if (!allowed(session, {"users.add"})) return forbidden();
    std::lock_guard lock(businessMutex);
    Business& business = businessOf(gateway, session);
    const QJsonObject body = request.json();
    const QMap<QString, QString> errors = invalidMember(body, business, 0);
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    // The phone is left empty, as the request's is not read, and accountUserId stays 0: the new
    // member is not tied to a sign-in account.
    const Member created{business.nextMemberId++, body.value("name").toString().trimmed(),
                         body.value("email").toString().trimmed(), QString(), body.value("role_id").toInt(),
                         daysAgo(0), body.value("password").toString()};
    business.members.append(created);
    return FakeResponse::json(201, memberJson(business, created));
  });

  gateway.onAuthenticated("PUT", "/api/auth/business-users/:id/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    if (!allowed(session, {"users.change"})) return forbidden();
    std::lock_guard lock(businessMutex);
    Business& business = businessOf(gateway, session);
    const int id = request.pathParam("id").toInt();
    for (Member& member : business.members) {
      if (member.id != id) continue;
      const QJsonObject body = request.json();
      const QMap<QString, QString> errors = invalidMember(body, business, id);
      if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
      // Phone, joining date and the tied account keep their values; only the four fields below are
      // replaced.
      member.name = body.value("name").toString().trimmed();
      member.email = body.value("email").toString().trimmed();
      member.password = body.value("password").toString();
      member.roleId = body.value("role_id").toInt();
      return FakeResponse::json(200, memberJson(business, member));
    }
    return notFound();
  });

  gateway.onAuthenticated("DELETE", "/api/auth/business-users/:id/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    if (!allowed(session, {"users.delete"})) return forbidden();
    std::lock_guard lock(businessMutex);
    Business& business = businessOf(gateway, session);
    const int id = request.pathParam("id").toInt();
    for (qsizetype i = 0; i < business.members.size(); ++i) {
      const Member& member = business.members.at(i);
      if (member.id != id) continue;
      // Compares account ids, not member ids, which are numbered separately. Members with 0 are
      // tied to no account and so are never taken for the caller.
      if (member.accountUserId != 0 && member.accountUserId == session.userId) {
        return FakeResponse::json(400, QJsonObject{{"detail", "You cannot remove yourself from the business."}});
      }
      // This ends the life of the "member" reference and shifts the later indexes, so the handler
      // returns straight away.
      business.members.removeAt(i);
      return FakeResponse::empty(204);
    }
    return notFound();
  });
}
