#include "tools/kbc/Content.h"

#include "kb/QuestionGraph.h"
#include "kb/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <cmath>
#include <map>
#include <optional>

namespace kbc {

// Keys are kept in order of first appearance and a repeated key is skipped. For example, questions
// linking [a, b] and [b, c] give [a, b, c].
QStringList Condition::linkedRemedies() const {
  QStringList keys;
  for (const Question& q : questions)
    for (const QString& k : q.remedies)
      if (!keys.contains(k)) keys << k;
  return keys;
}

namespace {

// Longest condition name ReadConditionText accepts, counted in QString characters.
constexpr int kMaxConditionName = 20;
// The language folders that the application chooses from.
const QStringList kApplicationLanguages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("tr")};
// Longest question text ReadConditionText accepts, counted like kMaxConditionName.
constexpr int kMaxQuestionText = 150;

// Reads the sources below one root folder and collects what is wrong with them.
class Reader {
 public:
  // m_errors is a reference, so the caller's list must outlive the Reader.
  Reader(const QString& root, QStringList& errors) : m_root(root), m_errors(errors) {}

  QString path(const QString& relative) const { return QDir(m_root).filePath(relative); }
  // True only for a regular file; a folder with the expected name does not count.
  bool exists(const QString& relative) const { return QFileInfo(path(relative)).isFile(); }
  // Every message has the form "<where>: <message>".
  void error(const QString& where, const QString& message) { m_errors << where + QStringLiteral(": ") + message; }

  // The file as UTF-8 text, or nothing (with an error).
  std::optional<QString> text(const QString& relative) {
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly)) {
      error(path(relative), QStringLiteral("cannot read: ") + f.errorString());
      return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    // The decoder flags invalid byte sequences in hasError instead of failing, so the check after
    // decoding is what rejects such a file.
    QStringDecoder decode(QStringDecoder::Utf8);
    QString s = decode(bytes);
    if (decode.hasError()) {
      error(path(relative), QStringLiteral("is not valid UTF-8"));
      return std::nullopt;
    }
    return s;
  }

  std::optional<QJsonDocument> json(const QString& relative) {
    const std::optional<QString> s = text(relative);
    if (!s) return std::nullopt;
    // The text is encoded back to UTF-8 so the parser gets bytes that were already checked.
    const QByteArray bytes = s->toUtf8();
    QJsonParseError e;
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
    if (e.error != QJsonParseError::NoError) {
      const QByteArray before = bytes.left(e.offset);
      const int line = before.count('\n') + 1;
      const int column = e.offset - (before.lastIndexOf('\n') + 1) + 1;
      error(path(relative), QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(e.errorString()));
      return std::nullopt;
    }
    return doc;
  }

  // Reports members that are neither `required` nor `optional`, and missing
  // required ones: a misspelt member would otherwise pass unnoticed.
  void members(const QJsonObject& o, const QStringList& required, const QStringList& optional, const QString& where) {
    // Each member of o that is in neither list is reported once, then each absent required member
    // is reported once.
    for (auto it = o.begin(); it != o.end(); ++it)
      if (!required.contains(it.key()) && !optional.contains(it.key()))
        error(where, QStringLiteral("unknown member \"%1\"").arg(it.key()));
    for (const QString& r : required)
      if (!o.contains(r)) error(where, QStringLiteral("\"%1\" is missing").arg(r));
  }

  // A non-empty text member.
  QString string(const QJsonObject& o, const QString& key, const QString& where) {
    const QJsonValue v = o.value(key);
    // Whitespace-only text counts as empty. The untrimmed value is returned, and callers test the
    // empty result to skip checks that depend on it.
    if (!v.isString() || v.toString().trimmed().isEmpty()) {
      error(where, QStringLiteral("\"%1\" must be a non-empty text").arg(key));
      return QString();
    }
    return v.toString();
  }

  // A whole-number member.
  std::optional<int> integer(const QJsonObject& o, const QString& key, const QString& where) {
    const QJsonValue v = o.value(key);
    // A value that is not a number falls back to 0.5, which also fails the whole-number test. The
    // bound of 1e6 keeps the cast to int in range. For example 2.0 gives 2, while 2.5 and the text
    // "2" are rejected. A missing member is also rejected, so callers test contains first to avoid
    // a second report.
    const double d = v.toDouble(0.5);
    if (!v.isDouble() || d != std::floor(d) || std::abs(d) > 1e6) {
      error(where, QStringLiteral("\"%1\" must be a whole number").arg(key));
      return std::nullopt;
    }
    return static_cast<int>(d);
  }

  // An HTML fragment as the pages use it: simple markup, nothing that loads or runs.
  std::optional<QString> fragment(const QString& relative) {
    // Success returns the whole text untrimmed. An empty or whitespace-only file fails, and so
    // does any forbidden markup or link.
    std::optional<QString> s = text(relative);
    if (!s) return std::nullopt;
    if (s->trimmed().isEmpty()) {
      error(path(relative), QStringLiteral("is empty"));
      return std::nullopt;
    }
    // Matches an opening or closing tag of the listed elements, or a style, src or on… attribute
    // preceded by whitespace. Built once, as a function-level static.
    static const QRegularExpression forbidden(
        QStringLiteral(R"((<\s*/?\s*(script|style|img|iframe|object|embed|link|meta|html|head|body|form|input)\b)|)"
                       R"((\s(style|src|on\w+)\s*=))"),
        QRegularExpression::CaseInsensitiveOption);
    // Captures an href target, quoted or not, up to a quote, whitespace or '>'.
    static const QRegularExpression href(QStringLiteral(R"(\shref\s*=\s*["']?([^"'\s>]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    bool ok = true;
    // Only the first forbidden match is reported, with its line found by counting the newlines
    // before it.
    const QRegularExpressionMatch bad = forbidden.match(*s);
    if (bad.hasMatch()) {
      error(path(relative), QStringLiteral("line %1: \"%2\" is not allowed in a page fragment")
                                .arg(s->left(bad.capturedStart()).count(QLatin1Char('\n')) + 1)
                                .arg(bad.captured().trimmed()));
      ok = false;
    }
    for (auto it = href.globalMatch(*s); it.hasNext();) {
      const QString target = it.next().captured(1);
      if (!target.startsWith(QLatin1String("http://")) && !target.startsWith(QLatin1String("https://")) &&
          !target.startsWith(QLatin1String("mailto:"))) {
        error(path(relative), QStringLiteral("link \"%1\" is not a web address").arg(target));
        ok = false;
      }
    }
    if (!ok) return std::nullopt;
    return s;
  }

 private:
  QString m_root;
  QStringList& m_errors;
};

// Accepts groups of lower-case letters and digits joined by single hyphens. "a-b2" passes; "",
// "-a", "a-" and "a--b" fail.
bool IsKey(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
  return re.match(s).hasMatch();
}

// remedies.json must be an array of objects, each with exactly key, image and source. Entries that
// fail a check are still appended, because the recorded errors already keep ReadContent from going
// on to the texts. The array order fixes the remedy numbers used later.
QList<Remedy> ReadRemedies(Reader& r) {
  QList<Remedy> remedies;
  const QString file = QStringLiteral("remedies.json");
  const std::optional<QJsonDocument> doc = r.json(file);
  if (!doc) return remedies;
  if (!doc->isArray()) {
    r.error(r.path(file), QStringLiteral("must hold an array of remedies"));
    return remedies;
  }
  QSet<QString> keys, images;
  const QJsonArray a = doc->array();
  for (int i = 0; i < a.size(); ++i) {
    const QString where = r.path(file) + QStringLiteral(": remedy %1").arg(i + 1);
    const QJsonObject o = a.at(i).toObject();
    // A non-object entry is skipped after its error; toObject has already given an empty object
    // for it.
    if (!a.at(i).isObject()) {
      r.error(where, QStringLiteral("must be an object"));
      continue;
    }
    r.members(o, {QStringLiteral("key"), QStringLiteral("image"), QStringLiteral("source")}, {}, where);
    Remedy rem{r.string(o, QStringLiteral("key"), where), r.string(o, QStringLiteral("image"), where),
               r.string(o, QStringLiteral("source"), where)};
    if (!rem.key.isEmpty() && !IsKey(rem.key))
      r.error(where, QStringLiteral("key \"%1\" must be lower-case letters, digits and single hyphens").arg(rem.key));
    if (keys.contains(rem.key)) r.error(where, QStringLiteral("key \"%1\" is used twice").arg(rem.key));
    // Image names, unlike keys, may hold upper-case letters but no hyphens.
    static const QRegularExpression imageName(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!rem.image.isEmpty() && !imageName.match(rem.image).hasMatch())
      r.error(where, QStringLiteral("image \"%1\" must be letters and digits only").arg(rem.image));
    // Content files are found without regard to letter case.
    if (images.contains(rem.image.toLower()))
      r.error(where, QStringLiteral("image \"%1\" is used twice").arg(rem.image));
    // source must be exactly one of the three lower-case words.
    if (!rem.source.isEmpty() && !QStringList{"plant", "mineral", "animal"}.contains(rem.source))
      r.error(where, QStringLiteral("source \"%1\" must be plant, mineral or animal").arg(rem.source));
    // Keys and images are recorded after the checks, so each entry is compared only with earlier
    // ones and the second use is the one reported.
    keys.insert(rem.key);
    images.insert(rem.image.toLower());
    remedies << rem;
  }
  return remedies;
}

// Checks one branch number of question `from`; `what` is "next" or "noNext".
// Returns false for a step back.
bool CheckBranch(Reader& r, const QString& where, const QString& what, int value, int last, int from) {
  // kb::Classify decides what value points at. A jump to the end is accepted only for
  // kb::kEndOfQuestions or last + 1. With from = 3 and last = 5: next 2 steps back, next 4 passes,
  // and next 7 is reported. Invalid targets other than a step back still return true, so the
  // caller's circle search still runs.
  const kb::Target t = kb::Classify(value, last);
  const bool end = value == kb::kEndOfQuestions || value == last + 1;
  if (t == kb::Target::Question && value <= from) {
    r.error(where, QStringLiteral("%1 %2 steps back (at or below the question's own number %3); next numbers only "
                                  "go forward")
                       .arg(what)
                       .arg(value)
                       .arg(from));
    return false;
  }
  if (t == kb::Target::Question || (t == kb::Target::End && end)) return true;
  // last + 1 is the end number written out, but Classify did not accept it, so the message
  // suggests 99 instead.
  if (value == last + 1)
    r.error(where, QStringLiteral("%1 %2 lies outside the step-back table (questions go up to %3); end with 99")
                       .arg(what)
                       .arg(value)
                       .arg(kb::kLastPossibleQuestion));
  else
    r.error(where, QStringLiteral("%1 %2 is neither a question of this condition (1..%3), 99 nor %4")
                       .arg(what)
                       .arg(value)
                       .arg(last)
                       .arg(last + 1));
  return true;
}

// Reads conditions/<id>.json, an object with id and questions. Entries are checked one by one and
// kept by number. Then the numbering must run 1..N without gaps, and the branches must only go
// forward and form no circle. Unreadable numbers make the result nullopt. Other errors are
// recorded but the condition is still returned, because ReadContent stops once any error exists.
std::optional<Condition> ReadCondition(Reader& r, const QString& id, const QSet<QString>& remedyKeys) {
  const QString file = QStringLiteral("conditions/%1.json").arg(id);
  const std::optional<QJsonDocument> doc = r.json(file);
  if (!doc) return std::nullopt;
  const QString where = r.path(file);
  if (!doc->isObject()) {
    r.error(where, QStringLiteral("must hold an object"));
    return std::nullopt;
  }
  const QJsonObject o = doc->object();
  r.members(o, {QStringLiteral("id"), QStringLiteral("questions")}, {}, where);
  Condition c;
  c.id = id;
  // A missing or non-text id reads as empty, so it is reported as a mismatch.
  if (o.value(QStringLiteral("id")).toString() != id)
    r.error(where, QStringLiteral("\"id\" must be \"%1\", the file's name").arg(id));
  if (!IsKey(id)) r.error(where, QStringLiteral("the name must be lower-case letters, digits and single hyphens"));
  // A missing or non-array questions member reads as an empty array, which the next check reports.
  const QJsonArray qs = o.value(QStringLiteral("questions")).toArray();
  if (qs.isEmpty()) {
    r.error(where, QStringLiteral("\"questions\" must be a non-empty array"));
    return std::nullopt;
  }
  // std::map keeps the questions sorted by number, so c.questions comes out in order 1..N.
  std::map<int, Question> byNo;
  bool unsound = false;
  for (int i = 0; i < qs.size(); ++i) {
    const QString qwhere = where + QStringLiteral(": question entry %1").arg(i + 1);
    // A non-object entry reads as empty, so members reports each of its required members missing.
    const QJsonObject q = qs.at(i).toObject();
    r.members(q, {"no", "weight", "next", "remedies"}, {"noNext", "urgent"}, qwhere);
    // A member that is missing or no whole number has had its error; nothing
    // that follows from it is reported again.
    Question question;
    // Each member is parsed only if present, so a missing member is reported once by members and
    // not again by integer.
    const std::optional<int> no =
        q.contains(QStringLiteral("no")) ? r.integer(q, QStringLiteral("no"), qwhere) : std::nullopt;
    const std::optional<int> weight =
        q.contains(QStringLiteral("weight")) ? r.integer(q, QStringLiteral("weight"), qwhere) : std::nullopt;
    const std::optional<int> next =
        q.contains(QStringLiteral("next")) ? r.integer(q, QStringLiteral("next"), qwhere) : std::nullopt;
    // A missing noNext means 0, "no second branch", while a malformed one gives nullopt and makes
    // the condition unsound.
    const std::optional<int> noNext =
        q.contains(QStringLiteral("noNext")) ? r.integer(q, QStringLiteral("noNext"), qwhere) : std::optional<int>(0);
    if (!no || !next || !noNext) unsound = true;
    question.no = no.value_or(0);
    // Weight does not feed the numbering or the branches, so an unreadable weight falls back to 1
    // and does not make the condition unsound.
    question.weight = weight.value_or(1);
    question.next = next.value_or(0);
    question.noNext = noNext.value_or(0);
    if (weight && (*weight < 1 || *weight > 3))
      r.error(qwhere, QStringLiteral("weight %1 must be 1, 2 or 3").arg(*weight));
    if (q.contains(QStringLiteral("urgent"))) {
      // A non-text value reads as empty and fails the level check below.
      const QJsonValue level = q.value(QStringLiteral("urgent"));
      question.urgent = level.toString();
      if (question.urgent != QLatin1String(kb::kUrgentNow) && question.urgent != QLatin1String(kb::kUrgentToday)) {
        r.error(qwhere, QStringLiteral("\"urgent\" must be \"now\" or \"today\""));
        question.urgent = QStringLiteral("now");  // read on as an urgent sign, so that one mistake makes one error
      }
      // The weight is checked only when it was read, so a bad weight is not reported twice.
      if (weight && *weight != 1) r.error(qwhere, QStringLiteral("an urgent sign has the weight 1"));
    }
    if (!q.value(QStringLiteral("remedies")).isArray())
      r.error(qwhere, QStringLiteral("\"remedies\" must be an array of remedy keys"));
    const QJsonArray links = q.value(QStringLiteral("remedies")).toArray();
    if (question.urgent.isEmpty() && links.isEmpty())
      r.error(qwhere, QStringLiteral("\"remedies\" must list at least one remedy"));
    if (!question.urgent.isEmpty() && !links.isEmpty())
      r.error(qwhere, QStringLiteral("an urgent sign links no remedy: \"remedies\" must be []"));
    // A non-text entry reads as empty text and is reported as not in remedies.json. Unknown and
    // repeated keys are reported and left out of question.remedies.
    for (const QJsonValue& v : links) {
      const QString key = v.toString();
      if (!remedyKeys.contains(key))
        r.error(qwhere, QStringLiteral("remedy \"%1\" is not in remedies.json").arg(key));
      else if (question.remedies.contains(key))
        r.error(qwhere, QStringLiteral("remedy \"%1\" is linked twice").arg(key));
      else
        question.remedies << key;
    }
    if (!no) continue;
    // When a number repeats, the first entry is kept and each later one is reported.
    if (byNo.count(question.no))
      r.error(qwhere, QStringLiteral("question number %1 is used twice").arg(question.no));
    else
      byNo[question.no] = question;
  }
  // The numbering and the branches follow from numbers that could not be read.
  if (unsound) return std::nullopt;
  // last is the count of distinct numbers. Gaps show up as a missing number: numbers {1, 2, 4}
  // give last = 3, and 3 is missing.
  const int last = static_cast<int>(byNo.size());
  // Too many questions is reported, but checking goes on so that other errors are found too.
  if (last > kb::kLastPossibleQuestion)
    r.error(where, QStringLiteral("%1 questions; a condition has at most %2").arg(last).arg(kb::kLastPossibleQuestion));
  for (int n = 1; n <= last; ++n) {
    if (!byNo.count(n)) {
      r.error(where, QStringLiteral("questions must be numbered 1 to %1 without gaps; %2 is missing").arg(last).arg(n));
      return std::nullopt;
    }
  }
  // Keyed by qint64 for kb::FindCircle, with each question's two branch numbers.
  std::map<qint64, kb::Branches> graph;
  bool steppedBack = false;
  for (const auto& [no, q] : byNo) {
    const QString qwhere = where + QStringLiteral(": question %1").arg(no);
    // Next numbers only ever go forward: Don't know moves on by number, so a
    // step back would let the answers and Previous go round in a circle.
    if (!CheckBranch(r, qwhere, QStringLiteral("next"), q.next, last, no)) steppedBack = true;
    // noNext 0 means the question has no second branch, so there is nothing to check.
    if (q.noNext != 0 && !CheckBranch(r, qwhere, QStringLiteral("noNext"), q.noNext, last, no)) steppedBack = true;
    graph[no] = kb::Branches{q.next, q.noNext};
    c.questions << q;
  }
  // A circle can only come from a step back, which has its error already.
  const QList<qint64> circle = steppedBack ? QList<qint64>() : kb::FindCircle(graph, last);
  if (!circle.isEmpty()) {
    QStringList steps;
    for (const qint64 n : circle) steps << QString::number(n);
    r.error(where, QStringLiteral("the answers can go round in a circle: questions %1").arg(steps.join(" -> ")));
  }
  return c;
}

// The files that a language folder must hold before it is compiled.
QStringList LanguageFiles(const Content& content) {
  QStringList files{QStringLiteral("remedies.json"), QStringLiteral("Instructions.html")};
  for (const Remedy& rem : content.remedies) files << QStringLiteral("remedies/%1.html").arg(rem.key);
  for (const Condition& c : content.conditions)
    files << QStringLiteral("conditions/%1.json").arg(c.id) << QStringLiteral("conditions/%1.html").arg(c.id);
  return files;
}

// The language's remedies.json must be an object with one member per remedy key, each holding four
// non-empty texts. The page comes from remedies/<key>.html, and a failed fragment leaves it empty.
// Keys that are missing were already reported by members and are skipped.
void ReadRemedyTexts(Reader& r, const Content& content, Language& lang) {
  const QString file = QStringLiteral("remedies.json");
  const std::optional<QJsonDocument> doc = r.json(file);
  if (!doc) return;
  // A non-object document gives an empty object, so members then also reports every remedy key
  // missing.
  const QJsonObject all = doc->object();
  if (!doc->isObject()) r.error(r.path(file), QStringLiteral("must hold an object keyed by remedy"));
  QStringList keys;
  for (const Remedy& rem : content.remedies) keys << rem.key;
  r.members(all, keys, {}, r.path(file));
  for (const Remedy& rem : content.remedies) {
    if (!all.contains(rem.key)) continue;
    const QString where = r.path(file) + QStringLiteral(": ") + rem.key;
    const QJsonObject o = all.value(rem.key).toObject();
    r.members(o, {"name", "fullName", "commonName", "origin"}, {}, where);
    RemedyText t;
    t.name = r.string(o, QStringLiteral("name"), where);
    t.fullName = r.string(o, QStringLiteral("fullName"), where);
    t.commonName = r.string(o, QStringLiteral("commonName"), where);
    t.origin = r.string(o, QStringLiteral("origin"), where);
    t.page = r.fragment(QStringLiteral("remedies/%1.html").arg(rem.key)).value_or(QString());
    lang.remedies.insert(rem.key, t);
  }
}

// Fills one ConditionText from the condition's language JSON and its HTML page. names maps
// case-folded names to condition ids within one language, so "Cold" and "cold" for two conditions
// are reported. The name later becomes an output file name and a database key, which is why
// slashes, backslashes, quotes, control characters, a leading dot and outer spaces are refused.
void ReadConditionText(Reader& r, const Condition& c, Language& lang, QMap<QString, QString>& names) {
  const QString file = QStringLiteral("conditions/%1.json").arg(c.id);
  const QString where = r.path(file);
  const std::optional<QJsonDocument> doc = r.json(file);
  if (!doc) return;
  const QJsonObject o = doc->object();
  QStringList urgentNumbers;
  for (const Question& q : c.questions)
    if (!q.urgent.isEmpty()) urgentNumbers << QString::number(q.no);
  // The advice of the urgent signs is required where the condition has any.
  if (urgentNumbers.isEmpty())
    r.members(o, {"name", "questions", "info"}, {"urgent"}, where);
  else
    r.members(o, {"name", "questions", "info", "urgent"}, {}, where);
  ConditionText t;
  t.name = r.string(o, QStringLiteral("name"), where);
  if (!t.name.isEmpty()) {
    if (t.name.size() > kMaxConditionName)
      r.error(where, QStringLiteral("name \"%1\" is longer than %2 characters").arg(t.name).arg(kMaxConditionName));
    static const QRegularExpression bad(QStringLiteral(R"(^\.|[/\\"]|[\x00-\x1f])"));
    if (bad.match(t.name).hasMatch() || t.name != t.name.trimmed())
      r.error(where, QStringLiteral("name \"%1\" must not hold / \\ \" or control characters, start with a dot or "
                                    "begin or end with a space")
                         .arg(t.name));
    const QString folded = t.name.toCaseFolded();
    if (names.contains(folded))
      r.error(where, QStringLiteral("name \"%1\" is also the name of condition \"%2\"").arg(t.name, names[folded]));
    names.insert(folded, c.id);
  }

  // Question texts are keyed by the decimal question number ("1", "2", …), and exactly the
  // condition's numbers are required.
  const QJsonObject questions = o.value(QStringLiteral("questions")).toObject();
  QStringList numbers;
  for (const Question& q : c.questions) numbers << QString::number(q.no);
  r.members(questions, numbers, {}, where + QStringLiteral(": questions"));
  for (const Question& q : c.questions) {
    const QString text = questions.value(QString::number(q.no)).toString();
    // Absent numbers were reported by members above and are skipped here.
    if (!questions.contains(QString::number(q.no))) continue;
    const QString qwhere = where + QStringLiteral(": question %1").arg(q.no);
    if (text.trimmed().isEmpty())
      r.error(qwhere, QStringLiteral("the question is empty"));
    else if (text.size() > kMaxQuestionText)
      r.error(qwhere, QStringLiteral("the question is longer than %1 characters").arg(kMaxQuestionText));
    t.questions.insert(q.no, text);
  }

  const QJsonObject info = o.value(QStringLiteral("info")).toObject();
  // info needs exactly one text per remedy that any question links, keyed by remedy key.
  r.members(info, c.linkedRemedies(), {}, where + QStringLiteral(": info"));
  for (const QString& key : c.linkedRemedies()) {
    if (!info.contains(key)) continue;
    const QString text = info.value(key).toString();
    if (text.trimmed().isEmpty())
      r.error(where + QStringLiteral(": info"), QStringLiteral("the text for \"%1\" is empty").arg(key));
    t.info.insert(key, text);
  }
  const QJsonObject urgent = o.value(QStringLiteral("urgent")).toObject();
  // A non-object urgent reads as empty, so each urgent question number is also reported missing
  // below.
  if (o.contains(QStringLiteral("urgent")) && !o.value(QStringLiteral("urgent")).isObject())
    r.error(where, QStringLiteral("\"urgent\" must be an object of advice by question number"));
  r.members(urgent, urgentNumbers, {}, where + QStringLiteral(": urgent"));
  for (const QString& no : urgentNumbers) {
    if (!urgent.contains(no)) continue;
    const QString text = urgent.value(no).toString();
    if (text.trimmed().isEmpty())
      r.error(where + QStringLiteral(": urgent"), QStringLiteral("the advice for question %1 is empty").arg(no));
    // The keys came from QString::number, so toInt gives back the question number.
    t.urgent.insert(no.toInt(), text);
  }
  t.page = r.fragment(QStringLiteral("conditions/%1.html").arg(c.id)).value_or(QString());
  lang.conditions.insert(c.id, t);
}

// Text files that belong to no remedy or condition are reported: they are
// usually a misspelt name.
void ReportStrayTexts(Reader& r, const QString& folder, const QStringList& expected) {
  const QDir dir(r.path(folder));
  for (const QString& f : dir.entryList(QDir::Files)) {
    if (!expected.contains(folder + QLatin1Char('/') + f))
      r.error(dir.filePath(f), QStringLiteral("belongs to no %1").arg(folder == "remedies" ? "remedy" : "condition"));
  }
}

}  // namespace

// Remedies are read first, because each condition checks its links against their keys.
Content ReadContent(const QString& root, QStringList& errors, QStringList& notes) {
  Content content;
  Reader r(root, errors);
  content.remedies = ReadRemedies(r);
  QSet<QString> remedyKeys;
  for (const Remedy& rem : content.remedies) remedyKeys.insert(rem.key);

  // Sorted by name, so the conditions end up ordered by id. Every file here must be a .json
  // condition file.
  const QStringList files = QDir(r.path(QStringLiteral("conditions"))).entryList({"*"}, QDir::Files, QDir::Name);
  for (const QString& f : files) {
    if (!f.endsWith(QLatin1String(".json"))) {
      r.error(r.path(QStringLiteral("conditions/") + f), QStringLiteral("is not a condition file (*.json)"));
      continue;
    }
    // chopped(5) strips ".json" to get the id.
    if (std::optional<Condition> c = ReadCondition(r, f.chopped(5), remedyKeys)) content.conditions << *c;
  }
  if (!errors.isEmpty()) return content;  // texts are read against a sound structure only

  const QStringList required = LanguageFiles(content);
  // A missing folder for an application language is only a note, while an incomplete one is an
  // error.
  const QDir textDir(r.path(QStringLiteral("text")));
  for (const QString& lang : kApplicationLanguages)
    if (!textDir.exists(lang))
      notes << QStringLiteral("language \"%1\" has no texts yet (no folder text/%1); it is not compiled").arg(lang);
  static const QRegularExpression code(QStringLiteral("^[a-z][a-z]$"));
  // Folders are read in name order, so the languages end up ordered by code. Each name must be two
  // lower-case letters.
  for (const QString& lang : textDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    if (!code.match(lang).hasMatch()) {
      r.error(textDir.filePath(lang), QStringLiteral("is not a two-letter language folder"));
      continue;
    }
    // Rooted at text/<code>; it appends to the same error list.
    Reader lr(textDir.filePath(lang), errors);
    QStringList missing;
    for (const QString& f : required)
      if (!lr.exists(f)) missing << f;
    if (!missing.isEmpty()) {
      // The application looks for its own languages' folders: an incomplete
      // one is an error, never a language quietly left out.
      const QString what = QStringLiteral("%1 of its %2 text files are missing (first: text/%3/%4)")
                               .arg(missing.size())
                               .arg(required.size())
                               .arg(lang, missing.first());
      if (kApplicationLanguages.contains(lang))
        r.error(textDir.filePath(lang), QStringLiteral("the language is incomplete: ") + what);
      else
        notes << QStringLiteral("language \"%1\" left out: %2").arg(lang, what);
      continue;
    }
    // Stray files are looked for only once the folder has everything it needs.
    ReportStrayTexts(lr, QStringLiteral("remedies"), required);
    ReportStrayTexts(lr, QStringLiteral("conditions"), required);
    Language language;
    language.code = lang;
    ReadRemedyTexts(lr, content, language);
    // A fresh map per language: names need to be unique only within one language.
    QMap<QString, QString> names;
    for (const Condition& c : content.conditions) ReadConditionText(lr, c, language, names);
    language.instructions = lr.fragment(QStringLiteral("Instructions.html")).value_or(QString());
    content.languages << language;
  }
  return content;
}

}  // namespace kbc
