// No view reads a list property of a C++ type once per element. In Qt 6 a
// QML read of a QVariantList, QStringList or QList<T> property gives a
// reference to the property: its length, each index and each step of a loop
// over it (for…of, map, indexOf, includes, Array.from) call the getter again,
// even through a local or a `var` property that holds it, so a loop over a
// list that its getter builds builds it once per element. A QVariantMap, a
// JSON value or a QVariant is made anew as a whole at each read: read once, it
// is the view's own. So a view iterates a model, or a list read once (a
// QVariant property, a function that returns it) into a local or a property.
//
// The check reads every QML file under app/ and the types QML sees (the
// application's own and the Qt modules it imports, from their .qmltypes), and
// reports, for each list, map or QVariant property of a C++ type:
//   - a read inside a loop (for, while, do, and the callbacks of map, forEach,
//     filter…) or inside a delegate (a `delegate:` or `marker:` object, a
//     Repeater's child, a table column's "delegate", a file used as a delegate
//     elsewhere), unless it is of the element's own data (a loop variable,
//     modelData, an object built inside the delegate);
//   - a sequence iterated anywhere (for…of, an array method, Array.from,
//     spread, JSON.stringify), directly or through a local or a `var` property
//     that holds it;
//   - a call, inside a loop or a delegate, of a function of the file (or of a
//     QML type it names) that reads such a property, or of a C++ method that
//     takes nothing and returns a whole list;
//   - a sequence given to a function's parameter or a component's `var`
//     property that the function or component iterates or indexes per element.
// A receiver is typed by following ids, typed properties (`property
// ExpenseController controller`) and locals; an untyped one (a parameter, a
// `var`) counts when the property's name belongs to lists or maps alone.
// What it cannot see: a receiver of no known type whose property's name is
// also a property of another kind (those reads are listed, not judged), a
// QVariant read through a receiver of no known type, lists handed from one
// component to another through more than one `var` property, a value taken
// out of a list and kept (a row of it held in a property and read per
// element), and code outside QML (JavaScript files, strings evaluated).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace list_reads {

/// How QML reads a property: a sequence by reference (the getter called
/// again at each index and step), a whole value made anew at each read (a map,
/// a JSON value, a QVariant), a list of objects (each read through its object).
enum class Kind { None, Sequence, Whole, Variant, ObjectList };

// --- the types QML sees -------------------------------------------------------

struct Property {
  // For a property marked `isList: true` this is the type of one element, not of the list: the
  // shop's `sizes` has type "double" here and isList set, and is shown in a finding as
  // QList<double>.
  QString type;
  bool isList = false;
};

// Filled from the first description of a name within a type. A second overload is not stored, so
// `parameters` is the count of the first one read.
struct Method {
  QString type;  ///< what it returns ("" for nothing)
  int parameters = 0;
};

// One Component block of a .qmltypes file. `prototype` holds the C++ name of the base type, which
// is the key to look it up in the table; `reference` is set for types with reference semantics,
// which is how a list of objects is told from a list of values.
struct CppType {
  QString prototype;
  QHash<QString, Property> properties;
  QHash<QString, Method> methods;
  bool reference = false;
};

// The types are picked out of the .qmltypes text with regular expressions and brace counting, not
// with a QML parser. The patterns lean on the layout of such files: a Component indented by four
// spaces, its members by eight. Text with another indentation yields no types at all.
class TypeTable {
 public:
  // May be called once per file: the types add up in one table, so a base type described in one
  // module is found for a type described in another.
  void read(const QString& qmltypes) {
    // The newline and the exact four spaces are part of the pattern, so that only a Component
    // directly under Module splits the text.
    static const QRegularExpression component(QStringLiteral("\\n    Component \\{"));
    // Finds where the members begin. What comes before is the head, which holds the type's own
    // name, prototype and exports.
    static const QRegularExpression member(QStringLiteral("\\n        (?:Property|Method|Signal|Enum) \\{"));
    static const QRegularExpression nameRe(QStringLiteral("name: \"([^\"]+)\""));
    static const QRegularExpression prototypeRe(QStringLiteral("prototype: \"([^\"]+)\""));
    static const QRegularExpression exportsRe(QStringLiteral("exports: \\[([^\\]]*)\\]"));
    // Takes the bare type name out of an export: "Test/Shop 1.0" gives Shop, without the module
    // and the version.
    static const QRegularExpression exportRe(QStringLiteral("\"[^\"/]+/([A-Za-z_]\\w*) [\\d.]+\""));
    static const QRegularExpression propertyRe(QStringLiteral("Property \\{([^}]*)\\}"));
    static const QRegularExpression typeRe(QStringLiteral("type: \"([^\"]+)\""));
    const QStringList parts = qmltypes.split(component);
    // Part 0 is the text before the first Component, the opening of the Module, so the walk starts
    // at 1.
    for (qsizetype i = 1; i < parts.size(); ++i) {
      const QString& body = parts.at(i);
      const qsizetype cut = body.indexOf(member);
      // Name, prototype and exports are looked for in the head alone. In the whole body, a type
      // without one of them could take the `name:` of its first property instead.
      const QString head = cut < 0 ? body : body.left(cut);
      const QString name = nameRe.match(head).captured(1);
      if (name.isEmpty()) continue;
      // operator[] makes the entry or finds the one from an earlier file, so a type described
      // twice is merged: later properties replace those of the same name, while methods keep the
      // first.
      CppType& type = m_types[name];
      if (const auto p = prototypeRe.match(head); p.hasMatch()) type.prototype = p.captured(1);
      if (head.contains(QLatin1String("accessSemantics: \"reference\""))) type.reference = true;
      if (const auto e = exportsRe.match(head); e.hasMatch()) {
        for (auto it = exportRe.globalMatch(e.captured(1)); it.hasNext();) {
          const QString exported = it.next().captured(1);
          // The first export of a QML name wins, so the order in which files are read decides
          // between two C++ types exported under one name.
          if (!m_exported.contains(exported)) m_exported.insert(exported, name);
        }
      }
      for (auto it = propertyRe.globalMatch(body); it.hasNext();) {
        const QString property = it.next().captured(1);
        const QString propertyName = nameRe.match(property).captured(1);
        // The flag is a plain text test on the property's braces. The entry is stored even when
        // the type is of no interest, since kindsByName() must know that a name is also used for a
        // number or an object.
        type.properties.insert(propertyName,
                               {typeRe.match(property).captured(1), property.contains(QLatin1String("isList: true"))});
      }
      // "Method { name: …; type: … }", or a block with a Parameter { … } each.
      for (qsizetype at = body.indexOf(QLatin1String("Method {")); at >= 0;
           at = body.indexOf(QLatin1String("Method {"), at + 1)) {
        // "Method {" is eight characters long, so this is the first character after its brace,
        // where the depth is already 1.
        qsizetype end = at + 8;
        // Counts braces up to the one that closes the method, because its Parameter blocks have
        // braces of their own. The loop leaves `end` one past that closing brace.
        for (int depth = 1; end < body.size() && depth > 0; ++end) {
          if (body.at(end) == QLatin1Char('{')) ++depth;
          if (body.at(end) == QLatin1Char('}')) --depth;
        }
        // From after the opening brace to just before the closing one: `end - 1` minus `at + 8`
        // gives the length `end - at - 9`.
        QString method = body.mid(at + 8, end - at - 9);
        // The parameters must be counted before the next step cuts them off. checkCppCall() only
        // needs to know whether there are any.
        const int parameters = static_cast<int>(method.count(QLatin1String("Parameter {")));
        // Without this cut, a method that returns nothing would be given the `type:` of its first
        // parameter as its return type.
        method = method.left(method.indexOf(QLatin1String("Parameter {")) < 0 ? method.size()
                                                                              : method.indexOf(QLatin1String("Parameter {")));
        const QString methodName = nameRe.match(method).captured(1);
        if (!methodName.isEmpty() && !type.methods.contains(methodName))
          type.methods.insert(methodName, {typeRe.match(method).captured(1), parameters});
      }
    }
  }

  // True until a Component with a name has been read, so text that holds no type leaves the table
  // empty.
  [[nodiscard]] bool empty() const { return m_types.isEmpty(); }

  /// The C++ name of a type QML names.
  [[nodiscard]] QString cppName(const QString& qmlName) const { return m_exported.value(qmlName, qmlName); }
  // cppName() hands back a name it has no export for unchanged, so this answers for QML names and
  // for C++ names alike. Property types are C++ names, and so can be looked up the same way.
  [[nodiscard]] bool knows(const QString& qmlName) const { return m_types.contains(cppName(qmlName)); }

  // Decides how costly a read is. `sizes` (double, isList) is a Sequence, `children` (Pager,
  // isList) an ObjectList, `prices` (QVariantMap) Whole, `rows` (QVariant) Variant, `count` (int)
  // None.
  [[nodiscard]] Kind kindOf(const Property& property) const {
    // Compared by the exact spelling of the type. Other lists of values are recognised by the
    // isList flag instead.
    static const QSet<QString> sequences{QStringLiteral("QVariantList"), QStringLiteral("QStringList")};
    static const QSet<QString> wholes{QStringLiteral("QVariantMap"), QStringLiteral("QJsonObject"),
                                      QStringLiteral("QJsonArray"), QStringLiteral("QVariantHash")};
    // Tested first, because with the flag set `type` names the element and must not be compared
    // with the names of whole lists below.
    if (property.isList) {
      // A list of objects is read element by element through the object.
      const bool objects = property.type == QLatin1String("QObject") || m_types.value(property.type).reference;
      // An element type the table does not know gives a default CppType with `reference` false, so
      // it counts as a Sequence.
      return objects ? Kind::ObjectList : Kind::Sequence;
    }
    if (sequences.contains(property.type)) return Kind::Sequence;
    if (wholes.contains(property.type)) return Kind::Whole;
    if (property.type == QLatin1String("QVariant")) return Kind::Variant;
    // Numbers, strings and object pointers end here. A caller then takes the property's type as
    // the next step of the chain.
    return Kind::None;
  }

  /// The property of a type or of the types it derives from.
  [[nodiscard]] std::optional<std::pair<QString, Property>> property(const QString& qmlName,
                                                                     const QString& name) const {
    // The start may be a QML name; from the first step on, the prototypes are C++ names. The limit
    // of 50 steps ends the walk should prototypes form a circle.
    QString type = cppName(qmlName);
    for (int depth = 0; depth < 50 && m_types.contains(type); ++depth) {
      // On a const QHash, operator[] returns a copy, which this reference keeps alive for one turn
      // of the loop. That is why the result is copied into a pair and no pointer into the type is
      // returned.
      const CppType& cpp = m_types[type];
      // The name returned is that of the type that declares the property, which can be a base of
      // the one asked for. Findings show this name.
      if (const auto it = cpp.properties.constFind(name); it != cpp.properties.cend()) return std::pair(type, *it);
      type = cpp.prototype;
    }
    // Reached when the name is declared nowhere along the bases, or when a base is not in the
    // table.
    return std::nullopt;
  }

  /// The method of a type or of the types it derives from.
  [[nodiscard]] std::optional<std::pair<QString, Method>> method(const QString& qmlName, const QString& name) const {
    // Same walk as for properties: the nearest type that has the method hides one of the same name
    // further up.
    QString type = cppName(qmlName);
    for (int depth = 0; depth < 50 && m_types.contains(type); ++depth) {
      const CppType& cpp = m_types[type];
      if (const auto it = cpp.methods.constFind(name); it != cpp.methods.cend()) return std::pair(type, *it);
      type = cpp.prototype;
    }
    return std::nullopt;
  }

  /// Every property name and the kinds it has among all types.
  [[nodiscard]] QHash<QString, QSet<Kind>> kindsByName() const {
    // Kind::None is recorded too, and this matters: a name that is a list in one type and an int
    // in another gets two kinds, which is what keeps scan() from judging it by name.
    QHash<QString, QSet<Kind>> out;
    for (const CppType& type : m_types) {
      for (auto it = type.properties.cbegin(); it != type.properties.cend(); ++it) out[it.key()].insert(kindOf(*it));
    }
    return out;
  }

 private:
  // By C++ name, as in the `name:` of a Component.
  QHash<QString, CppType> m_types;
  // From the name QML uses to the C++ name. Names without an export are absent, and cppName()
  // returns them as they are.
  QHash<QString, QString> m_exported;
};

// --- the text -----------------------------------------------------------------

/// The source with its comments and the contents of its string and regular
/// expression literals blanked (lines and places kept).
QString blanked(const QString& raw) {
  // Characters are replaced one for one and none are removed, so a position in the blanked text is
  // the same position in the source. QmlFile uses this to quote source lines for places found in
  // the blanked text.
  QString out = raw;
  const qsizetype n = raw.size();
  auto blank = [&](qsizetype from, qsizetype to) {
    // The end is clamped to the text, as a literal or a comment without its end lets the search
    // run past the last character.
    for (qsizetype k = from; k < std::min(to, n); ++k) {
      // Newlines stay, inside block comments and template strings as well, since lineOf() counts
      // them.
      if (out[k] != QLatin1Char('\n')) out[k] = QLatin1Char(' ');
    }
  };
  // The last character that was neither a space nor part of a comment. It tells a regular
  // expression from a division: in `a / b` the slash follows a name and divides, in `= /x/` it
  // follows `=` and opens a literal. The start value lets a slash at the very beginning open one.
  QChar last = QLatin1Char('(');
  for (qsizetype i = 0; i < n;) {
    const QChar c = raw.at(i);
    if (raw.mid(i, 2) == QLatin1String("//")) {
      qsizetype j = raw.indexOf(QLatin1Char('\n'), i);
      if (j < 0) j = n;
      blank(i, j);
      // The newline itself is left for the next turn. `last` is untouched by comments, so a
      // literal after a comment is still judged by the code before it.
      i = j;
    } else if (raw.mid(i, 2) == QLatin1String("/*")) {
      qsizetype j = raw.indexOf(QLatin1String("*/"), i + 2);
      // A block comment that is never closed runs to the end of the text.
      j = j < 0 ? n : j + 2;
      blank(i, j);
      i = j;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`') ||
               (c == QLatin1Char('/') && QStringLiteral("=(,:!&|?{};[").contains(last))) {
      qsizetype j = i + 1;
      // Looks for the same character that opened the literal. A regular expression cannot span
      // lines, so for a slash the search also stops at the newline, which limits the harm if it
      // was a division after all.
      while (j < n && raw.at(j) != c && !(c == QLatin1Char('/') && raw.at(j) == QLatin1Char('\n'))) {
        // Skips the escaped character too, so that `\"` does not end a string.
        if (raw.at(j) == QLatin1Char('\\')) ++j;
        ++j;
      }
      // The delimiters stay and only the contents go. Code that looks for a quoted key such as
      // "delegate" must therefore read the raw text.
      blank(i + 1, j);
      i = j + 1;
      // A literal is a value, so a slash after it divides. Any letter would do here.
      last = QLatin1Char('a');
    } else {
      if (!c.isSpace()) last = c;
      ++i;
    }
  }
  return out;
}

// An object written as `Type { … }`. Blocks are stored in the order of their opening braces, so an
// outer block has a lower index than the ones inside it; owner() and the search for parents rely
// on this.
struct Block {
  qsizetype start = 0;  // its "{"
  qsizetype end = 0;    // its "}"
  QString type;
  // Index into the file's blocks, or -1 for an object that stands in no other.
  int parent = -1;
  QString id;
  QHash<QString, QString> properties;                          // declared: name -> type
  // From the character after the colon to one past the end of the value, in positions of the
  // blanked text. The second may lie past the text's end, which QString::mid() allows.
  QHash<QString, std::pair<qsizetype, qsizetype>> bindings;    // name -> its value's range
  // Set while the file is read, or later by markDelegate() when another place turns out to use the
  // object as a delegate.
  bool delegate = false;
};

// A named function. `start` and `end` are the braces of its body, so its parameter list lies
// outside; `block` is the object that declares it, or -1.
struct Function {
  QString name;
  QStringList parameters;
  qsizetype start = 0;
  qsizetype end = 0;
  int block = -1;
};

// A variable found by its keyword. The value range stays at -1 when no `=` follows, as for the
// variable of `for (const item of list)`: nothing is known of what it holds.
struct Local {
  QString name;
  qsizetype at = 0;
  qsizetype scopeEnd = 0;
  qsizetype valueStart = -1;
  qsizetype valueEnd = -1;
};

/// A place whose code runs once per element: a loop, an iteration callback, a delegate.
struct Region {
  // A place is inside when it lies strictly between start and end. The start is chosen so that
  // code which runs only once, such as the list after `of`, stays out.
  qsizetype start = 0;
  qsizetype end = 0;
  QString kind;
  QSet<QString> own;      // names of the element's own: loop variables, parameters, locals
  // Kept apart from `own` because only a direct property of such an object is the element's.
  // `line.pager.pageRows` goes through it to an object that may be shared.
  QSet<QString> ownIds;   // objects built for each element
};

// A JavaScript name, with `$`. It has no capturing group, so it can be spliced into the patterns
// below without shifting their group numbers.
const QString kIdent = QStringLiteral("[A-Za-z_$][\\w$]*");
/// Properties whose object is made once per element of a list.
const QSet<QString> kDelegates{QStringLiteral("delegate"), QStringLiteral("marker")};

// One QML file, read once into blocks, functions, locals and regions, each a range of positions in
// the blanked text. Lookups by position then answer which object, function, variable or region a
// place belongs to. After construction only markDelegate() changes anything.
class QmlFile {
 public:
  // The text is blanked from the member, not from the parameter that has been moved away. This
  // works because m_raw is declared before m_text and so is initialised first.
  QmlFile(QString path, QString raw) : m_path(std::move(path)), m_raw(std::move(raw)), m_text(blanked(m_raw)) {
    // The base name is the name by which other QML files use the component: Chips.qml is the type
    // Chips.
    m_name = QFileInfo(m_path).completeBaseName();
    // The order is fixed. Blocks need the bracket pairs, functions need the blocks to find their
    // owner, and regions need the delegate flags that readBlocks() sets.
    matchBrackets();
    readBlocks();
    readFunctions();
    readLocals();
    readRegions();
  }

  [[nodiscard]] const QString& name() const { return m_name; }
  [[nodiscard]] const QString& path() const { return m_path; }
  [[nodiscard]] const QString& text() const { return m_text; }
  [[nodiscard]] const std::vector<Block>& blocks() const { return m_blocks; }
  [[nodiscard]] const std::vector<Function>& functions() const { return m_functions; }
  [[nodiscard]] const std::vector<Region>& regions() const { return m_regions; }
  // The first object in the text, taken as the component's root. Null for a file without one, such
  // as a file that could not be read.
  [[nodiscard]] const Block* root() const { return m_blocks.empty() ? nullptr : &m_blocks.front(); }
  // Ids are looked up across the whole file. When two objects share an id, the later one is found.
  [[nodiscard]] const Block* byId(const QString& id) const {
    const auto it = m_ids.constFind(id);
    return it == m_ids.cend() ? nullptr : &m_blocks[*it];
  }
  // The position of the closing bracket, or -1 when `open` is out of range, is no opening bracket,
  // or is never closed.
  [[nodiscard]] qsizetype match(qsizetype open) const { return open >= 0 && open < m_match.size() ? m_match[open] : -1; }

  // Counts the newlines before the place, so the first line is 1.
  [[nodiscard]] int lineOf(qsizetype at) const { return static_cast<int>(m_text.left(at).count(QLatin1Char('\n'))) + 1; }
  // Quotes the raw source, as the blanked text would show empty strings in a finding.
  [[nodiscard]] QString lineText(qsizetype at) const {
    return m_raw.split(QLatin1Char('\n')).value(lineOf(at) - 1).trimmed();
  }

  /// The end of the statement that starts at or after `from` (its last character).
  [[nodiscard]] qsizetype statementEnd(qsizetype from) const {
    // `\G` ties the match to the position where the search starts, so a control word further on is
    // not picked up.
    static const QRegularExpression control(QStringLiteral("\\G(if|for|while)\\s*\\("));
    static const QRegularExpression elseRe(QStringLiteral("\\G\\s*else\\b"));
    const qsizetype n = m_text.size();
    qsizetype k = from;
    while (k < n && m_text.at(k).isSpace()) ++k;
    // Nothing is left after the spaces. The end of the text is returned, and callers that add 1
    // rely on mid() to clamp it.
    if (k >= n) return n;
    // A block, or a value that starts with a brace, ends at the matching brace.
    if (m_text.at(k) == QLatin1Char('{')) return match(k) < 0 ? n : match(k);
    if (const auto c = control.match(m_text, k); c.hasMatch()) {
      // The match ends with the "(", so this is the ")" of the condition. The body after it is a
      // statement of its own and is measured by the same function, which handles `for (…) if (…)
      // x()` without braces.
      const qsizetype close = match(c.capturedEnd() - 1);
      qsizetype end = statementEnd(close < 0 ? n : close + 1);
      if (c.captured(1) == QLatin1String("if")) {
        // An `else` belongs to the same statement, so a loop around an if without braces also
        // covers its second branch.
        if (const auto e = elseRe.match(m_text, end + 1); e.hasMatch()) end = statementEnd(e.capturedEnd());
      }
      return end;
    }
    // A plain statement or expression. Brackets are counted so that a semicolon or newline inside
    // a call, an array or a function body does not end it.
    int depth = 0;
    for (; k < n; ++k) {
      const QChar c = m_text.at(k);
      if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
        ++depth;
      } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
        // A bracket that closes something opened before the statement, as the brace in `{ width: 5
        // }`. It is not part of the statement, hence the step back.
        if (depth == 0) return k - 1;
        --depth;
      } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char('\n'))) {
        // A newline at depth 0 ends the statement as a semicolon does, since QML bindings are
        // usually written without one.
        return k;
      }
    }
    return n;
  }

  /// The innermost object declared around a place.
  [[nodiscard]] int owner(qsizetype at) const {
    // Outer blocks come before inner ones, so the last block that contains the place is the
    // innermost. The result is -1 outside every object.
    int best = -1;
    for (int i = 0; i < static_cast<int>(m_blocks.size()); ++i) {
      if (m_blocks[i].start < at && at < m_blocks[i].end) best = i;
    }
    return best;
  }

  // The variable a name stands for at a place, or null. Only declarations before the place whose
  // scope still covers it count.
  [[nodiscard]] const Local* local(const QString& name, qsizetype at) const {
    const Local* best = nullptr;
    for (const Local& l : m_locals) {
      // Of several, the latest declared wins, which is how an inner variable hides an outer one of
      // the same name.
      if (l.name == name && l.at < at && at < l.scopeEnd && (!best || l.at > best->at)) best = &l;
    }
    return best;
  }

  // Of nested functions the one that starts last is the innermost. A default value in a parameter
  // list is not inside, as the range begins at the body's brace.
  [[nodiscard]] const Function* functionAround(qsizetype at) const {
    const Function* best = nullptr;
    for (const Function& f : m_functions) {
      if (f.start < at && at < f.end && (!best || f.start > best->start)) best = &f;
    }
    return best;
  }

  // Looks only among the functions declared directly in the given object. Null when it has none of
  // that name.
  [[nodiscard]] const Function* function(int block, const QString& name) const {
    for (const Function& f : m_functions) {
      if (f.block == block && f.name == name) return &f;
    }
    return nullptr;
  }

  // The innermost region alone, found by its start. A read in a loop inside a delegate is
  // therefore judged against the loop's own names, not the delegate's.
  [[nodiscard]] const Region* regionAround(qsizetype at) const {
    const Region* best = nullptr;
    for (const Region& r : m_regions) {
      if (r.start < at && at < r.end && (!best || r.start > best->start)) best = &r;
    }
    return best;
  }

  /// Makes the whole file a delegate (it is one elsewhere).
  void markDelegate(int block) {
    // Also guards against a second region for the same block: a component may be used as a
    // delegate in many places, and each use calls this.
    if (block < 0 || m_blocks[block].delegate) return;
    m_blocks[block].delegate = true;
    // The constructor has already made the regions of the delegates it knew, so one found later
    // must add its own here.
    addDelegateRegion(m_blocks[block]);
  }

  /// Inline components: "component Name: Type {".
  [[nodiscard]] int inlineComponent(const QString& name) const { return m_inline.value(name, -1); }

 private:
  void matchBrackets() {
    // One entry for each character. Only opening brackets ever get another value than -1.
    m_match = QList<qsizetype>(m_text.size(), -1);
    // The three kinds of bracket share one stack and are paired by order, not by kind. Brackets in
    // strings and comments do not disturb this, as they are already blanked.
    QList<qsizetype> stack;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
      const QChar c = m_text.at(i);
      if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
        stack.append(i);
      } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && !stack.isEmpty()) {
        m_match[stack.takeLast()] = i;
      }
    }
  }

  void readBlocks() {
    // A name with a capital before a brace, with an optional qualifier in front. The lookbehind
    // keeps the match from starting in the middle of a longer name.
    static const QRegularExpression object(QStringLiteral("(?<![\\w.$])((?:[A-Za-z_]\\w*\\.)*[A-Z]\\w*)\\s*\\{"));
    static const QRegularExpression newRe(QStringLiteral("\\bnew\\s*$"));
    for (auto it = object.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      if (newRe.match(m_text.left(m.capturedStart())).hasMatch()) continue;
      const qsizetype open = m.capturedEnd() - 1;
      // Without a closing brace the block has no range, so it is left out.
      if (match(open) < 0) continue;
      Block block;
      block.start = open;
      block.end = match(open);
      // Only the last part of a qualified name is kept, so an object written with an import's
      // alias is found under its plain type name.
      block.type = m.captured(1).section(QLatin1Char('.'), -1);
      m_blocks.push_back(block);
    }
    for (int i = 0; i < static_cast<int>(m_blocks.size()); ++i) {
      // Goes backwards from the nearest earlier block, so the first that encloses this one is its
      // direct parent.
      for (int j = i - 1; j >= 0; --j) {
        if (m_blocks[j].start < m_blocks[i].start && m_blocks[i].end < m_blocks[j].end) {
          m_blocks[i].parent = j;
          break;
        }
      }
    }
    static const QRegularExpression idRe(QStringLiteral("(?<![\\w.$])id\\s*:\\s*(") + kIdent + QStringLiteral(")"));
    for (auto it = idRe.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      // An id belongs to the innermost object around it. This needs the complete list of blocks,
      // hence the separate pass.
      const int b = owner(m.capturedStart());
      if (b < 0) continue;
      m_blocks[b].id = m.captured(1);
      m_ids.insert(m.captured(1), b);
    }
    // The optional third group is the colon of a declaration with a value. With it, the same match
    // gives both the type and the binding.
    static const QRegularExpression propertyRe(
        QStringLiteral("(?:(?:readonly|required|default)\\s+)*property\\s+(list\\s*<\\s*[\\w.]+\\s*>|[\\w.]+)\\s+(") +
        kIdent + QStringLiteral(")(\\s*:)?"));
    for (auto it = propertyRe.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      const int b = owner(m.capturedStart());
      if (b < 0) continue;
      QString type = m.captured(1);
      type.remove(QRegularExpression(QStringLiteral("\\s")));
      // `list<…>` is kept whole, as propertyOf() must recognise it. Other types lose their
      // qualifier, as the block types do.
      m_blocks[b].properties.insert(m.captured(2), type.startsWith(QLatin1String("list<")) ? type : type.section(QLatin1Char('.'), -1));
      if (!m.captured(3).isEmpty())
        m_blocks[b].bindings.insert(m.captured(2), {m.capturedEnd(), statementEnd(m.capturedEnd()) + 1});
    }
    // A name counts as a binding only at the start of a line, or after a semicolon or an opening
    // brace, so that the colon of a conditional in the middle of a line is not taken for one.
    static const QRegularExpression bindingRe(QStringLiteral("(?:^|[\\n;{])[ \\t]*(") + kIdent + QStringLiteral(")\\s*:(?!:)"));
    for (int b = 0; b < static_cast<int>(m_blocks.size()); ++b) {
      Block& block = m_blocks[b];
      // Cutting the text at the block's end, not at its start, keeps the positions valid for the
      // whole file.
      for (auto it = bindingRe.globalMatch(m_text.left(block.end), block.start); it.hasNext();) {
        const auto m = it.next();
        // A block's text includes that of its children, so the owner test drops their bindings. A
        // name already bound keeps its first value, which also keeps the ranges taken from the
        // declarations above.
        if (owner(m.capturedEnd() - 1) != b || m.captured(1) == QLatin1String("id") || block.bindings.contains(m.captured(1))) continue;
        block.bindings.insert(m.captured(1), {m.capturedEnd(), statementEnd(m.capturedEnd()) + 1});
      }
    }
    // Delegates: "delegate: Type {", a Repeater's or Instantiator's child
    // object, "delegate: someId" naming a Component.
    static const QRegularExpression before(QStringLiteral("(") + kIdent + QStringLiteral(")\\s*:\\s*[\\w.]*$"));
    // Recognises `component Cell: Text` in the text before a brace. Such an object is a
    // definition, not a child, so standing in a Repeater does not make it a delegate.
    static const QRegularExpression inlineRe(QStringLiteral("\\bcomponent\\s+(") + kIdent + QStringLiteral(")\\s*:\\s*[\\w.]*$"));
    for (int b = 0; b < static_cast<int>(m_blocks.size()); ++b) {
      Block& block = m_blocks[b];
      // Up to 200 characters before the brace, trimmed, so that the patterns can be anchored at
      // the end. For `delegate: Text {` the head ends in "delegate: Text".
      const QString head =
          m_text.mid(std::max<qsizetype>(0, block.start - 200), std::min<qsizetype>(200, block.start)).trimmed();
      const auto inlined = inlineRe.match(head);
      if (inlined.hasMatch()) m_inline.insert(inlined.captured(1), b);
      const auto bound = before.match(head);
      // Covers an object written directly as the value of one of the delegate properties.
      if (bound.hasMatch() && kDelegates.contains(bound.captured(1))) block.delegate = true;
      // An object in a Repeater or Instantiator that is not bound to a property is its default
      // child, and that is the delegate. One bound to a property, as in `model: ListModel { }`, is
      // not.
      if (block.parent >= 0 && !bound.hasMatch() && !inlined.hasMatch()) {
        const QString& parentType = m_blocks[block.parent].type;
        if (parentType == QLatin1String("Repeater") || parentType == QLatin1String("Instantiator")) block.delegate = true;
      }
    }
    // "delegate: cell", or a table column's { "delegate": cell } (its key read from the source).
    static const QRegularExpression delegateId(QStringLiteral("(?<![\\w.])(?:delegate|marker|\"delegate\")\\s*:\\s*(") + kIdent +
                                               QStringLiteral(")\\s*(?=[\\n;,}])"));
    // Searches the raw text, since the quoted key has been blanked in the other. Positions are not
    // needed here: the id captured is looked up by name.
    for (auto it = delegateId.globalMatch(m_raw); it.hasNext();) {
      if (const auto found = m_ids.constFind(it.next().captured(1)); found != m_ids.cend()) m_blocks[*found].delegate = true;
    }
  }

  void readFunctions() {
    // Only functions with a name are found, as only those can be called from elsewhere. What
    // stands between the parameters and the brace, such as a return type, is skipped.
    static const QRegularExpression functionRe(QStringLiteral("(?<![\\w.$])function\\s+(") + kIdent +
                                               QStringLiteral(")\\s*\\(([^()]*)\\)[^{]*\\{"));
    for (auto it = functionRe.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      Function f;
      f.name = m.captured(1);
      for (const QString& p : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Drops a type annotation: `i: int` gives i. The order of the names is kept, as arguments
        // are matched to them by index.
        const QString name = p.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.isEmpty()) f.parameters.append(name);
      }
      f.start = m.capturedEnd() - 1;
      // A body whose brace is never closed is taken to run to the end of the text.
      f.end = match(f.start) < 0 ? m_text.size() : match(f.start);
      f.block = owner(m.capturedStart());
      m_functions.push_back(f);
    }
  }

  // The first closing brace after the place that does not belong to a brace opened after it, which
  // is the end of the block the place is in.
  [[nodiscard]] qsizetype enclosingBraceEnd(qsizetype at) const {
    int depth = 0;
    for (qsizetype i = at; i < m_text.size(); ++i) {
      if (m_text.at(i) == QLatin1Char('{')) {
        ++depth;
      } else if (m_text.at(i) == QLatin1Char('}')) {
        if (depth == 0) return i;
        --depth;
      }
    }
    return m_text.size();
  }

  // Records where each variable is visible and what it is set to, so that a list can be followed
  // through the name that holds it.
  void readLocals() {
    static const QRegularExpression localRe(QStringLiteral("(?<![\\w.$])(?:let|const|var)\\s+(") + kIdent +
                                            QStringLiteral(")\\s*(=(?!=))?"));
    for (auto it = localRe.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      Local l;
      l.name = m.captured(1);
      l.at = m.capturedStart();
      // The scope is the block around the declaration, found from its braces alone.
      l.scopeEnd = enclosingBraceEnd(m.capturedEnd());
      // The lookahead in the pattern keeps `==` from counting as an assignment. The range covers
      // the first value only up to the end of the statement.
      if (!m.captured(2).isEmpty()) {
        l.valueStart = m.capturedEnd();
        l.valueEnd = statementEnd(m.capturedEnd()) + 1;
      }
      m_locals.push_back(l);
    }
  }

  /// Names declared between two places: locals, parameters of functions and arrows.
  [[nodiscard]] QSet<QString> declared(qsizetype from, qsizetype to) const {
    static const QRegularExpression localRe(QStringLiteral("(?:let|const|var)\\s+(") + kIdent + QStringLiteral(")"));
    static const QRegularExpression destructuring(QStringLiteral("(?:let|const|var)\\s*[\\[{]([^\\]}]*)[\\]}]"));
    static const QRegularExpression parameters(QStringLiteral("\\(([^()]*)\\)\\s*=>|(") + kIdent +
                                               QStringLiteral(")\\s*=>|function\\s*[\\w$]*\\s*\\(([^()]*)\\)"));
    static const QRegularExpression ident(kIdent);
    // Works on a piece of the text, as only names are returned and no positions.
    const QString part = m_text.mid(from, to - from);
    QSet<QString> out;
    for (auto it = localRe.globalMatch(part); it.hasNext();) out.insert(it.next().captured(1));
    // For `const [a, b] = …` every name between the brackets is taken, as each is a variable of
    // its own.
    for (auto it = destructuring.globalMatch(part); it.hasNext();) {
      for (auto names = ident.globalMatch(it.next().captured(1)); names.hasNext();) out.insert(names.next().captured(0));
    }
    for (auto it = parameters.globalMatch(part); it.hasNext();) {
      const auto m = it.next();
      // One of the three groups is filled in a match: parameters in parentheses, a single arrow
      // parameter, or those of a function. The others are empty and split into nothing.
      for (int g = 1; g <= 3; ++g) {
        for (const QString& p : m.captured(g).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
          const QString name = p.section(QLatin1Char(':'), 0, 0).trimmed();
          if (!name.isEmpty()) out.insert(name);
        }
      }
    }
    return out;
  }

  // Makes the region of one delegate and gathers what belongs to a single element. Needs all
  // blocks with their ids, so it can run only after readBlocks().
  void addDelegateRegion(const Block& block) {
    Region r;
    r.start = block.start;
    // One past the brace, as the end of a region is exclusive.
    r.end = block.end + 1;
    r.kind = QStringLiteral("delegate");
    for (const Block& inner : m_blocks) {
      // The comparison includes the block itself, so the delegate's own id is among them:
      // `row.index` is the element's when the delegate has the id row.
      if (block.start <= inner.start && inner.end <= block.end && !inner.id.isEmpty()) r.ownIds.insert(inner.id);
    }
    r.own = declared(block.start, block.end);
    // These names are given to a delegate by the view and are not declared in the text, so
    // declared() cannot find them.
    r.own += {QStringLiteral("modelData"), QStringLiteral("model"), QStringLiteral("index")};
    m_regions.push_back(r);
  }

  void readRegions() {
    static const QRegularExpression loop(QStringLiteral("(?<![\\w.$])(for|while)\\s*\\("));
    static const QRegularExpression forOf(QStringLiteral("^\\s*(?:let|const|var)\\s+") + kIdent + QStringLiteral("\\s+(of|in)\\b"));
    static const QRegularExpression closesBlock(QStringLiteral("\\}\\s*$"));
    for (auto it = loop.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      const qsizetype open = m.capturedEnd() - 1;
      const qsizetype close = match(open);
      // Without the closing parenthesis the head and the body cannot be told apart.
      if (close < 0) continue;
      // The end of "do { … } while (…)" is that loop's, read below.
      if (m.captured(1) == QLatin1String("while") && closesBlock.match(m_text.left(m.capturedStart())).hasMatch()) continue;
      // The body may be a block or a single statement; statementEnd() measures both.
      const qsizetype bodyEnd = statementEnd(close + 1);
      const QString head = m_text.mid(open + 1, close - open - 1);
      Region r;
      r.kind = QStringLiteral("loop");
      r.end = bodyEnd + 1;
      // Starts at the head's parenthesis, so that the loop variable counts as the loop's own,
      // though the head may lie outside the region.
      r.own = declared(open, bodyEnd + 1);
      // With `of` or `in`, the region begins after the head. The list iterated there is not a read
      // inside the loop; useAt() notices it as iterated instead.
      if (forOf.match(head).hasMatch()) {
        r.start = close;  // the list after "of" is read once
      } else if (m.captured(1) == QLatin1String("for") && head.count(QLatin1Char(';')) == 2) {
        // In `for (let i = 0; i < list.length; ++i)` the region starts at the first semicolon, so
        // `list.length` is inside: the condition is evaluated at each turn.
        r.start = open + 1 + head.indexOf(QLatin1Char(';'));  // the first clause runs once
      } else {
        // The condition of a while loop runs at each turn, so it is inside from its parenthesis
        // on.
        r.start = open;
      }
      m_regions.push_back(r);
    }
    static const QRegularExpression doRe(QStringLiteral("(?<![\\w.$])do\\s*\\{"));
    static const QRegularExpression whileRe(QStringLiteral("\\G\\s*while\\s*\\("));
    for (auto it = doRe.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      const qsizetype open = m.capturedEnd() - 1;
      qsizetype end = match(open);
      if (end < 0) continue;
      // Extends the region over the condition after the body, which is evaluated once per turn as
      // well.
      if (const auto w = whileRe.match(m_text, end + 1); w.hasMatch() && match(w.capturedEnd() - 1) > 0) end = match(w.capturedEnd() - 1);
      Region r;
      r.kind = QStringLiteral("loop");
      r.start = open;
      r.end = end + 1;
      r.own = declared(open, end);
      m_regions.push_back(r);
    }
    // The methods that call a function for each element, or for each comparison in the case of
    // sort.
    static const QRegularExpression callback(
        QStringLiteral("\\.\\s*(map|forEach|filter|reduce|reduceRight|some|every|find|findIndex|flatMap|sort)\\s*\\("));
    for (auto it = callback.globalMatch(m_text); it.hasNext();) {
      const auto m = it.next();
      const qsizetype open = m.capturedEnd() - 1;
      if (match(open) < 0) continue;
      Region r;
      r.kind = QStringLiteral("callback of ") + m.captured(1);
      // Begins at the parenthesis, after the method's name, so the list the method is called on
      // lies outside the region.
      r.start = open;
      r.end = match(open) + 1;
      r.own = declared(open, match(open));
      m_regions.push_back(r);
    }
    // Covers the delegates known from this file alone. Those that another file reveals are added
    // by markDelegate().
    for (const Block& block : m_blocks) {
      if (block.delegate) addDelegateRegion(block);
    }
  }

  QString m_path;
  QString m_name;
  QString m_raw;
  // Must stay declared after m_raw: members are initialised in this order, and this one is made
  // from that one.
  QString m_text;
  // Indexed by the position of an opening bracket.
  QList<qsizetype> m_match;
  std::vector<Block> m_blocks;
  // Holds indexes, not pointers, since the vector of blocks still grows while the file is read.
  QHash<QString, int> m_ids;
  QHash<QString, int> m_inline;
  std::vector<Function> m_functions;
  std::vector<Local> m_locals;
  std::vector<Region> m_regions;
};

// --- values -------------------------------------------------------------------

/// What an expression is: an object of the file, a named type, or a list read.
struct Value {
  // Object is a known block of a known file, Type only a type's name, List a costly read.
  // VarProperty is a `var` property for which no list was found. Unknown ends a chain: nothing
  // after it can be resolved.
  enum What { Unknown, Object, Type, List, VarProperty } what = Unknown;
  // Not owned. The files live in Check::m_owned for as long as the check does.
  const QmlFile* file = nullptr;
  int block = -1;
  // The type's name for a Type. For a VarProperty it holds the name of the property instead.
  QString type;
  Kind kind = Kind::None;
  QString source;       // "ExpenseController.dailyPoints (QVariantList)"
  QString through;      // the local or property that holds it, "" when read directly
  // Where the holder is made: the declaration of a local, or the start of a property's value.
  // scan() compares it with a region to see whether the holder belongs to the element.
  qsizetype throughAt = -1;
  // Set when no receiver was resolved and the property's name alone led to the verdict. Nothing is
  // then known of where the list comes from.
  bool byName = false;  // typed by its name alone
};

// Feed it with addTypes() and addFile() first, then call run() once. run() looks across files, for
// components used as delegates and functions called from elsewhere, so every file must be there
// before it starts.
class Check {
 public:
  void addTypes(const QString& qmltypes) { m_types.read(qmltypes); }
  void addFile(const QString& path, const QString& text) {
    auto file = std::make_unique<QmlFile>(path, text);
    // When two files share a base name, the first stands for the type in lookups. Both are still
    // scanned.
    if (!m_byName.contains(file->name())) m_byName.insert(file->name(), file.get());
    // The unique_ptr keeps each file at one address while the vector grows, as m_byName and the
    // values hold plain pointers to it.
    m_owned.push_back(std::move(file));
  }

  // Meaningful after run(): only the last scan counts.
  [[nodiscard]] int readsSeen() const { return m_readsSeen; }
  /// Reads of an untyped receiver whose property name is also another kind of property.
  [[nodiscard]] const QStringList& unjudged() const { return m_unjudged; }
  [[nodiscard]] bool knowsTypes() const { return !m_types.empty(); }

  // The steps build on each other: names and kinds, then delegates across files, then the
  // consumers, which need the regions of those delegates, then the functions that read lists, and
  // last the findings.
  QStringList run() {
    m_kinds = m_types.kindsByName();
    for (const auto& file : m_owned) {
      for (const Block& block : file->blocks()) {
        // A name that some QML object declares as a property could be that one on an untyped
        // receiver, so scan() does not judge it by its name.
        for (auto it = block.properties.cbegin(); it != block.properties.cend(); ++it) m_qmlNames.insert(it.key());
      }
    }
    // A file used as a delegate elsewhere runs once per element as a whole.
    for (const auto& file : m_owned) {
      for (const Block& block : file->blocks()) {
        if (!block.delegate) continue;
        // Block 0 is the root, so the region covers the whole component. markDelegate() adds
        // regions and sets flags but no blocks, so the loops over blocks stay valid.
        if (QmlFile* used = m_byName.value(block.type)) used->markDelegate(0);
        // An inline component is looked up in the file that uses it, and only its own block
        // becomes a delegate.
        const int inlineBlock = file->inlineComponent(block.type);
        if (inlineBlock >= 0) file->markDelegate(inlineBlock);
      }
    }
    for (const auto& file : m_owned) findConsumers(*file);
    // Functions that read a list, and those that call them, to a fixed point.
    for (int round = 0; round < 6; ++round) {
      // The first round marks the functions that read a list directly. Each later one can carry
      // the mark a caller further up, so a chain a() → b() → c() is covered wherever the functions
      // stand in the text. Nothing is reported yet.
      for (const auto& file : m_owned) scan(*file, false);
    }
    // What is returned comes from the final scan and checkBindings() alone.
    m_findings.clear();
    m_readsSeen = 0;
    m_unjudged.clear();
    // Runs with every reader known. A call can so be reported although the function it calls
    // stands later in the text or in another file.
    for (const auto& file : m_owned) scan(*file, true);
    for (const auto& file : m_owned) checkBindings(*file);
    // Findings are compared as whole strings, so one line read in two different ways keeps both.
    m_findings.removeDuplicates();
    return m_findings;
  }

 private:
  // --- types of expressions

  Value propertyOf(const Value& owner, const QString& name, int depth) const {
    // Bindings can refer to each other in a circle, and each step through one goes deeper. The
    // limit turns such a circle into Unknown.
    if (depth > 40) return {};
    if (owner.what == Value::Object) {
      const Block& block = owner.file->blocks()[owner.block];
      // A property declared on the object itself is looked at before its type, so it hides one of
      // the same name further down.
      if (const auto it = block.properties.constFind(name); it != block.properties.cend()) {
        const QString& type = *it;
        // A `var` says nothing of its value, so the binding is followed: with `property var names:
        // page.shop.names`, reading page.names is reading the shop's list.
        if (type == QLatin1String("var") || type == QLatin1String("variant")) {
          if (const auto b = block.bindings.constFind(name); b != block.bindings.cend()) {
            Value v = valueOf(*owner.file, b->first, b->second, depth + 1);
            if (v.what == Value::List) {
              // Only the innermost holder is kept. When the binding itself goes through another
              // local or property, that name is already set and stays.
              if (v.through.isEmpty()) {
                v.through = name;
                v.throughAt = b->first;
              }
              return v;
            }
          }
          // Either unbound, or bound to something that is no known list.
          Value var;
          var.what = Value::VarProperty;
          var.file = owner.file;
          var.block = owner.block;
          var.type = name;
          return var;
        }
        // A `list<…>` property is QML's own copy, filled once, so reading it does not call the
        // getter again. Unknown makes the scan pass over it.
        if (type.startsWith(QLatin1String("list<"))) return {};
        Value typed;
        typed.what = Value::Type;
        typed.type = type;
        return typed;
      }
      // Not declared here, so the search goes on in the type the object is made of, which may be a
      // QML file or a C++ type.
      Value base;
      base.what = Value::Type;
      base.type = block.type;
      return propertyOf(base, name, depth + 1);
    }
    if (owner.what == Value::Type) {
      // A QML file is preferred to a C++ type of the same name. Its root object is searched next,
      // and from there that object's type in turn, until a C++ type is reached.
      if (const QmlFile* file = m_byName.value(owner.type); file && file->root()) {
        Value root;
        root.what = Value::Object;
        root.file = file;
        root.block = 0;
        return propertyOf(root, name, depth + 1);
      }
      const auto property = m_types.property(owner.type, name);
      if (!property) return {};
      const Kind kind = m_types.kindOf(property->second);
      // These are the three kinds whose read costs something. The source text made here goes into
      // the findings, as in "Shop.sizes (QList<double>)".
      if (kind == Kind::Sequence || kind == Kind::Whole || kind == Kind::Variant) {
        Value list;
        list.what = Value::List;
        list.kind = kind;
        list.source = property->first + QLatin1Char('.') + name + QStringLiteral(" (") +
                      (property->second.isList ? QStringLiteral("QList<") + property->second.type + QLatin1Char('>')
                                               : property->second.type) +
                      QLatin1Char(')');
        return list;
      }
      // Its elements are reached one by one through the object, so nothing is built anew and the
      // chain ends without a finding.
      if (kind == Kind::ObjectList) return {};
      // For an object property the type's name carries the chain on; for an int or a string the
      // next step simply finds no property.
      Value typed;
      typed.what = Value::Type;
      typed.type = property->second.type;
      return typed;
    }
    return {};
  }

  /// The value of a chain of names ("screen.controller.dailyPoints") read at `at`.
  Value chainValue(const QmlFile& file, const QStringList& chain, qsizetype at, int depth) const {
    if (depth > 40 || chain.isEmpty()) return {};
    const QString& root = chain.first();
    Value v;
    // Locals come first, as they hide ids and type names.
    if (const Local* l = file.local(root, at)) {
      if (l->valueStart < 0) return {};
      v = valueOf(file, l->valueStart, l->valueEnd, depth + 1);
      // The position kept is that of the declaration. A holder named deeper in the value is left
      // as it is.
      if (v.what == Value::List && v.through.isEmpty()) {
        v.through = root;
        v.throughAt = l->at;
      }
    } else if (const Block* block = file.byId(root)) {
      v.what = Value::Object;
      v.file = &file;
      // The block's index, from its distance to the first element of the vector.
      v.block = static_cast<int>(block - file.blocks().data());
    } else if (m_byName.contains(root) || m_types.knows(root)) {
      // A type's name at the start of a chain, such as that of a singleton.
      v.what = Value::Type;
      v.type = root;
    } else {
      return {};
    }
    // With `page` an object of the file, page.shop.pager.pageRows goes from the block to the type
    // Shop, then to the type Pager, and ends as the list Pager.pageRows.
    for (qsizetype i = 1; i < chain.size(); ++i) {
      // A list followed by another name gives Unknown, not the list. That is why scan() tries the
      // chain from its shortest part up.
      if (v.what != Value::Object && v.what != Value::Type) return {};
      v = propertyOf(v, chain.at(i), depth + 1);
    }
    return v;
  }

  /// The value of an expression when it is a chain of names, alone or with a fallback ("?? []").
  Value valueOf(const QmlFile& file, qsizetype from, qsizetype to, int depth) const {
    static const QRegularExpression fallback(QStringLiteral("\\s*(\\?\\?|\\|\\|)\\s*(\\[\\s*\\]|\\{\\s*\\}|null|undefined)\\s*$"));
    static const QRegularExpression chainRe(QStringLiteral("^\\s*(") + kIdent + QStringLiteral("(?:\\s*\\.\\s*") + kIdent +
                                            QStringLiteral(")*)\\s*;?\\s*$"));
    QString expression = file.text().mid(from, to - from);
    expression.remove(fallback);
    const auto m = chainRe.match(expression);
    // Only a plain chain is followed. A call, an index or a computation gives Unknown: `const list
    // = page.shop.itemList()` holds a result of its own, and reading it costs nothing more.
    if (!m.hasMatch()) return {};
    QStringList chain = m.captured(1).split(QLatin1Char('.'));
    for (QString& name : chain) name = name.trimmed();
    // Names are resolved at the place of the expression, not where the holder is used, as other
    // variables may be visible there.
    return chainValue(file, chain, from + m.capturedStart(1), depth + 1);
  }

  // --- how a value is used

  enum class Use { Whole, Member, Indexed, Iterated };

  // Judges by the characters right after the chain and, for loops and copies, by those just before
  // it. `start` and `end` must enclose exactly the part that is the list.
  static Use useAt(const QString& text, qsizetype start, qsizetype end) {
    // Array methods that walk the list. With the getter called at each step, even a single
    // `includes` builds the list many times.
    static const QRegularExpression method(
        QStringLiteral("\\G\\s*\\.\\s*(map|forEach|filter|reduce|reduceRight|some|every|find|findIndex|flatMap|slice|"
                       "join|indexOf|lastIndexOf|includes|concat|entries|keys|values|sort|reverse|toString|at|findLast|"
                       "findLastIndex|fill|copyWithin|splice)\\s*\\("));
    // Anchored at the end of the text before the chain, so the chain must be what the loop goes
    // over.
    static const QRegularExpression forOf(QStringLiteral("for\\s*\\(\\s*(?:let|const|var)\\s+[\\w$]+\\s+(of|in)\\s*$"));
    static const QRegularExpression copied(QStringLiteral(
        "(Array\\s*\\.\\s*from\\s*\\(|\\.\\.\\.|JSON\\s*\\.\\s*stringify\\s*\\(|Object\\s*\\.\\s*(keys|values|entries|assign)\\s*\\([^()]*)\\s*$"));
    static const QRegularExpression indexed(QStringLiteral("\\G\\s*(\\[|\\.\\s*length\\b)"));
    static const QRegularExpression member(QStringLiteral("\\G\\s*\\."));
    // A window of 80 characters is enough for the patterns and avoids copying the whole text
    // before the place.
    const QString before = text.mid(std::max<qsizetype>(0, start - 80), std::min<qsizetype>(80, start));
    // Iteration must be tested first: `.map(` would also match the plain member pattern below. For
    // the same reason `.length` is tested before it.
    if (method.match(text, end).hasMatch() || forOf.match(before).hasMatch() || copied.match(before).hasMatch())
      return Use::Iterated;
    if (indexed.match(text, end).hasMatch()) return Use::Indexed;
    if (member.match(text, end).hasMatch()) return Use::Member;
    return Use::Whole;
  }

  /// Whether a chain's root names the element's own data in a region.
  bool ownedBy(const QmlFile& file, const Region& region, const QStringList& chain, qsizetype at, int depth = 0) const {
    const QString& root = chain.first();
    // Must come before the test of region.own, as declared() has put the names of these locals
    // there too. Being declared inside does not make the contents the element's own: `const rows =
    // page.shop.items` in a loop still reads the shop's list at each turn.
    if (const Local* l = file.local(root, at); l && region.start < l->at && l->at < region.end) {
      // A local made inside the element: its own when what it holds is.
      if (l->valueStart < 0 || depth > 10) return true;
      static const QRegularExpression chainRe(QStringLiteral("^\\s*(") + kIdent + QStringLiteral("(?:\\s*\\.\\s*") +
                                              kIdent + QStringLiteral(")*)\\s*;?\\s*$"));
      const auto m = chainRe.match(file.text().mid(l->valueStart, l->valueEnd - l->valueStart));
      // A value that is no plain chain, as an indexed row or the result of a call, was made for
      // this element.
      if (!m.hasMatch()) return true;
      QStringList inner = m.captured(1).split(QLatin1Char('.'));
      for (QString& name : inner) name = name.trimmed();
      // Asks the same of the chain the local holds, from the place of its value. In a delegate
      // with the id row, `const r = row.data` is own, as row.data is.
      return ownedBy(file, region, inner, l->valueStart, depth + 1);
    }
    // Parameters, loop variables and the names the view gives. Whatever is reached through them
    // belongs to the element.
    if (region.own.contains(root)) return true;
    // An object built for the element, read directly ("pie.shownTitles").
    return region.ownIds.contains(root) && chain.size() == 2;
  }

  void report(const QmlFile& file, qsizetype at, const QString& what, const QString& why) {
    // The three texts are filled in by one arg() call, so that a "%1" within the quoted source
    // line is not taken for a place to fill.
    m_findings.append(QStringLiteral("%1:%2: %3: %4\n        %5")
                          .arg(file.path())
                          .arg(file.lineOf(at))
                          .arg(what, why, file.lineText(at)));
  }

  // The start position tells apart functions of the same name in different objects of one file.
  static QString key(const QmlFile& file, const Function& f) {
    return file.name() + QLatin1Char('/') + f.name + QLatin1Char('@') + QString::number(f.start);
  }

  // --- the walk

  /// The arguments of the call whose "(" is at `open`: their ranges.
  static std::vector<std::pair<qsizetype, qsizetype>> arguments(const QmlFile& file, qsizetype open) {
    // Ranges and not strings, because valueOf() needs the positions to resolve names.
    std::vector<std::pair<qsizetype, qsizetype>> out;
    const qsizetype close = file.match(open);
    if (close < 0) return out;
    const QString& text = file.text();
    int depth = 0;
    qsizetype from = open + 1;
    for (qsizetype i = open + 1; i <= close; ++i) {
      const QChar c = text.at(i);
      if (i == close) {
        // The last argument ends at the closing parenthesis. An empty piece is dropped, so `f()`
        // has no arguments and a trailing comma adds none.
        if (!text.mid(from, i - from).trimmed().isEmpty()) out.emplace_back(from, i);
      } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
        ++depth;
      } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
        --depth;
      } else if (c == QLatin1Char(',') && depth == 0) {
        out.emplace_back(from, i);
        from = i + 1;
      }
    }
    return out;
  }

  // Goes through every chain of names in the file. With `final` false it only fills m_readers;
  // with `final` true it also reports, by the same rules. Each chain is sorted out in turn:
  // declaration or write, call, list by type, list by name.
  void scan(const QmlFile& file, bool final) {
    // The lookbehind stops a match from starting inside a chain. Three dots before it are the
    // exception, so that the list in `...page.items` is seen.
    static const QRegularExpression chainRe(QStringLiteral("(?:(?<=\\.\\.\\.)|(?<![\\w$.]))(") + kIdent + QStringLiteral("(?:\\s*\\.\\s*") +
                                            kIdent + QStringLiteral(")*)"));
    static const QRegularExpression bindingAfter(QStringLiteral("\\G\\s*:(?!:)"));
    static const QRegularExpression bindingBefore(QStringLiteral("(^|[\\n;{])[ \\t]*$"));
    static const QRegularExpression write(QStringLiteral("\\G\\s*(=(?!=)|\\+=|-=)"));
    static const QRegularExpression declaration(QStringLiteral(
        "(property\\s+[\\w.<>]+\\s+|function\\s+|(let|const|var)\\s+|\\bid\\s*:\\s*|\\bcomponent\\s+|\\bsignal\\s+|\\bimport\\s+|\\bcase\\s+)$"));
    static const QRegularExpression call(QStringLiteral("\\G\\s*\\("));
    const QString& text = file.text();
    for (auto it = chainRe.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      const qsizetype start = m.capturedStart(1);
      QStringList chain = m.captured(1).split(QLatin1Char('.'));
      for (QString& name : chain) name = name.trimmed();
      const QString before = text.mid(std::max<qsizetype>(0, start - 60), std::min<qsizetype>(60, start));
      // The name on the left of a binding is no read. Both tests are needed, since a name before a
      // colon in the middle of an expression is one.
      if (bindingAfter.match(text, m.capturedEnd(1)).hasMatch() && bindingBefore.match(before).hasMatch()) continue;
      // Being assigned to is no read either. The pattern also matches `=>`, so a single arrow
      // parameter is passed over as the declaration it is.
      if (write.match(text, m.capturedEnd(1)).hasMatch() || declaration.match(before).hasMatch()) continue;
      const Region* region = file.regionAround(start);
      const Function* around = file.functionAround(start);
      if (const auto c = call.match(text, m.capturedEnd(1)); c.hasMatch()) {
        // The call is checked for what it runs, with the position of its "(" to find the
        // arguments.
        checkCall(file, chain, start, c.capturedEnd() - 1, region, final);
        // What the method is called on may be a list ("….names.map(…)").
        chain.removeLast();
        if (chain.size() < 2) continue;
      }
      // The shortest part of the chain that reads a list ("a.b.list" of "a.b.list.length").
      Value v;
      qsizetype length = 0;
      // Starts at one name, as a local may itself hold a list.
      for (qsizetype n = 1; n <= chain.size(); ++n) {
        v = chainValue(file, chain.first(n), start, 0);
        if (v.what == Value::List) {
          length = n;
          break;
        }
        // Once a part is Unknown, each longer one is too.
        if (v.what == Value::Unknown) break;
      }
      if (v.what != Value::List) {
        // An untyped receiver: the name tells when it belongs to lists alone.
        for (qsizetype n = 2; n <= chain.size(); ++n) {
          const QString& name = chain.at(n - 1);
          const QSet<Kind> kinds = m_kinds.value(name);
          // A QVariant may hold anything: never judged by its name.
          if (kinds.isEmpty() || (!kinds.contains(Kind::Sequence) && !kinds.contains(Kind::Whole))) continue;
          if (chainValue(file, chain.first(n - 1), start, 0).what != Value::Unknown) break;  // typed, and not a list
          // The name could mean something else on this receiver, so it is listed for a person to
          // look at and no verdict is given.
          if (kinds.size() > 1 || m_qmlNames.contains(name)) {
            if (final) m_unjudged.append(QStringLiteral("%1:%2: %3").arg(file.path()).arg(file.lineOf(start)).arg(chain.first(n).join(QLatin1Char('.'))));
            break;
          }
          v.what = Value::List;
          // Exactly one kind is left at this point, and it is Sequence or Whole.
          v.kind = *kinds.cbegin();
          v.source = QStringLiteral("a ") + (v.kind == Kind::Whole ? QStringLiteral("map") : QStringLiteral("list")) +
                     QStringLiteral(" property named ") + name;
          v.byName = true;
          length = n;
          break;
        }
      }
      if (v.what != Value::List) continue;
      // From here on the chain ends at the list itself: page.shop.names.length becomes
      // page.shop.names.
      chain = chain.first(length);
      // The chain is matched again in the text to find where it ends, as there may be spaces or
      // line breaks around the dots. `$` is the one character of a name that has a meaning in a
      // pattern.
      const QRegularExpression partRe(QStringLiteral("\\G") + chain.join(QStringLiteral("\\s*\\.\\s*")).replace(QLatin1String("$"), QLatin1String("\\$")));
      const qsizetype end = partRe.match(text, start).capturedEnd();
      const Use use = useAt(text, start, end);
      const bool direct = v.through.isEmpty();
      if (final) ++m_readsSeen;
      const QString what = chain.join(QLatin1Char('.'));
      const QString source = v.source + (direct ? QString() : QStringLiteral(", held by ") + v.through);
      // Read inside a loop or a delegate from outside the element.
      bool perElement = region && !ownedBy(file, *region, chain, start);
      // For `const list = page.shop.items` inside a loop, the read at the declaration is the one
      // reported, and later uses of `list` in the same turn are not reported again here.
      if (region && !direct && v.throughAt > region->start && v.throughAt < region->end && !v.byName) {
        // Held by a local made inside the element: its read was counted where it was made.
        perElement = false;
      }
      // A value made anew at each read costs once per element when read there;
      // a sequence does at every read, held or not.
      if (perElement && (direct || v.kind == Kind::Sequence)) {
        if (final) report(file, start, what, QStringLiteral("read once per element (%1): %2").arg(region->kind, source));
        // One read gives one finding here; a list both in a loop and iterated is not reported
        // twice.
        continue;
      }
      // Outside any region, iterating is costly for a sequence alone. A map or a QVariant was made
      // once for the whole walk.
      if (v.kind == Kind::Sequence && use == Use::Iterated) {
        if (final) report(file, start, what, QStringLiteral("iterated, the getter called per element: %1").arg(source));
        continue;
      }
      // A function that reads a list of something outside it.
      if (direct && around && !around->parameters.contains(chain.first()) && !file.local(chain.first(), start))
        m_readers.insert(key(file, *around), v.source);
    }
  }

  void checkCall(const QmlFile& file, const QStringList& chain, qsizetype start, qsizetype open, const Region* region,
                 bool final) {
    const QmlFile* calleeFile = nullptr;
    const Function* callee = nullptr;
    // A bare name is searched by name among the functions of this file, and the first that belongs
    // to an object is taken.
    if (chain.size() == 1) {
      for (const Function& f : file.functions()) {
        if (f.name == chain.first() && f.block >= 0) {
          calleeFile = &file;
          callee = &f;
          break;
        }
      }
    } else {
      // The part before the last dot says whose function it is: an object of the file by its id,
      // or a type, whose QML file then declares the function at its root.
      const Value owner = chainValue(file, chain.first(chain.size() - 1), start, 0);
      if (owner.what == Value::Object) {
        calleeFile = owner.file;
        callee = owner.file->function(owner.block, chain.last());
      } else if (owner.what == Value::Type) {
        if (const QmlFile* typed = m_byName.value(owner.type)) {
          calleeFile = typed;
          callee = typed->function(0, chain.last());
        }
      }
    }
    // No QML function of that name, so it may be a C++ method.
    if (!callee) {
      checkCppCall(file, chain, start, region, final);
      return;
    }
    const QString k = key(*calleeFile, *callee);
    // Reported at the call, with the list the function reads. The calling function is not marked
    // as a reader here, since the cost has been named already.
    if (region && !ownedBy(file, *region, chain, start)) {
      if (const auto reads = m_readers.constFind(k); reads != m_readers.cend()) {
        if (final) {
          report(file, start, chain.join(QLatin1Char('.')) + QStringLiteral("()"),
                 QStringLiteral("called once per element (%1), and reads %2").arg(region->kind, *reads));
        }
        return;
      }
    }
    // A function called inside a list reader reads a list too.
    if (m_readers.contains(k)) {
      if (const Function* around = file.functionAround(start)) {
        // The source is handed on unchanged, so a finding names the list at the bottom of the
        // chain of calls, not the function in between.
        if (!m_readers.contains(key(file, *around))) m_readers.insert(key(file, *around), m_readers.value(k));
      }
    }
    // Independent of regions: a callee that walks its parameter calls the getter per element even
    // when it is called once.
    const auto consumed = m_consumedParameters.constFind(k);
    if (consumed == m_consumedParameters.cend()) return;
    const auto args = arguments(file, open);
    for (const int index : *consumed) {
      // The call passes fewer arguments than the function has parameters.
      if (index >= static_cast<int>(args.size())) continue;
      const Value v = valueOf(file, args[index].first, args[index].second, 0);
      // Only a sequence is passed on by reference. A map or a QVariant is made once for the call.
      if (v.what == Value::List && v.kind == Kind::Sequence && final) {
        report(file, args[index].first, file.text().mid(args[index].first, args[index].second - args[index].first).trimmed(),
               QStringLiteral("given to %1(), which reads it per element: %2").arg(callee->name, v.source));
      }
    }
  }

  /// The C++ type an object or a type stands on (a QML file's, its root's).
  QString cppTypeOf(Value v) const {
    // Follows a QML component to the type of its root, again and again: an object of type Chips,
    // whose root is a Flow, stands on Flow. The limit covers components that name each other as
    // roots.
    for (int depth = 0; depth < 40; ++depth) {
      QString type;
      if (v.what == Value::Object) {
        type = v.file->blocks()[v.block].type;
      } else if (v.what == Value::Type) {
        type = v.type;
      } else {
        return {};
      }
      const QmlFile* file = m_byName.value(type);
      // No QML file of this name, so it is the type to look up among the C++ types.
      if (!file || !file->root()) return type;
      v = Value();
      v.what = Value::Object;
      v.file = file;
      v.block = 0;
    }
    return {};
  }

  /// A C++ method that returns a whole list, called once per element.
  void checkCppCall(const QmlFile& file, const QStringList& chain, qsizetype start, const Region* region, bool final) {
    // A bare function name has no receiver to type.
    if (chain.size() < 2) return;
    const QString type = cppTypeOf(chainValue(file, chain.first(chain.size() - 1), start, 0));
    if (type.isEmpty()) return;
    const auto method = m_types.method(type, chain.last());
    // One that takes an argument looks one thing up; one that takes none gives all.
    if (!method || method->second.parameters > 0) return;
    // A return type is compared by its name alone, so it is wrapped in a Property without the list
    // flag.
    const Kind kind = m_types.kindOf({method->second.type, false});
    if (kind != Kind::Sequence && kind != Kind::Whole && kind != Kind::Variant) return;
    const QString source = method->first + QLatin1Char('.') + chain.last() + QStringLiteral("() (") + method->second.type + QLatin1Char(')');
    if (region && !ownedBy(file, *region, chain, start)) {
      if (final) {
        report(file, start, chain.join(QLatin1Char('.')) + QStringLiteral("()"),
               QStringLiteral("called once per element (%1), and returns the whole of %2").arg(region->kind, source));
      }
      return;
    }
    // Called outside any region, it makes the function around it a reader, as a direct read of a
    // list property would.
    if (const Function* around = file.functionAround(start); around && !m_readers.contains(key(file, *around)))
      m_readers.insert(key(file, *around), source);
  }

  /// Parameters and `var` properties a file iterates, or indexes per element.
  void findConsumers(const QmlFile& file) {
    const QString& text = file.text();
    for (const Function& f : file.functions()) {
      for (int i = 0; i < f.parameters.size(); ++i) {
        // The name as a whole word and not after a dot, so `x.names` is not taken for the
        // parameter names. It is escaped because it may contain `$`.
        const QRegularExpression use(QStringLiteral("(?:(?<=\\.\\.\\.)|(?<![\\w$.]))") + QRegularExpression::escape(f.parameters.at(i)) +
                                     QStringLiteral("(?![\\w$])"));
        // Cut at the function's end and started at its brace, which limits the search to the body
        // and keeps positions valid.
        for (auto it = use.globalMatch(text.left(f.end), f.start); it.hasNext();) {
          const auto m = it.next();
          const Use how = useAt(text, m.capturedStart(), m.capturedEnd());
          const Region* region = file.regionAround(m.capturedStart());
          // The region must begin within the function. A delegate around the function's
          // declaration does not make its body run per element of the parameter. A name the region
          // declares itself hides the parameter.
          const bool inside = region && region->start > f.start && !region->own.contains(f.parameters.at(i));
          // Iterating counts anywhere, an index or `.length` only inside a loop. For
          // `longest(names)` with a for…of over names, index 0 is recorded.
          if (how == Use::Iterated || (inside && how == Use::Indexed)) m_consumedParameters[key(file, f)].insert(i);
        }
      }
    }
    const Block* root = file.root();
    // The property is looked for as `id.property`, so a root without an id gives nothing to search
    // for.
    if (!root || root->id.isEmpty()) return;
    for (auto p = root->properties.cbegin(); p != root->properties.cend(); ++p) {
      // Only `var` passes a sequence through by reference without naming its type.
      if (*p != QLatin1String("var") && *p != QLatin1String("variant")) continue;
      const QRegularExpression use(QStringLiteral("(?:(?<=\\.\\.\\.)|(?<![\\w$.]))") + QRegularExpression::escape(root->id) +
                                   QStringLiteral("\\s*\\.\\s*") + QRegularExpression::escape(p.key()) +
                                   QStringLiteral("(?![\\w$])"));
      for (auto it = use.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const Use how = useAt(text, m.capturedStart(), m.capturedEnd());
        // In the test's Chips.qml, `chips.chosen.indexOf(…)` is iterated, so `chosen` is recorded
        // for Chips, and checkBindings() looks at what each use of Chips gives it.
        if (how == Use::Iterated || (file.regionAround(m.capturedStart()) && how == Use::Indexed))
          m_consumedProperties[file.name()].insert(p.key());
      }
    }
  }

  /// A list given to a component's property that the component iterates.
  void checkBindings(const QmlFile& file) {
    for (const Block& block : file.blocks()) {
      QString type = block.type;
      // Ends the walk when components have each other as roots.
      QSet<QString> seen;
      while (m_byName.contains(type) && !seen.contains(type)) {
        seen.insert(type);
        for (const QString& property : m_consumedProperties.value(type)) {
          // A property the object does not bind keeps the component's default and is no concern
          // here.
          const auto binding = block.bindings.constFind(property);
          if (binding == block.bindings.cend()) continue;
          const Value v = valueOf(file, binding->first, binding->second, 0);
          if (v.what == Value::List && v.kind == Kind::Sequence) {
            report(file, binding->first, property,
                   QStringLiteral("given to %1's %2, which reads it per element: %3").arg(type, property, v.source));
          }
        }
        const QmlFile* typed = m_byName.value(type);
        // Goes on to the type of the component's root, so a property read per element by a base
        // component is also found when it is bound on one derived from it.
        type = typed->root() ? typed->root()->type : QString();
      }
    }
  }

  TypeTable m_types;
  QHash<QString, QSet<Kind>> m_kinds;
  QSet<QString> m_qmlNames;
  // By base name. The pointers are into m_owned.
  QHash<QString, QmlFile*> m_byName;
  std::vector<std::unique_ptr<QmlFile>> m_owned;
  // By key(). The value is the source text of one list the function reaches, the first found or
  // the last direct read, and serves for the message.
  QHash<QString, QString> m_readers;                // functions that read a list: what they read
  // By key(), with the positions of the parameters, so that arguments can be matched by index.
  QHash<QString, QSet<int>> m_consumedParameters;  // function -> parameters read per element
  QHash<QString, QSet<QString>> m_consumedProperties;  // file -> var properties read per element
  QStringList m_findings;
  int m_readsSeen = 0;
  QStringList m_unjudged;
};

// A file that cannot be opened gives the same empty string as an empty one. Callers that need the
// contents test for it.
QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

/// The application's own types, as its build describes them to QML.
QString applicationTypes() {
  // The environment variable wins. Otherwise the path is relative to the test's own binary, so it
  // depends on the layout of the build directory.
  QString path = qEnvironmentVariable("NORVIA_QML_TYPES");
  if (path.isEmpty()) path = QCoreApplication::applicationDirPath() + QStringLiteral("/../qml/Norvia/Core/app_core.qmltypes");
  return readText(path);
}

// A type of the tests' own: a shop with lists, a map and a pager.
const QString kShopTypes = QStringLiteral(R"(
Module {
    Component {
        file: "shop.h"
        name: "Shop"
        accessSemantics: "reference"
        prototype: "QObject"
        exports: ["Test/Shop 1.0"]
        Property { name: "items"; type: "QVariantList"; read: "items"; index: 0; isReadonly: true }
        Property { name: "names"; type: "QStringList"; read: "names"; index: 1; isReadonly: true }
        Property { name: "prices"; type: "QVariantMap"; read: "prices"; index: 2; isReadonly: true }
        Property { name: "sizes"; type: "double"; isList: true; read: "sizes"; index: 3; isReadonly: true }
        Property { name: "count"; type: "int"; read: "count"; index: 4; isReadonly: true }
        Property { name: "pager"; type: "Pager"; isPointer: true; read: "pager"; index: 5; isReadonly: true }
        Property { name: "rows"; type: "QVariant"; read: "rows"; index: 6; isReadonly: true }
        Method { name: "itemList"; type: "QVariantList" }
        Method {
            name: "itemAt"
            type: "QVariantMap"
            Parameter { name: "row"; type: "int" }
        }
    }
    Component {
        file: "shop.h"
        name: "Pager"
        accessSemantics: "reference"
        prototype: "QObject"
        exports: ["Test/Pager 1.0"]
        Property { name: "pageRows"; type: "QVariantList"; read: "pageRows"; index: 0; isReadonly: true }
        Property { name: "children"; type: "Pager"; isList: true; read: "children"; index: 1; isReadonly: true }
    }
})");

}  // namespace list_reads

using list_reads::Check;

// The first test runs the check on small pages with a known answer, the second on the application
// itself. A clean result of the second means little if the first fails.
class TestListReads : public QObject {
  Q_OBJECT

 private slots:
  // Each way a view reads a list once per element, and reads that are fine.
  void findsEveryReadPerElement_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("component");  // a Chips.qml of the test's own, or ""
    QTest::addColumn<QString>("finding");    // a part of the one finding, or "" for none

    // The opening of every page. It leaves the Item open, so each row closes it with its own last
    // brace. The id page and the typed property shop let page.shop.items be resolved to the type
    // Shop.
    const QString head = QStringLiteral("import QtQuick\nItem {\n    id: page\n    property Shop shop\n");
    // The local is declared before the loop, yet `list.length` and `list[i]` inside it go back to
    // the getter.
    QTest::newRow("indexed in a loop through a local")
        << head + QStringLiteral("    function total(): real {\n        const list = page.shop.items\n        let sum = 0\n"
                                 "        for (let i = 0; i < list.length; ++i)\n            sum += list[i].price\n        return sum\n    }\n}\n")
        << QString() << QStringLiteral("held by list");
    // The list stands in the head, outside the loop's region, so this is found by its use and not
    // by its place.
    QTest::newRow("for of")
        << head + QStringLiteral("    function total(): real {\n        let sum = 0\n        for (const item of page.shop.items) sum += item.price\n        return sum\n    }\n}\n")
        << QString() << QStringLiteral("page.shop.items: iterated");
    QTest::newRow("an array method")
        << head + QStringLiteral("    property var upper: page.shop.names.map(name => name.toUpperCase())\n}\n") << QString()
        << QStringLiteral("page.shop.names: iterated");
    // `sizes` is declared as double with isList, so the finding shows that such a property is
    // treated as a sequence and named as a QList.
    QTest::newRow("copied by Array.from")
        << head + QStringLiteral("    property var copy: Array.from(page.shop.sizes)\n}\n") << QString()
        << QStringLiteral("QList<double>");
    QTest::newRow("indexed in a delegate")
        << head + QStringLiteral("    Repeater {\n        model: page.shop.count\n        delegate: Text {\n            id: row\n"
                                 "            required property int index\n            text: page.shop.names[row.index]\n        }\n    }\n}\n")
        << QString() << QStringLiteral("read once per element (delegate)");
    // No `delegate:` is written, so the Text must be recognised as the Repeater's child. A map
    // read there is made anew for each cell.
    QTest::newRow("a map in a Repeater's child")
        << head + QStringLiteral("    Repeater {\n        model: [\"a\", \"b\"]\n        Text {\n            id: cell\n"
                                 "            required property string modelData\n            text: page.shop.prices[cell.modelData]\n        }\n    }\n}\n")
        << QString() << QStringLiteral("Shop.prices (QVariantMap)");
    // Starts from the delegate's own id, but reaches the pager that all rows share through a third
    // name, so it is not the element's own data.
    QTest::newRow("through an object's property in a delegate")
        << head + QStringLiteral("    ListView {\n        model: 5\n        delegate: Text {\n            id: line\n            required property int index\n"
                                 "            property Pager pager: page.shop.pager\n            text: line.pager.pageRows[line.index].name\n        }\n    }\n}\n")
        << QString() << QStringLiteral("Pager.pageRows");
    // The read in nameAt() is no finding by itself. The function is marked as a reader, and the
    // call in the delegate is what gets reported.
    QTest::newRow("a function called per element")
        << head + QStringLiteral("    function nameAt(i: int): string { return page.shop.names[i] }\n    Repeater {\n        model: 3\n"
                                 "        delegate: Text {\n            required property int index\n            text: page.nameAt(index)\n        }\n    }\n}\n")
        << QString() << QStringLiteral("page.nameAt(): called once per element");
    QTest::newRow("a var property indexed in a loop")
        << head + QStringLiteral("    readonly property var names: page.shop.names\n    function joined(): string {\n        let out = \"\"\n"
                                 "        for (let i = 0; i < 3; ++i) out += page.names[i]\n        return out\n    }\n}\n")
        << QString() << QStringLiteral("held by names");
    // The parameter has no type, so only the name pageRows tells. In the test's types it belongs
    // to a list and to nothing else.
    QTest::newRow("an untyped receiver in a loop")
        << head + QStringLiteral("    function clear(pager: var): void {\n        while (pager.pageRows.length > 0) pager.drop(0)\n    }\n}\n")
        << QString() << QStringLiteral("a list property named pageRows");
    // Each half is fine alone: the function walks a parameter, the binding passes a list once.
    // Only together do they call the getter per element.
    QTest::newRow("given to a parameter that is iterated")
        << head + QStringLiteral("    function longest(names: var): int {\n        let most = 0\n        for (const n of names) most = Math.max(most, n.length)\n"
                                 "        return most\n    }\n    width: page.longest(page.shop.names)\n}\n")
        << QString() << QStringLiteral("given to longest()");
    // Needs both files: Chips.qml shows that `chosen` is read in its delegate, the page shows that
    // a list is bound to it.
    QTest::newRow("given to a component that reads it per element")
        << head + QStringLiteral("    Chips {\n        chosen: page.shop.names\n    }\n}\n")
        << QStringLiteral("import QtQuick\nFlow {\n    id: chips\n    property var chosen: []\n    Repeater {\n        model: 4\n"
                          "        delegate: Text {\n            id: chip\n            required property int index\n"
                          "            color: chips.chosen.indexOf(String(chip.index)) >= 0 ? \"red\" : \"black\"\n        }\n    }\n}\n")
        << QStringLiteral("given to Chips's chosen");
    // Nothing in Chips.qml says it is a delegate. The page does, and run() marks the component's
    // root.
    QTest::newRow("a file used as a delegate")
        << head + QStringLiteral("    Repeater {\n        model: 3\n        delegate: Chips { shop: page.shop }\n    }\n}\n")
        << QStringLiteral("import QtQuick\nText {\n    id: chip\n    required property Shop shop\n    required property int index\n"
                          "    text: chip.shop.names[chip.index]\n}\n")
        << QStringLiteral("read once per element (delegate)");

    // Both methods are called in the loop, but `itemAt(i)` takes an argument and looks one row up,
    // so the finding must be about itemList().
    QTest::newRow("a function that returns the list, called in a loop")
        << head + QStringLiteral("    function total(): real {\n        let sum = 0\n"
                                 "        for (let i = 0; i < 3; ++i) sum += page.shop.itemList()[i].price + page.shop.itemAt(i).price\n"
                                 "        return sum\n    }\n}\n")
        << QString() << QStringLiteral("page.shop.itemList(): called once per element (loop)");
    QTest::newRow("a QVariant made anew in a delegate")
        << head + QStringLiteral("    Repeater {\n        model: 3\n        delegate: Text {\n            id: row\n"
                                 "            required property int index\n            text: page.shop.rows[row.index].name\n        }\n    }\n}\n")
        << QString() << QStringLiteral("Shop.rows (QVariant)");

    // The rows from here on must give no finding. In this one, the reads stand outside any region,
    // the model is bound once, and the delegate reads only modelData.
    QTest::newRow("read once in bindings")
        << head + QStringLiteral("    visible: page.shop.items.length > 0\n    property string first: page.shop.names[0]\n"
                                 "    property real price: page.shop.prices.apple\n    Repeater {\n        model: page.shop.items\n"
                                 "        delegate: Text {\n            id: cell\n            required property var modelData\n"
                                 "            text: cell.modelData.name + cell.modelData.tags.length\n        }\n    }\n}\n")
        << QString() << QString();
    // A value that comes from a call is not followed to a list property, so the loop over the
    // local is free.
    QTest::newRow("read once by a function into a local")
        << head + QStringLiteral("    function total(): real {\n        const list = page.shop.itemList()\n        let sum = 0\n"
                                 "        for (let i = 0; i < list.length; ++i) sum += list[i].price\n        return sum\n    }\n}\n")
        << QString() << QString();
    QTest::newRow("kept in a list property")
        << head + QStringLiteral("    property list<var> items: page.shop.items\n    function total(): real {\n        let sum = 0\n"
                                 "        for (const item of page.items) sum += item.price\n        return sum\n    }\n}\n")
        << QString() << QString();
    // The same shapes as for a sequence above, but a QVariant is made once per read: what holds it
    // can be walked and indexed without a new read.
    QTest::newRow("a QVariant read once, then iterated and indexed")
        << head + QStringLiteral("    readonly property var rows: page.shop.rows\n    function total(): real {\n        let sum = 0\n"
                                 "        for (const row of page.shop.rows) sum += row.price\n"
                                 "        for (let i = 0; i < page.rows.length; ++i) sum += page.rows[i].price\n        return sum\n    }\n"
                                 "    Repeater {\n        model: 3\n        delegate: Text {\n            id: cell\n            required property int index\n"
                                 "            text: page.rows[cell.index].name\n        }\n    }\n}\n")
        << QString() << QString();
    QTest::newRow("a map read once, then looked up in a loop")
        << head + QStringLiteral("    function total(): real {\n        const prices = page.shop.prices\n        let sum = 0\n"
                                 "        for (const name in prices) sum += prices[name]\n        return sum\n    }\n}\n")
        << QString() << QString();
    // `children` has isList with a reference type, so it is a list of objects and its length in a
    // loop is accepted.
    QTest::newRow("objects of a list of objects")
        << head + QStringLiteral("    function count(): int {\n        let n = 0\n        for (let i = 0; i < page.shop.pager.children.length; ++i) n += 1\n"
                                 "        return n\n    }\n}\n")
        << QString() << QString();
    // The Pager has an id inside the delegate and is read with two names, so it is the element's
    // own object.
    QTest::newRow("an object built for the element")
        << head + QStringLiteral("    Repeater {\n        model: 3\n        delegate: Item {\n            Pager { id: own }\n"
                                 "            width: own.pageRows.length\n        }\n    }\n}\n")
        << QString() << QString();
  }

  void findsEveryReadPerElement() {
    QFETCH(QString, page);
    QFETCH(QString, component);
    QFETCH(QString, finding);
    Check check;
    check.addTypes(list_reads::kShopTypes);
    check.addFile(QStringLiteral("Page.qml"), page);
    // The file's name gives the component its type, so the pages can use it as Chips.
    if (!component.isEmpty()) check.addFile(QStringLiteral("Chips.qml"), component);
    const QStringList found = check.run();
    if (finding.isEmpty()) {
      QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    } else {
      QVERIFY2(found.size() >= 1, "nothing found");
      // The first finding is compared, in the order the check makes them: the scan of the page,
      // then that of the component, then the bindings.
      QVERIFY2(found.first().contains(finding), qPrintable(found.join(QLatin1Char('\n'))));
    }
  }

  // The whole application: every view, against the types QML sees.
  void noViewReadsAListPerElement() {
    Check check;
    const QString own = list_reads::applicationTypes();
    // Without the types no receiver could be resolved, and the check would pass for want of
    // anything to find.
    QVERIFY2(!own.isEmpty(), "the application's .qmltypes were not found (NORVIA_QML_TYPES)");
    check.addTypes(own);
    // The Qt modules are read from the Qt installation the test runs with.
    const QDir qml(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    // Each of these must exist, or the test fails with the module's name. They are read after the
    // application's own types, so an exported name that both have stays with the application.
    for (const char* module : {"builtins.qmltypes", "QtQml/plugins.qmltypes", "QtQuick/plugins.qmltypes",
                               "QtQuick/Templates/plugins.qmltypes", "QtQuick/Controls/impl/plugins.qmltypes",
                               "QtQuick/Controls/Basic/plugins.qmltypes", "QtQuick/Controls/Material/plugins.qmltypes",
                               "QtQuick/Layouts/plugins.qmltypes", "QtCharts/plugins.qmltypes"}) {
      const QString types = list_reads::readText(qml.filePath(QString::fromLatin1(module)));
      QVERIFY2(!types.isEmpty(), module);
      check.addTypes(types);
    }
    // The macro must expand to a string literal, as it is joined with "/app" at compile time.
    const QString app = QStringLiteral(NORVIA_SOURCE_DIR "/app");
    int files = 0;
    for (QDirIterator it(app, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      const QString path = it.next();
      // Relative paths keep the findings short and the same on each machine.
      check.addFile(QDir(QStringLiteral(NORVIA_SOURCE_DIR)).relativeFilePath(path), list_reads::readText(path));
      ++files;
    }
    const QStringList found = check.run();
    // The cast gives %lld the type it expects, whatever the width of qsizetype on the platform.
    qInfo("%d QML files, %d reads of list and map properties of C++ types; not judged, %lld reads of a name that is "
          "also another kind of property by a receiver of no known type:",
          files, check.readsSeen(), static_cast<long long>(check.unjudged().size()));
    for (const QString& read : check.unjudged()) qInfo("    %s", qPrintable(read));
    // An empty or wrong directory would otherwise pass as a project without findings.
    QVERIFY(files > 0);
    // Every finding is printed before the one failure that ends the test, so a single run shows
    // them all.
    for (const QString& finding : found) qWarning("%s", qPrintable(finding));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 reads per element (above)").arg(found.size())));
  }
};

// Supplies main() with an application object, which applicationDirPath() needs. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestListReads)
#include "tst_list_reads.moc"
