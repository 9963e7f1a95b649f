// FAQs, notifications (with their pictures) and contact messages. The FAQs and
// notifications are written in the caller's language ("Accept-Language").

#include "dev_gateway.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// Serves the FAQs and notifications in one of four languages, the notifications' SVG pictures, and
// a contact form. The texts and pictures are constant tables built on first use, so they are read
// without a lock; languageOf picks the table's key from the request. Notifications name their
// picture, pictureUrl turns the name into an address, and the media route looks the same name up
// in pictures. Contact messages are the only state that changes: they are checked first, then
// appended to one array under contactMutex.
struct Faq {
  const char* question;
  const char* answer;
};

// One notification in one language. The pointers refer to string literals, so nothing is owned or
// freed, and none of them may be null: the list handler reads the first character of `image`
// without a test.
struct Notification {
  // The same in every language, so a client that switches language still recognises the
  // notification.
  int id;
  // An age, not a date: the send time is worked out on each request, so the samples never grow
  // old.
  qint64 hoursAgo;
  bool broadcast;
  /// "" for none; otherwise the picture's name, served under /media/notifications/.
  const char* image;
  /// Served from the other loopback name, as a picture kept outside the gateway.
  bool elsewhere;
  // UTF-8 text, as is the message; both are decoded with fromUtf8 when the reply is built.
  const char* title;
  const char* message;
};

// Language code to questions, in the order they are listed. These keys also decide which languages
// languageOf accepts, so adding one here without adding it to notifications() would give its
// speakers an empty notification list.
const QMap<QString, QList<Faq>>& faqs() {
  // "en" has to stay, since it is the fallback for all other languages. Each language carries the
  // same five questions in the same order, so a change to one belongs in all four.
  static const QMap<QString, QList<Faq>> texts{
      {"en",
       {{"What can I build with norvia?",
         "Projects hold your datasets, trained models and predictions. Upload a dataset, train an image or tabular "
         "model on it, then run predictions from the app or through the API."},
        {"How are credits counted?",
         "Each training run and each prediction uses credits. Your dashboard shows the credits left; new accounts "
         "receive free credits every month."},
        {"Can my team share projects?",
         "Yes. A business account has its own projects; its administrators add users and give each a role with the "
         "permissions it needs."},
        {"Which file types can I upload?",
         "Datasets as CSV or Excel files, images as JPEG or PNG (or a zip archive of them), and documents for a task "
         "application's knowledge base as PDF, Word or text files."},
        {"How do I delete my data?",
         "Delete a project to remove its datasets, models and predictions. To close your account entirely, write to "
         "us from the contact page."}}},
      {"sw",
       {{"Ninaweza kujenga nini kwa norvia?",
         "Miradi huhifadhi seti zako za data, modeli ulizofunza na utabiri. Pakia seti ya data, funza modeli ya picha "
         "au ya jedwali juu yake, kisha endesha utabiri kutoka kwenye programu au kupitia API."},
        {"Krediti huhesabiwaje?",
         "Kila mafunzo na kila utabiri hutumia krediti. Dashibodi yako inaonyesha krediti zilizobaki; akaunti mpya "
         "hupata krediti za bure kila mwezi."},
        {"Je, timu yangu inaweza kushiriki miradi?",
         "Ndiyo. Akaunti ya biashara ina miradi yake; wasimamizi wake huongeza watumiaji na kumpa kila mmoja jukumu "
         "lenye ruhusa anazohitaji."},
        {"Ninaweza kupakia faili za aina gani?",
         "Seti za data kama faili za CSV au Excel, picha kama JPEG au PNG (au faili la zip lenye picha hizo), na "
         "nyaraka za hifadhi ya maarifa ya programu tumizi kama PDF, Word au faili za maandishi."},
        {"Ninafutaje data yangu?",
         "Futa mradi ili kuondoa seti zake za data, modeli na utabiri. Ili kufunga akaunti yako kabisa, tuandikie "
         "kupitia ukurasa wa mawasiliano."}}},
      {"es",
       {{"¿Qué puedo crear con norvia?",
         "Los proyectos reúnen tus conjuntos de datos, modelos entrenados y predicciones. Sube un conjunto de datos, "
         "entrena sobre él un modelo de imágenes o tabular y luego ejecuta predicciones desde la aplicación o mediante "
         "la API."},
        {"¿Cómo se cuentan los créditos?",
         "Cada entrenamiento y cada predicción consume créditos. Tu panel muestra los créditos restantes; las cuentas "
         "nuevas reciben créditos gratuitos cada mes."},
        {"¿Puede mi equipo compartir proyectos?",
         "Sí. Una cuenta de empresa tiene sus propios proyectos; sus administradores añaden usuarios y asignan a cada "
         "uno un rol con los permisos que necesita."},
        {"¿Qué tipos de archivo puedo subir?",
         "Conjuntos de datos en CSV o Excel, imágenes en JPEG o PNG (o un archivo zip con ellas) y documentos para la "
         "base de conocimiento de una aplicación de tareas en PDF, Word o texto."},
        {"¿Cómo elimino mis datos?",
         "Elimina un proyecto para borrar sus conjuntos de datos, modelos y predicciones. Para cerrar tu cuenta por "
         "completo, escríbenos desde la página de contacto."}}},
      {"fr",
       {{"Que puis-je créer avec norvia ?",
         "Les projets regroupent vos jeux de données, vos modèles entraînés et vos prédictions. Importez un jeu de "
         "données, entraînez-y un modèle d'images ou tabulaire, puis lancez des prédictions depuis l'application ou via "
         "l'API."},
        {"Comment les crédits sont-ils décomptés ?",
         "Chaque entraînement et chaque prédiction consomment des crédits. Votre tableau de bord affiche les crédits "
         "restants ; les nouveaux comptes reçoivent des crédits gratuits chaque mois."},
        {"Mon équipe peut-elle partager des projets ?",
         "Oui. Un compte entreprise possède ses propres projets ; ses administrateurs ajoutent des utilisateurs et "
         "attribuent à chacun un rôle doté des autorisations nécessaires."},
        {"Quels types de fichiers puis-je importer ?",
         "Les jeux de données en CSV ou Excel, les images en JPEG ou PNG (ou une archive zip qui les contient) et les "
         "documents de la base de connaissances d'une application de tâches en PDF, Word ou texte."},
        {"Comment supprimer mes données ?",
         "Supprimez un projet pour effacer ses jeux de données, modèles et prédictions. Pour fermer définitivement "
         "votre compte, écrivez-nous depuis la page de contact."}}},
  };
  return texts;
}

// Newest first, as the gateway lists them.
const QMap<QString, QList<Notification>>& notifications() {
  static const QMap<QString, QList<Notification>> texts{
      {"en",
       {{105, 2, true, "gpu-pool.svg", false, "New: image models train twice as fast",
         "Training on the new GPU pool starts today for every account. Your queued runs move over on their own."},
        {104, 26, false, "", false, "Training finished",
         "Your model \u201CCrop disease classifier\u201D finished training with 94% accuracy. Open Models to try it."},
        {103, 74, true, "", false, "Scheduled maintenance on Sunday",
         "The gateway will be unavailable on Sunday from 02:00 to 03:00 UTC while we upgrade the databases."},
        {102, 146, false, "receipts.svg", true, "Dataset ready",
         "\u201CReceipts 2024\u201D has been analysed: 1,204 rows, 8 columns. Its plots are waiting in Data studio."},
        {101, 480, false, "", false, "Welcome to norvia",
         "Start with a project, add a dataset and train your first model. The FAQ page answers the common questions."}}},
      {"sw",
       {{105, 2, true, "gpu-pool.svg", false, "Mpya: modeli za picha zinafunzwa mara mbili kwa kasi",
         "Mafunzo kwenye kundi jipya la GPU yanaanza leo kwa kila akaunti. Mafunzo yako yaliyo kwenye foleni "
         "yatahamishwa yenyewe."},
        {104, 26, false, "", false, "Mafunzo yamekamilika",
         "Modeli yako \u201CCrop disease classifier\u201D imemaliza mafunzo kwa usahihi wa 94%. Fungua Modeli ili "
         "uijaribu."},
        {103, 74, true, "", false, "Matengenezo yaliyopangwa Jumapili",
         "Lango halitapatikana Jumapili kuanzia saa 02:00 hadi 03:00 UTC tunaposasisha hifadhidata."},
        {102, 146, false, "receipts.svg", true, "Seti ya data iko tayari",
         "\u201CReceipts 2024\u201D imechambuliwa: safu 1,204, nguzo 8. Michoro yake inakusubiri kwenye Data studio."},
        {101, 480, false, "", false, "Karibu norvia",
         "Anza na mradi, ongeza seti ya data na ufunze modeli yako ya kwanza. Ukurasa wa maswali unajibu maswali ya "
         "kawaida."}}},
      {"es",
       {{105, 2, true, "gpu-pool.svg", false, "Novedad: los modelos de imágenes se entrenan el doble de rápido",
         "El entrenamiento en el nuevo grupo de GPU empieza hoy para todas las cuentas. Tus entrenamientos en cola se "
         "trasladan solos."},
        {104, 26, false, "", false, "Entrenamiento terminado",
         "Tu modelo \u00ABCrop disease classifier\u00BB terminó de entrenarse con un 94 % de precisión. Abre Modelos "
         "para probarlo."},
        {103, 74, true, "", false, "Mantenimiento programado el domingo",
         "La pasarela no estará disponible el domingo de 02:00 a 03:00 UTC mientras actualizamos las bases de datos."},
        {102, 146, false, "receipts.svg", true, "Conjunto de datos listo",
         "\u00ABReceipts 2024\u00BB ya está analizado: 1.204 filas y 8 columnas. Sus gráficos te esperan en Data "
         "studio."},
        {101, 480, false, "", false, "Bienvenido a norvia",
         "Empieza con un proyecto, añade un conjunto de datos y entrena tu primer modelo. La página de preguntas "
         "frecuentes responde a las dudas habituales."}}},
      {"fr",
       {{105, 2, true, "gpu-pool.svg", false, "Nouveau : les modèles d'images s'entraînent deux fois plus vite",
         "L'entraînement sur le nouveau parc de GPU démarre aujourd'hui pour tous les comptes. Vos entraînements en "
         "attente y sont transférés automatiquement."},
        {104, 26, false, "", false, "Entraînement terminé",
         "Votre modèle \u00AB\u00A0Crop disease classifier\u00A0\u00BB a terminé son entraînement avec une précision "
         "de 94\u00A0%. Ouvrez Modèles pour l'essayer."},
        {103, 74, true, "", false, "Maintenance prévue dimanche",
         "La passerelle sera indisponible dimanche de 02:00 à 03:00 UTC pendant la mise à niveau des bases de "
         "données."},
        {102, 146, false, "receipts.svg", true, "Jeu de données prêt",
         "\u00AB\u00A0Receipts 2024\u00A0\u00BB a été analysé\u00A0: 1\u202F204 lignes, 8 colonnes. Ses graphiques "
         "vous attendent dans Data studio."},
        {101, 480, false, "", false, "Bienvenue sur norvia",
         "Commencez par un projet, ajoutez un jeu de données et entraînez votre premier modèle. La page FAQ répond aux "
         "questions courantes."}}},
  };
  return texts;
}

// The notifications' pictures, drawn as SVG (a real gateway serves JPEG or PNG).
const QMap<QString, QByteArray>& pictures() {
  // The keys must equal the `image` names used in notifications(), or the address sent out leads
  // to a 404. The raw strings need the "svg" delimiter because the drawings contain a bracket
  // followed by a quote, as in url(#g)", which would end a plain raw string early.
  static const QMap<QString, QByteArray> files{
      {"gpu-pool.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="360" viewBox="0 0 1200 360">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#0F2557"/><stop offset="1" stop-color="#275AC5"/></linearGradient></defs>
  <rect width="1200" height="360" fill="url(#g)"/>
  <g fill="none" stroke="#A9C4FF" stroke-opacity="0.35" stroke-width="3">
    <path d="M0 300 C200 220 400 320 600 240 S1000 120 1200 180"/><path d="M0 250 C250 170 450 260 650 190 S1000 60 1200 110"/>
  </g>
  <g fill="#FFFFFF" fill-opacity="0.9">
    <rect x="760" y="110" width="120" height="140" rx="10"/><rect x="900" y="110" width="120" height="140" rx="10"/><rect x="1040" y="110" width="120" height="140" rx="10"/>
  </g>
  <g fill="#275AC5"><rect x="785" y="140" width="70" height="14" rx="4"/><rect x="925" y="140" width="70" height="14" rx="4"/><rect x="1065" y="140" width="70" height="14" rx="4"/></g>
  <circle cx="220" cy="150" r="70" fill="#7FD3FF" fill-opacity="0.45"/>
</svg>)svg"},
      {"receipts.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="360" viewBox="0 0 1200 360">
  <defs><linearGradient id="r" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#E8F5E9"/><stop offset="1" stop-color="#A5D6A7"/></linearGradient></defs>
  <rect width="1200" height="360" fill="url(#r)"/>
  <g fill="#2E7D32" fill-opacity="0.85"><rect x="120" y="220" width="60" height="100"/><rect x="200" y="160" width="60" height="160"/><rect x="280" y="110" width="60" height="210"/><rect x="360" y="190" width="60" height="130"/></g>
  <path d="M700 40 h260 v280 l-26 -16 l-26 16 l-26 -16 l-26 16 l-26 -16 l-26 16 l-26 -16 l-26 16 l-26 -16 l-26 16 z" fill="#FFFFFF"/>
  <g fill="#9E9E9E"><rect x="730" y="80" width="200" height="14" rx="4"/><rect x="730" y="120" width="150" height="14" rx="4"/><rect x="730" y="160" width="180" height="14" rx="4"/><rect x="730" y="220" width="200" height="18" rx="4" fill="#2E7D32"/></g>
</svg>)svg"},
  };
  return files;
}

QString languageOf(const RecordedRequest& request) {
  // Only the first two letters count: "fr-CA,fr;q=0.9" gives "fr" and "ES" gives "es". Later
  // entries and their weights are not looked at, so "de,fr" falls back to English although French
  // is on offer.
  const QString code = request.header("Accept-Language").left(2).toLower();
  return faqs().contains(code) ? code : QStringLiteral("en");
}

// The picture's address: on this gateway's own host, or on the other loopback
// name (another origin, fetched without the session's token).
QString pictureUrl(const RecordedRequest& request, const Notification& notification) {
  // The address is built from the Host header, so it uses the name and port by which the client
  // reached the gateway.
  QString host = request.header("Host");
  if (notification.elsewhere) {
    const QString port = host.section(QLatin1Char(':'), 1);
    const bool numeric = host.startsWith(QLatin1String("127.0.0.1"));
    host = (numeric ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1")) +
           (port.isEmpty() ? QString() : QLatin1Char(':') + port);
  }
  // Both values go into a single arg call, which fills the markers in one pass; with two chained
  // calls, a percent marker inside the host could be replaced by mistake.
  return QStringLiteral("http://%1/media/notifications/%2").arg(host, QString::fromLatin1(notification.image));
}

// Guards contactMessages, which holds the messages of all accounts together. The tables above need
// no such lock, as C++ makes the first initialisation of a local static thread-safe and they do
// not change afterwards.
std::mutex contactMutex;
QJsonArray contactMessages;

}  // namespace

DEV_GATEWAY_ROUTES(support) {
  gateway.onAuthenticated("GET", "/api/faq/", [](const RecordedRequest& request, const DevSession&) {
    QJsonArray list;
    // value returns a copy of the list, which the loop keeps alive until it ends.
    for (const Faq& faq : faqs().value(languageOf(request))) {
      list.append(QJsonObject{{"question", QString::fromUtf8(faq.question)}, {"answer", QString::fromUtf8(faq.answer)}});
    }
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("GET", "/api/notifications/", [](const RecordedRequest& request, const DevSession&) {
    // Read once, so all entries are dated from the same instant and their distances stay exact:
    // entry 104 is always 24 hours older than entry 105.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray list;
    for (const Notification& notification : notifications().value(languageOf(request))) {
      // An empty name means no picture, and "image" is then null instead of an address that ends
      // in a slash.
      const bool pictured = *notification.image != '\0';
      list.append(QJsonObject{
          {"id", notification.id},
          {"title", QString::fromUtf8(notification.title)},
          {"message", QString::fromUtf8(notification.message)},
          {"image", pictured ? QJsonValue(pictureUrl(request, notification)) : QJsonValue(QJsonValue::Null)},
          {"is_broadcast", notification.broadcast},
          {"sent_at", now.addSecs(-notification.hoursAgo * 3600).toString(Qt::ISODateWithMs)}});
    }
    return FakeResponse::json(200, list);
  });

  // Pictures are public, as media files usually are.
  gateway.on("GET", "/media/notifications/:name", [](const RecordedRequest& request) {
    // The name is only a key into the table and no file is opened, so a name that is not one of
    // the keys simply gives 404.
    const auto picture = pictures().constFind(request.pathParam("name"));
    if (picture == pictures().constEnd()) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    // The content type has to say SVG, since a client may not draw the bytes as an image under a
    // plain text type.
    return FakeResponse::text(200, *picture, "image/svg+xml");
  });

  gateway.onAuthenticated("POST", "/api/contact/", [](const RecordedRequest& request, const DevSession& session) {
    const QJsonObject body = request.json();
    static const QRegularExpression email(QStringLiteral(R"(\A[^@\s]+@[^@\s]+\.[A-Za-z]{2,}\z)"));
    // One message per field, gathered over all the checks so that the form can show every problem
    // at once. A later insert for the same field replaces the earlier message.
    QMap<QString, QString> errors;
    for (const char* field : {"name", "subject", "email", "message"}) {
      const QJsonValue value = body.value(QLatin1String(field));
      // A number, null or a missing key is treated like blank text, since value gives something
      // that is not a string in all these cases.
      if (!value.isString() || value.toString().trimmed().isEmpty()) {
        errors.insert(QString::fromLatin1(field), "This field may not be blank.");
      }
    }
    // Skipped when the field is already reported as blank, because this insert would otherwise
    // replace that message. Spaces around the address are ignored for the check only.
    if (!errors.contains("email") && !email.match(body.value("email").toString().trimmed()).hasMatch()) {
      errors.insert("email", "Enter a valid email address.");
    }
    // Counts the text as sent, spaces included. A name of 101 spaces fails both checks and ends up
    // with this message, as it is inserted last.
    if (body.value("name").toString().size() > 100) {
      errors.insert("name", "Ensure this field has no more than 100 characters.");
    }
    // Exactly 2000 characters still pass. The subject has no upper limit.
    if (body.value("message").toString().size() > 2000) {
      errors.insert("message", "Ensure this field has no more than 2000 characters.");
    }
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);

    // Taken only after the checks, which use nothing shared. It must cover both the size read for
    // the id and the append, or two messages sent at once could get the same id.
    std::lock_guard lock(contactMutex);
    // The whole body is kept, extra fields included. The inserts come after the copy so that an
    // "id", "user_id" or "created_at" sent by the client is overwritten.
    QJsonObject stored = body;
    // The first message gets 1, the next 2. This stays unique only because nothing is ever taken
    // out of the array; with removal, a separate counter would be needed.
    stored.insert("id", contactMessages.size() + 1);
    stored.insert("user_id", session.userId);
    stored.insert("created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    contactMessages.append(stored);
    // Only the id: an answer's "message" is what the application shows as
    // its success text (here it would be the user's own message), so without
    // one it says the message went in its own words.
    return FakeResponse::json(201, QJsonObject{{"id", stored.value("id")}});
  });
}
