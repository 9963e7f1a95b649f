// Reading JSON: the tolerant JSONDecoder on odd values, and the ordered object
// that error answers are read through.

#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"
#include "helpers/services/list_reader.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A small enum for the enum getters to read into; kModes pairs each value with the name it has in
// JSON.
enum class Mode { system, light, dark };
const QList<std::pair<QString, Mode>> kModes{{"system", Mode::system}, {"light", Mode::light}, {"dark", Mode::dark}};

// {"v": <value>} or {} for the missing row.
JSONDecoder decoderWith(const QByteArray& valueJson) {
  // A null QByteArray stands for the missing row and is not the same as an empty one:
  // QByteArray("") would go on to the next line and build the broken text {"v":}.
  if (valueJson.isNull()) return JSONDecoder(QJsonObject{});
  // The value is spliced in as raw JSON, so a row for a text must bring its own quotes: "12" with
  // quotes gives {"v":"12"}, while a bare 12 gives {"v":12}.
  return JSONDecoder(QByteArray("{\"v\":" + valueJson + "}"));
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the suffix then runs once for each row, fetching the
// columns by name. The name and type in a QFETCH must therefore match the addColumn that declared
// them.
class TestJsonDecoder : public QObject {
  Q_OBJECT

 private slots:
  void scalarGetters_data();
  void scalarGetters();
  void dateTimes_data();
  void dateTimes();
  void dateTimeFailures();
  void objectLists();
  void enums();
  void construction();
  void orderedObjectKeepsWrittenOrder();
  void arrayElements_data();
  void arrayElements();
  void listMember_data();
  void listMember();
  void wrongShapeReadsInTheUsersLanguage();
};

// Each row holds one JSON value and what the string, integer, flag and double getters must make of
// it, so the rules for odd values can be read across a row.
void TestJsonDecoder::scalarGetters_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QVariant>("text");  // null: getStringOrNull gives none
  QTest::addColumn<QVariant>("number");  // null: getIntOrNull gives none
  QTest::addColumn<bool>("flag");
  QTest::addColumn<double>("real");

  // A default QVariant is null, which is how a row says that the OrNull getter gives none. The
  // plain getters are then expected to give an empty string and 0, because scalarGetters converts
  // this same null with toString and toLongLong.
  const QVariant none;
  QTest::newRow("missing") << QByteArray() << none << none << false << 0.0;
  QTest::newRow("null") << QByteArray("null") << none << none << false << 0.0;
  // The word null written as a text counts as no value, in mixed case too, just as a JSON null
  // does. The key itself is still present, so has must answer true for these rows.
  QTest::newRow("text NULL") << QByteArray(R"("NULL")") << none << none << false << 0.0;
  QTest::newRow("text nUlL") << QByteArray(R"("nUlL")") << none << none << false << 0.0;
  QTest::newRow("number 12") << QByteArray("12") << QVariant("12") << QVariant(12) << false << 12.0;
  QTest::newRow("text 12") << QByteArray(R"("12")") << QVariant("12") << QVariant(12) << false << 12.0;
  // A fraction is not cut down to a whole number: getIntOrNull gives none instead of 12, while
  // getDouble still reads 12.5. The same holds for a fraction written as a text.
  QTest::newRow("number 12.5") << QByteArray("12.5") << QVariant("12.5") << none << false << 12.5;
  QTest::newRow("text 2.5") << QByteArray(R"("2.5")") << QVariant("2.5") << none << false << 2.5;
  QTest::newRow("negative") << QByteArray("-7") << QVariant("-7") << QVariant(-7) << false << -7.0;
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. The text and
  // integer getters must keep it exact, while getDouble gives its neighbour 9007199254740992.
  // Reading integers by way of a double would fail this row.
  QTest::newRow("big id") << QByteArray("9007199254740993") << QVariant("9007199254740993")
                          << QVariant(Q_INT64_C(9007199254740993)) << false << 9007199254740992.0;
  // A flag is true for a JSON true and for the text in capitals, yet neither counts as a number:
  // getIntOrNull gives none, and getDouble gives 0.0 and not 1.0.
  QTest::newRow("bool true") << QByteArray("true") << QVariant("true") << none << true << 0.0;
  QTest::newRow("text TRUE") << QByteArray(R"("TRUE")") << QVariant("TRUE") << none << true << 0.0;
  QTest::newRow("number 1 is not true") << QByteArray("1") << QVariant("1") << QVariant(1) << false << 1.0;
  QTest::newRow("text yes") << QByteArray(R"("yes")") << QVariant("yes") << none << false << 0.0;
  // An empty text is a value and not none: QVariant("") is not null, so getStringOrNull must come
  // back filled, unlike in the rows for null.
  QTest::newRow("empty text") << QByteArray(R"("")") << QVariant("") << none << false << 0.0;
  // Lists and maps read as text in a loose form, with a blank after the comma and no quotes round
  // the a. The result is for showing and cannot be parsed back as JSON.
  QTest::newRow("list") << QByteArray("[1,\"a\"]") << QVariant("[1, a]") << none << false << 0.0;
  QTest::newRow("map") << QByteArray(R"({"a":1})") << QVariant("{a: 1}") << none << false << 0.0;
}

void TestJsonDecoder::scalarGetters() {
  QFETCH(QByteArray, value);
  QFETCH(QVariant, text);
  QFETCH(QVariant, number);
  QFETCH(bool, flag);
  QFETCH(double, real);

  const JSONDecoder decoder = decoderWith(value);
  // Having the key and having a value are different things: {"v":null} has the key, and has is
  // false just for the missing row.
  QCOMPARE(decoder.has("v"), !value.isNull());
  const std::optional<QString> stringOrNull = decoder.getStringOrNull("v");
  // This compares whether the optional is filled; the content is compared through getString on the
  // next line, which must give an empty string where there is none.
  QCOMPARE(stringOrNull.has_value(), !text.isNull());
  QCOMPARE(decoder.getString("v"), text.toString());
  const std::optional<qint64> intOrNull = decoder.getIntOrNull("v");
  QCOMPARE(intOrNull.has_value(), !number.isNull());
  QCOMPARE(decoder.getInt("v"), number.toLongLong());
  QCOMPARE(decoder.getBool("v"), flag);
  // QCOMPARE allows doubles a tiny relative difference, but against an expected 0.0 that margin is
  // zero, so the rows without a number need an exact 0.
  QCOMPARE(decoder.getDouble("v"), real);
}

// Expected values are given in UTC where the text names a zone and in local time where it does
// not. The comparison is between points in time, so the two kinds can share a column.
void TestJsonDecoder::dateTimes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QDateTime>("expected");

  QTest::newRow("utc") << "2024-03-05T10:20:30Z" << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);
  // 10:20:30 at +03:00 is 07:20:30 in UTC. A QDateTime holds milliseconds, so the fraction .123456
  // is expected as 123.
  QTest::newRow("offset and microseconds") << "2024-03-05T10:20:30.123456+03:00"
                                           << QDateTime(QDate(2024, 3, 5), QTime(7, 20, 30, 123), Qt::UTC);
  // An offset may be written without a colon, and applying it may change the day: 23:30 on 5 March
  // plus 1 hour 30 is 01:00 on 6 March in UTC.
  QTest::newRow("negative offset") << "2024-03-05T23:30:00-0130"
                                   << QDateTime(QDate(2024, 3, 6), QTime(1, 0), Qt::UTC);
  // The expected value is built in local time as well, so the row does not depend on the time zone
  // of the machine that runs it.
  QTest::newRow("blank separator, no zone is local") << "2024-03-05 10:20:30"
                                                     << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::LocalTime);
  QTest::newRow("date only") << "2024-03-05" << QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime);
}

void TestJsonDecoder::dateTimes() {
  QFETCH(QString, text);
  QFETCH(QDateTime, expected);
  const QDateTime read = JSONDecoder(QJsonObject{{"at", text}}).getDateTime("at");
  QCOMPARE(read, expected);
  // The comparison above looks at the point in time and not at the zone, so a result left in UTC
  // would pass it. This check requires the result to be converted to local time.
  QCOMPARE(read.timeSpec(), Qt::LocalTime);
}

// A missing key gives the current time, but a value that cannot be read throws. A JSON null
// belongs to the second kind here, although the scalar getters read it as no value.
void TestJsonDecoder::dateTimeFailures() {
  // The exact time of the call cannot be known, so the clock is read before and after it and the
  // result must lie between the two.
  const QDateTime before = QDateTime::currentDateTime();
  const QDateTime missing = JSONDecoder(QJsonObject{}).getDateTime("at");
  QVERIFY(missing >= before && missing <= QDateTime::currentDateTime());

  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)JSONDecoder(QJsonObject{{"at", 1700000000}}).getDateTime("at"));
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)JSONDecoder(QJsonObject{{"at", "yesterday"}}).getDateTime("at"));
  // The text has the right form, but 30 February does not exist. It must be refused and not rolled
  // over into March.
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)JSONDecoder(QJsonObject{{"at", "2024-02-30T00:00:00Z"}}).getDateTime("at"));
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)JSONDecoder(QJsonObject{{"at", QJsonValue::Null}}).getDateTime("at"));
}

// getObjectListOrNull takes a real array or a text that holds one. Items of the wrong type are
// treated differently in the two: inside a text they give none, inside a real array they throw.
void TestJsonDecoder::objectLists() {
  const JSONDecoder decoder(QJsonObject{
      {"rows", QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}}},
      {"asText", R"([{"id":3}])"},
      {"badText", "[{"},
      {"numbersText", "[1,2]"},
      {"mixed", QJsonArray{QJsonObject{{"id", 1}}, 2}},
      {"count", 4},
  });

  const auto rows = decoder.getObjectListOrNull<QJsonObject>("rows");
  QVERIFY(rows);
  QCOMPARE(rows->size(), 2);
  QCOMPARE(rows->at(1).value("id").toInt(), 2);
  const auto fromText = decoder.getObjectListOrNull<QJsonObject>("asText");
  QVERIFY(fromText);
  QCOMPARE(fromText->first().value("id").toInt(), 3);
  QVERIFY(!decoder.getObjectListOrNull<QJsonObject>("badText"));
  QVERIFY(!decoder.getObjectListOrNull<QJsonObject>("numbersText"));
  // The same text is a list once the type asked for fits its items, so the none on the line above
  // comes from the item type and not from the text.
  QCOMPARE(decoder.getObjectListOrNull<double>("numbersText"), (QList<double>{1, 2}));
  QVERIFY(!decoder.getObjectListOrNull<QJsonObject>("count"));
  QVERIFY(!decoder.getObjectListOrNull<QJsonObject>("missing"));
  // A real list holding an item of another type is a fault in the data.
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)decoder.getObjectListOrNull<QJsonObject>("mixed"));
  // Any item fits QJsonValue, so the list that threw above now gives both its items.
  QCOMPARE(decoder.getObjectListOrNull<QJsonValue>("mixed")->size(), 2);
}

// For a name that is not in kModes, getEnumOrNull gives none and getEnum gives the default. The
// default used here is light, so a result of dark can only have been read from the JSON.
void TestJsonDecoder::enums() {
  QCOMPARE(JSONDecoder(QJsonObject{{"theme", "dark"}}).getEnum("theme", kModes, Mode::light), Mode::dark);
  // system has the value 0. Comparing optionals shows that a mode of value zero is told apart from
  // none.
  QCOMPARE(JSONDecoder(QJsonObject{{"theme", "system"}}).getEnumOrNull("theme", kModes), std::optional(Mode::system));
  // Names compare in exact case.
  QCOMPARE(JSONDecoder(QJsonObject{{"theme", "Dark"}}).getEnumOrNull("theme", kModes), std::nullopt);
  QCOMPARE(JSONDecoder(QJsonObject{{"theme", "Dark"}}).getEnum("theme", kModes, Mode::light), Mode::light);
  // The text null counts as no value, as it does for the scalar getters, and so leads to the
  // default in the same way as the missing key below.
  QCOMPARE(JSONDecoder(QJsonObject{{"theme", "null"}}).getEnum("theme", kModes, Mode::light), Mode::light);
  QCOMPARE(JSONDecoder(QJsonObject{}).getEnum("theme", kModes, Mode::light), Mode::light);
}

// The decoder sorts its input by shape: an object fills jsonObject, a list of objects fills
// jsonList, and a list of numbers or a bare number fills neither.
void TestJsonDecoder::construction() {
  const JSONDecoder fromObjectText(QStringLiteral(R"({"id":"15","name":"Ziwa"})"));
  QVERIFY(fromObjectText.jsonObject());
  // getId reads the key id and accepts a number written as text: "15" gives 15.
  QCOMPARE(fromObjectText.getId(), 15);
  QCOMPARE(fromObjectText.getString("name"), QStringLiteral("Ziwa"));

  const JSONDecoder fromListText(QStringLiteral(R"([{"id":1}])"));
  QVERIFY(!fromListText.jsonObject());
  QVERIFY(fromListText.jsonList());
  QCOMPARE(fromListText.jsonList()->size(), 1);
  // The getters need an object. Asking a list for a key throws, where an object without the key
  // would give an empty string.
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)fromListText.getString("id"));

  const JSONDecoder fromList(QJsonValue(QJsonArray{1, 2}));
  QVERIFY(!fromList.jsonObject());
  QVERIFY(!fromList.jsonList());
  const JSONDecoder fromNumberText(QStringLiteral("42"));
  QVERIFY(!fromNumberText.jsonObject());
  QVERIFY(!fromNumberText.jsonList());
  // Building a decoder from broken text does not throw. The failure comes at the first use, even
  // from has, so code that must handle it has to wrap the reading and not just the construction.
  const JSONDecoder fromBrokenText(QStringLiteral("{\"a\":"));
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)fromBrokenText.has("a"));

  QCOMPARE(JSONDecoder::validateString(QJsonValue("Null")), std::nullopt);
  // The whole text must be the word null to count as none; a text that merely begins with it is
  // kept.
  QCOMPARE(JSONDecoder::validateString(QJsonValue("Nullable")), std::optional<QString>("Nullable"));
}

void TestJsonDecoder::orderedObjectKeepsWrittenOrder() {
  // The text is made to trip a careless scanner: blanks round the colons, an escaped quote in a
  // key, a brace and a comma inside a text, a key in Unicode escapes, a closing bracket as a text,
  // and a repeated key.
  const QByteArray text = R"({ "zeta" : 1, "a\"q" : "x,}", "\u00e9t\u00e9" : [ {"b":1}, "]" ],
                             "nested" : { "y" : null, "x" : { "2" : true, "1" : false } }, "zeta" : 2 })";
  const std::optional<OrderedJsonObject> parsed = OrderedJsonObject::parse(text);
  QVERIFY(parsed);
  QStringList keys;
  for (const auto& entry : parsed->entries()) keys.append(entry.key);
  // A repeated key keeps its first place and takes the later value.
  QCOMPARE(keys, (QStringList{"zeta", "a\"q", QString::fromUtf8("été"), "nested"}));
  QCOMPARE(parsed->value("zeta").toInt(), 2);
  QCOMPARE(parsed->value("a\"q").toString(), QStringLiteral("x,}"));
  // The second element is the text "]", which must not end the array early.
  QCOMPARE(parsed->value(QString::fromUtf8("été")).toArray().size(), 2);

  const OrderedJsonObject nested = parsed->object("nested");
  QCOMPARE(nested.entries().at(0).key, QStringLiteral("y"));
  const OrderedJsonObject inner = nested.object("x");
  // The written order has 2 before 1. A QJsonObject sorts its keys and would turn them round,
  // which is why the order is read through entries.
  QCOMPARE(inner.entries().at(0).key, QStringLiteral("2"));
  QCOMPARE(inner.entries().at(1).key, QStringLiteral("1"));
  // Converting to a QJsonObject carries the inner levels over too: their order is given up, their
  // values are not.
  QCOMPARE(parsed->toJsonObject().value("nested").toObject().value("x").toObject().value("2").toBool(), true);

  // parse gives none for valid JSON that is not an object as well as for text that is not JSON or
  // is empty. parseOrEmpty turns this into an empty object, so its caller cannot tell such input
  // from {}.
  QVERIFY(!OrderedJsonObject::parse("[1,2]"));
  QVERIFY(!OrderedJsonObject::parse("<html>"));
  QVERIFY(!OrderedJsonObject::parse(""));
  QVERIFY(OrderedJsonObject::parseOrEmpty("\"text\"").isEmpty());

  // A byte-order mark in front, as some servers write it.
  const std::optional<OrderedJsonObject> marked = OrderedJsonObject::parse("\xEF\xBB\xBF{\"b\":1,\"a\":{\"y\":2,\"x\":3}}");
  QVERIFY(marked);
  QCOMPARE(marked->entries().first().key, QStringLiteral("b"));
  QCOMPARE(marked->object("a").entries().first().key, QStringLiteral("y"));

  // A repeated object keeps its first place and its last value and order.
  const OrderedJsonObject repeated = OrderedJsonObject::parseOrEmpty(R"({"a":{"x":1},"b":0,"a":{"z":2,"y":3}})");
  QCOMPARE(repeated.entries().first().key, QStringLiteral("a"));
  QCOMPARE(repeated.object("a").entries().first().key, QStringLiteral("z"));
  // The later object replaces the earlier one whole: x is gone, not merged with z and y.
  QCOMPARE(repeated.toJsonObject().value("a").toObject(), (QJsonObject{{"z", 2}, {"y", 3}}));

  // A large answer (the list benchmark times this one) keeps every key in order.
  QByteArray large = "{";
  // The keys run down from k79999 to k0, so sorting them would change both the first and the last.
  // The final entry, at i = 0, closes the object in place of adding a comma.
  for (int i = 79999; i >= 0; --i) large += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + (i > 0 ? "," : "}");
  const OrderedJsonObject big = OrderedJsonObject::parseOrEmpty(large);
  QCOMPARE(big.size(), 80000);
  QCOMPARE(big.entries().first().key, QStringLiteral("k79999"));
  QCOMPARE(big.entries().last().key, QStringLiteral("k0"));
  // A lookup deep inside the object: k123 is at index 79999 - 123 = 79876.
  QCOMPARE(big.value("k123").toInt(), 123);
}

// The expected elements are the pieces of the text exactly as written. Where array is false the
// element list is left empty and is not compared.
void TestJsonDecoder::arrayElements_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("array");
  QTest::addColumn<QList<QByteArray>>("elements");

  // An array without elements is still an array: the result holds an empty list, which differs
  // from the none of the failing rows.
  QTest::newRow("empty") << QByteArray(" [ ] ") << true << QList<QByteArray>{};
  QTest::newRow("objects and scalars") << QByteArray(R"([{"a":1}, 2 ,"three",null])") << true
                                       << QList<QByteArray>{R"({"a":1})", "2", R"("three")", "null"};
  // Brackets and quotes inside texts are text.
  QTest::newRow("texts with brackets") << QByteArray(R"([{"a":"}],[\"{"},["]"]])") << true
                                       << QList<QByteArray>{R"({"a":"}],[\"{"})", R"(["]"])"};
  // A quote after an even run of backslashes ends the text; after an odd one it is text.
  QTest::newRow("backslashes before quotes") << QByteArray(R"(["a\\",{"b":"c\\\"]\\"},"\\\\\"d"])") << true
                                             << QList<QByteArray>{R"("a\\")", R"({"b":"c\\\"]\\"})", R"("\\\\\"d")"};
  // After thirty plain letters come an escaped quote, a b and an escaped backslash, so the quote
  // that really ends the text follows a pair of backslashes.
  const QByteArray longText = QByteArray(30, 'a') + R"(\"b\\)";
  QTest::newRow("long texts") << QByteArray("[\"" + longText + "\",\"" + QByteArray(40, 'c') + "\"]") << true
                              << QList<QByteArray>{"\"" + longText + "\"", "\"" + QByteArray(40, 'c') + "\""};
  // The input stops right on the backslash. A scanner that skips the character after a backslash
  // must not run past the end.
  QTest::newRow("a text cut short after a backslash") << QByteArray(R"(["a\)") << false << QList<QByteArray>{};
  // Blanks and line breaks round an element are not part of it, while those inside it stay. The
  // inner list is not cut up: the whole object is one element.
  QTest::newRow("byte-order mark and lines") << QByteArray("\xEF\xBB\xBF[\n  {\"b\": [1, {\"c\": 2}]}\r\n]\n") << true
                                             << QList<QByteArray>{R"({"b": [1, {"c": 2}]})"};
  QTest::newRow("object") << QByteArray(R"({"a":[1]})") << false << QList<QByteArray>{};
  QTest::newRow("html") << QByteArray("<html>[1]</html>") << false << QList<QByteArray>{};
  QTest::newRow("no comma") << QByteArray(R"([{"a":1} {"b":2}])") << false << QList<QByteArray>{};
  QTest::newRow("more after it") << QByteArray("[1] [2]") << false << QList<QByteArray>{};
  // The first element is complete, but a list that breaks off gives none at all and not the part
  // that could be read.
  QTest::newRow("cut short") << QByteArray(R"([{"a":1},{"b":)") << false << QList<QByteArray>{};
  QTest::newRow("no element after a comma") << QByteArray("[1,]") << false << QList<QByteArray>{};
}

// A long list is cut into its elements before they are decoded one by one.
void TestJsonDecoder::arrayElements() {
  QFETCH(QByteArray, text);
  QFETCH(bool, array);
  const auto found = Utils::jsonArrayElements(text);
  QCOMPARE(found.has_value(), array);
  if (!found) return;
  QList<QByteArray> elements;
  // Each range is half open, with end one past the last byte, and counts from the start of the
  // original text, also when a byte-order mark stands in front. In [1] the element runs from 1 to
  // 2.
  for (const auto& [begin, end] : *found) elements.append(text.mid(begin, end - begin));
  QTEST(elements, "elements");
}

// A row with read false expects pageOf to throw; its rows and count columns are then fillers that
// are not compared.
void TestJsonDecoder::listMember_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QList<QByteArray>>("rows");  // the elements as written
  QTest::addColumn<qint64>("count");
  QTest::addColumn<bool>("read");  // false: the wrong shape

  QTest::newRow("a page") << QByteArray(R"({"count":2,"results":[{"a":"]"},{"b":1}],"next":null})")
                          << QList<QByteArray>{R"({"a":"]"})", R"({"b":1})"} << qint64(2) << true;
  QTest::newRow("spaced") << QByteArray("{ \"results\" :\n [ 1 ] , \"count\" : 1 }") << QList<QByteArray>{"1"}
                          << qint64(1) << true;
  // The key a decoder keeps is the last; a text that mentions it is no key.
  QTest::newRow("given twice") << QByteArray(R"({"results":[1],"note":"\"results\":[9]","results":[2]})")
                               << QList<QByteArray>{"2"} << qint64(0) << true;
  // A results key inside another object is not the page's own. The outer object has none, which
  // reads as an empty page that keeps its count of 4.
  QTest::newRow("nested only") << QByteArray(R"({"page":{"results":[1]},"count":4})") << QList<QByteArray>{} << qint64(4)
                               << true;
  QTest::newRow("escaped key") << QByteArray(R"({"re\u0073ults":[1],"count":1})") << QList<QByteArray>{"1"} << qint64(1)
                               << true;
  QTest::newRow("no results") << QByteArray(R"({"count":3})") << QList<QByteArray>{} << qint64(3) << true;
  // A null under results fails the read, whereas the row above, which lacks the key, gives an
  // empty page. A null count does not matter here, since the list already fails.
  QTest::newRow("null list") << QByteArray(R"({"count":null,"results":null})") << QList<QByteArray>{} << qint64(0)
                             << false;
  QTest::newRow("results an object") << QByteArray(R"({"results":{"a":1}})") << QList<QByteArray>{} << qint64(0) << false;
  QTest::newRow("a list") << QByteArray(R"([{"results":[1]}])") << QList<QByteArray>{} << qint64(0) << false;
  QTest::newRow("cut short") << QByteArray(R"({"count":2,"results":[1,)") << QList<QByteArray>{} << qint64(0) << false;
}

// A page's records are read one by one where the answer holds them, beside
// its count; a list answered null, or none at all, is of the wrong shape.
void TestJsonDecoder::listMember() {
  QFETCH(QByteArray, text);
  QFETCH(bool, read);
  // Hands back the bytes of each element in place of a decoded record, so the rows show exactly
  // where the text was cut.
  const auto asWritten = [](const ListReader::Element& element) { return element.text().toByteArray(); };
  try {
    const ListReader::Page<QByteArray> page = ListReader::pageOf<QByteArray>(text, QStringLiteral("record"), asWritten);
    // Without this check, a page wrongly read as empty with a count of 0 would match the filler
    // columns of a failing row and pass.
    QVERIFY2(read, "a page of the wrong shape was read");
    QTEST(page.rows, "rows");
    QTEST(page.count, "count");
  } catch (const JsonTypeError& error) {
    QVERIFY2(!read, qPrintable(error.detail()));
    // The word record is the second argument of pageOf, so the detail names what was being read.
    QCOMPARE(error.detail(), QStringLiteral("The record list is not a list"));
  }
}

// A reader's failure says its cause in the current language, also when the
// answer is read on a worker thread, and keeps what did not read for the
// developer.
void TestJsonDecoder::wrongShapeReadsInTheUsersLanguage() {
  TestEnvironment env;
  env.initStorage();
  TestEnvironment::useLanguage(QStringLiteral("fr"));
  // Returns the words of the failure as a plain pair, so the same code can run on a worker thread
  // and on this one. The pair of empty texts is what comes back if nothing is thrown, and it fails
  // the comparisons.
  const auto read = [] {
    try {
      JsonField::unexpected(QStringLiteral("name"));
    } catch (const JsonTypeError& error) {
      return std::make_pair(error.message(), error.detail());
    }
    return std::make_pair(QString(), QString());
  };
  // result() waits for the worker to finish, so the language is not switched below while the
  // failure is still being read.
  const auto [message, detail] = QtConcurrent::run(read).result();
  QCOMPARE(message, QStringLiteral("La réponse de la passerelle n'a pas la forme attendue"));
  QCOMPARE(detail, QStringLiteral("Unexpected value for \"name\""));
  TestEnvironment::useLanguage(QStringLiteral("en"));
  // The same reading after the switch gives the English text, so the message follows the language
  // at the time of the failure and is not kept from the first call.
  QCOMPARE(read().first, QStringLiteral("The gateway's answer has the wrong shape"));
}

// QTEST_MAIN supplies main for this class. The .moc file is included after it because the Q_OBJECT
// class is declared in a .cpp file, so its generated code must be compiled here.
QTEST_MAIN(TestJsonDecoder)
#include "tst_json_decoder.moc"
