/*
 * Rebuilds HTML from lists of allowed elements, attributes, style properties and link schemes.
 * clean() walks the text once: runs of text are copied as they stand, while each tag is read into
 * a SanitizerTag with decoded attribute values, which are then filtered, escaped again and written
 * anew. Some elements go together with their content, others lose only their tags. isSafeLink()
 * holds the link check, which clean() applies to each href it may keep, and it can also be called
 * on its own.
 */
#include "html_sanitizer.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace HtmlSanitizer {
namespace {

// Elements kept as they are (their attributes filtered).
const QSet<QString>& sanitizerKeptTags() {
  static const QSet<QString> tags{
      QStringLiteral("a"),     QStringLiteral("b"),      QStringLiteral("strong"),  QStringLiteral("i"),
      QStringLiteral("em"),    QStringLiteral("u"),      QStringLiteral("s"),       QStringLiteral("strike"),
      QStringLiteral("del"),   QStringLiteral("ins"),    QStringLiteral("sub"),     QStringLiteral("sup"),
      QStringLiteral("p"),     QStringLiteral("br"),     QStringLiteral("div"),     QStringLiteral("span"),
      QStringLiteral("h1"),    QStringLiteral("h2"),     QStringLiteral("h3"),      QStringLiteral("h4"),
      QStringLiteral("h5"),    QStringLiteral("h6"),     QStringLiteral("ul"),      QStringLiteral("ol"),
      QStringLiteral("li"),    QStringLiteral("dl"),     QStringLiteral("dt"),      QStringLiteral("dd"),
      QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("code"),  QStringLiteral("tt"),
      QStringLiteral("font"),  QStringLiteral("big"),    QStringLiteral("small"),   QStringLiteral("hr"),
      QStringLiteral("table"), QStringLiteral("thead"),  QStringLiteral("tbody"),   QStringLiteral("tfoot"),
      QStringLiteral("tr"),    QStringLiteral("td"),     QStringLiteral("th"),      QStringLiteral("caption"),
      QStringLiteral("center")};
  return tags;
}

// Elements dropped together with everything inside them: code, styles, the
// document's head, embedded objects and form controls.
const QSet<QString>& sanitizerDroppedWithContent() {
  // head goes whole, while html and body stand on neither list and lose only their tags, so a
  // complete page comes out as the content of its body.
  static const QSet<QString> tags{
      QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("head"),    QStringLiteral("title"),
      QStringLiteral("iframe"),   QStringLiteral("frame"),    QStringLiteral("frameset"), QStringLiteral("noframes"),
      QStringLiteral("object"),   QStringLiteral("embed"),    QStringLiteral("applet"),  QStringLiteral("noscript"),
      QStringLiteral("template"), QStringLiteral("svg"),      QStringLiteral("math"),    QStringLiteral("textarea"),
      QStringLiteral("select"),   QStringLiteral("button"),   QStringLiteral("video"),   QStringLiteral("audio"),
      QStringLiteral("canvas"),   QStringLiteral("xml")};
  return tags;
}

const QSet<QString>& sanitizerVoidTags() {
  static const QSet<QString> tags{QStringLiteral("br"), QStringLiteral("hr")};
  return tags;
}

// Names not listed are refused, which takes out event handlers such as onclick as well as class
// and id. A pass here is not the last word: clean() still checks an href and filters a style.
bool sanitizerAttributeAllowed(const QString& tag, const QString& name) {
  static const QSet<QString> everywhere{QStringLiteral("style"), QStringLiteral("align"), QStringLiteral("dir")};
  if (everywhere.contains(name)) return true;
  if (tag == u"a") return name == u"href" || name == u"name";
  if (tag == u"font") return name == u"color" || name == u"face" || name == u"size";
  if (tag == u"td" || tag == u"th") {
    return name == u"colspan" || name == u"rowspan" || name == u"width" || name == u"bgcolor" || name == u"valign";
  }
  if (tag == u"table") {
    return name == u"border" || name == u"cellpadding" || name == u"cellspacing" || name == u"width" ||
           name == u"bgcolor";
  }
  if (tag == u"ol") return name == u"type" || name == u"start";
  if (tag == u"ul") return name == u"type";
  if (tag == u"li") return name == u"value";
  return false;
}

QString sanitizerDecodeEntities(const QString& text) {
  if (!text.contains(QLatin1Char('&'))) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&')) {
      out.append(text.at(i));
      continue;
    }
    // A name is at most 10 letters, digits or # signs long. In &#x6A; it is #x6A, which is read as
    // hexadecimal 6A and gives 106, the letter j.
    qsizetype end = i + 1;
    while (end < text.size() && end - i <= 10 && (text.at(end).isLetterOrNumber() || text.at(end) == u'#')) ++end;
    const QString name = text.mid(i + 1, end - i - 1);
    const bool closed = end < text.size() && text.at(end) == u';';
    char32_t code = 0;
    if (name.startsWith(u'#')) {
      bool ok = false;
      const uint value = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                        : name.mid(1).toUInt(&ok, 10);
      // Zero means not decoded, so a number of 0 or one past the last Unicode code point leaves
      // the & as it stands.
      if (ok && value > 0 && value <= 0x10FFFF) code = value;
    } else if (name == u"amp") {
      code = '&';
    } else if (name == u"lt") {
      code = '<';
    } else if (name == u"gt") {
      code = '>';
    } else if (name == u"quot") {
      code = '"';
    } else if (name == u"apos") {
      code = '\'';
    } else if (name == u"colon") {
      code = ':';
    } else if (name == u"Tab") {
      code = '\t';
    } else if (name == u"NewLine") {
      code = '\n';
    }
    if (code == 0) {
      out.append(text.at(i));
      continue;
    }
    out.append(QString::fromUcs4(&code, 1));
    // The loop then adds 1: after a closed entity that steps over the semicolon, after an open one
    // it lands on the character that ended the name, which must not be lost.
    i = closed ? end : end - 1;
  }
  return out;
}

QString sanitizerEscapeAttribute(const QString& value) {
  // The & goes first: done later, it would also change the & of the entities just written. A
  // single quote can stay, because clean() puts the values in double quotes.
  QString out = value;
  out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  return out;
}

// Keeps the declarations of a style attribute that only format text and
// blocks, and none that names an address or an expression.
QString sanitizerFilterStyle(const QString& style) {
  static const QSet<QString> properties{
      QStringLiteral("color"),         QStringLiteral("background-color"), QStringLiteral("font-weight"),
      QStringLiteral("font-style"),    QStringLiteral("font-size"),        QStringLiteral("font-family"),
      QStringLiteral("text-decoration"), QStringLiteral("text-align"),     QStringLiteral("text-indent"),
      QStringLiteral("margin"),        QStringLiteral("margin-top"),       QStringLiteral("margin-bottom"),
      QStringLiteral("margin-left"),   QStringLiteral("margin-right"),     QStringLiteral("vertical-align"),
      QStringLiteral("white-space"),   QStringLiteral("line-height")};
  QStringList kept;
  // Of "COLOR: Red; position: fixed" only color:Red is left, with the property in lower case and
  // the value as given.
  for (const QString& declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
    if (colon <= 0) continue;
    const QString property = declaration.left(colon).trimmed().toLower();
    const QString value = declaration.mid(colon + 1).trimmed();
    const QString lowered = value.toLower();
    if (!properties.contains(property) || value.isEmpty()) continue;
    // A backslash starts a CSS escape, which could spell one of the refused words in a form that
    // this plain search does not find.
    if (lowered.contains(u"url(") || lowered.contains(u"expression") || lowered.contains(u'\\') ||
        lowered.contains(u"script") || lowered.contains(u'@')) {
      continue;
    }
    kept.append(property + QLatin1Char(':') + value);
  }
  return kept.join(QLatin1Char(';'));
}

// The colon belongs to names, so a prefixed tag such as o:p is read as one name and is not taken
// for p.
bool sanitizerIsNameChar(QChar c) {
  return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

// One tag as read: names in lower case, attributes in source order with repeats kept. Each tag
// needs a fresh object, because sanitizerReadTag appends to the attributes and does not reset
// closing.
struct SanitizerTag {
  QString name;
  QList<std::pair<QString, QString>> attributes;
  bool closing = false;
  bool selfClosing = false;
};

// Reads the tag that starts at `at` (on '<'); returns the position after its
// '>' (or the end of the text).
qsizetype sanitizerReadTag(const QString& html, qsizetype at, SanitizerTag& tag) {
  const qsizetype n = html.size();
  qsizetype i = at + 1;
  if (i < n && html.at(i) == u'/') {
    tag.closing = true;
    ++i;
  }
  const qsizetype nameStart = i;
  while (i < n && sanitizerIsNameChar(html.at(i))) ++i;
  tag.name = html.mid(nameStart, i - nameStart).toLower();
  while (i < n) {
    const QChar c = html.at(i);
    if (c == u'>') return i + 1;
    if (c == u'/') {
      // This lasts only if nothing but spaces comes between the slash and the end of the tag; an
      // attribute or another character takes it back.
      tag.selfClosing = true;
      ++i;
      continue;
    }
    if (!sanitizerIsNameChar(c)) {
      if (!c.isSpace()) tag.selfClosing = false;
      ++i;
      continue;
    }
    tag.selfClosing = false;
    const qsizetype attributeStart = i;
    while (i < n && sanitizerIsNameChar(html.at(i))) ++i;
    const QString name = html.mid(attributeStart, i - attributeStart).toLower();
    while (i < n && html.at(i).isSpace()) ++i;
    QString value;
    if (i < n && html.at(i) == u'=') {
      ++i;
      while (i < n && html.at(i).isSpace()) ++i;
      if (i < n && (html.at(i) == u'"' || html.at(i) == u'\'')) {
        const QChar quote = html.at(i);
        // A > inside quotes belongs to the value and does not end the tag. A quote left open takes
        // the rest of the text.
        const qsizetype close = html.indexOf(quote, i + 1);
        const qsizetype end = close < 0 ? n : close;
        value = html.mid(i + 1, end - i - 1);
        i = close < 0 ? n : close + 1;
      } else {
        const qsizetype valueStart = i;
        while (i < n && !html.at(i).isSpace() && html.at(i) != u'>') ++i;
        value = html.mid(valueStart, i - valueStart);
      }
    }
    tag.attributes.append({name, sanitizerDecodeEntities(value)});
  }
  return n;
}

}  // namespace

bool isSafeLink(const QString& address) {
  QString compact;
  for (const QChar c : sanitizerDecodeEntities(address)) {
    // Browsers ignore tabs and line breaks inside an address, so a scheme broken up by them has to
    // be compared as one word. The stripped copy serves the check only; clean() writes the value
    // itself.
    if (c.unicode() > 0x20 && c.unicode() != 0x7F) compact.append(c);
  }
  const qsizetype colon = compact.indexOf(QLatin1Char(':'));
  // Without a colon there is no scheme, so relative addresses, fragments and an empty address are
  // accepted.
  if (colon < 0) return true;
  const qsizetype stop = compact.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
  // A colon after the first /, ? or # is no scheme mark: in a/b:c the stop is at 1 and the colon
  // at 3. In host:8080/x the colon comes first, so host counts as the scheme and the address is
  // refused.
  if (stop >= 0 && stop < colon) return true;
  const QString scheme = compact.left(colon).toLower();
  return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString clean(const QString& html) {
  QString out;
  out.reserve(html.size());
  // One entry per <a> opened: whether it was written (a link dropped for its
  // address leaves its text and loses its end tag too).
  QList<bool> anchors;
  const qsizetype n = html.size();
  qsizetype i = 0;
  while (i < n) {
    const qsizetype open = html.indexOf(QLatin1Char('<'), i);
    if (open < 0) {
      out.append(QStringView(html).mid(i));
      break;
    }
    out.append(QStringView(html).mid(i, open - i));
    i = open;
    const QChar next = i + 1 < n ? html.at(i + 1) : QChar();
    // Has to come before the more general case below, because a comment may hold a > and ends only
    // at its own mark. An unclosed comment takes the rest of the text.
    if (QStringView(html).mid(i, 4) == u"<!--") {
      const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
      i = end < 0 ? n : end + 3;
      continue;
    }
    if (next == u'!' || next == u'?') {
      const qsizetype end = html.indexOf(QLatin1Char('>'), i);
      i = end < 0 ? n : end + 1;
      continue;
    }
    const bool isTag = next.isLetter() || (next == u'/' && i + 2 < n && html.at(i + 2).isLetter());
    if (!isTag) {
      // A < that starts no tag is text, so "a < b" must come out with the sign escaped.
      out.append(QLatin1String("&lt;"));
      ++i;
      continue;
    }
    SanitizerTag tag;
    i = sanitizerReadTag(html, i, tag);
    if (tag.closing) {
      if (tag.name == u"a") {
        // Each end tag takes the innermost open anchor off the list; with none open, the end tag
        // is dropped.
        if (!anchors.isEmpty() && anchors.takeLast()) out.append(QLatin1String("</a>"));
        continue;
      }
      if (sanitizerKeptTags().contains(tag.name) && !sanitizerVoidTags().contains(tag.name)) {
        out.append(QLatin1String("</") + tag.name + QLatin1Char('>'));
      }
      continue;
    }
    if (sanitizerDroppedWithContent().contains(tag.name)) {
      if (tag.selfClosing) continue;
      // Everything up to the element's end tag goes, nested tags and all.
      const QString endTag = QLatin1String("</") + tag.name;
      // The name must end where the match ends: inside a style element, an end tag named styles
      // does not count and the search goes on. If no end tag follows, the rest of the text is
      // dropped.
      qsizetype end = i;
      for (;;) {
        end = html.indexOf(endTag, end, Qt::CaseInsensitive);
        if (end < 0) break;
        const qsizetype after = end + endTag.size();
        if (after >= n || !sanitizerIsNameChar(html.at(after))) break;
        end = after;
      }
      if (end < 0) {
        i = n;
      } else {
        const qsizetype close = html.indexOf(QLatin1Char('>'), end);
        i = close < 0 ? n : close + 1;
      }
      continue;
    }
    // An element on neither list, such as img or form, loses its tag only; what it encloses goes
    // on through the loop.
    if (!sanitizerKeptTags().contains(tag.name)) continue;
    // The tag is put together from its parsed parts, not copied, so whatever the filters do not
    // pass on cannot reach the output.
    QString written = QLatin1Char('<') + tag.name;
    bool hasHref = false;
    bool unsafeHref = false;
    for (const auto& [name, value] : tag.attributes) {
      if (!sanitizerAttributeAllowed(tag.name, name)) continue;
      QString kept = value;
      if (name == u"href") {
        if (!isSafeLink(value)) {
          unsafeHref = true;
          continue;
        }
        hasHref = true;
      } else if (name == u"style") {
        kept = sanitizerFilterStyle(value);
        if (kept.isEmpty()) continue;
      }
      written += QLatin1Char(' ') + name + QLatin1String("=\"") + sanitizerEscapeAttribute(kept) + QLatin1Char('"');
    }
    // An anchor that has no href at all, such as one with only a name, is kept.
    if (tag.name == u"a") {
      // A link whose address was removed is plain text.
      const bool keep = hasHref || !unsafeHref;
      if (!tag.selfClosing) anchors.append(keep);
      if (!keep) continue;
    }
    written += (tag.selfClosing && sanitizerVoidTags().contains(tag.name)) ? QLatin1String(" />") : QLatin1String(">");
    out.append(written);
  }
  return out;
}

}  // namespace HtmlSanitizer
