// The knowledge base that the build ships: the checker finds nothing wrong,
// every path of Yes and No answers through every condition comes to an end in
// the engine itself, and no text claims what a remedy does.

#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"
#include "tests/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Module1;

namespace {

// Walker fails once its path count passes this, so a condition whose branches multiply cannot keep
// one test row running without end. It is per condition because each row of everyPathEnds builds a
// new Walker.
constexpr int kMaxPaths = 100000;  // per condition

// Only subfolders of the shipped resources that hold a Pelmodata.rsd count as languages, listed in
// name order. Every test that needs the shipped knowledge base skips when this list is empty.
QStringList Languages() {
  QStringList found;
  const QDir dir(tools::kShippedResources);
  for (const QString& lang : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (QFileInfo::exists(dir.filePath(lang + "/Pelmodata.rsd"))) found << lang;
  return found;
}

// The part of the consultation state that answers change, so that a walk can
// return to a question and try the other answer.
struct State {
  QString condition, conditions, text;
  qint64 current = 0, next = 0, value = 0;
  bool clickedYes = false;
  CheckedArray<qint64> prev, scores;
  CheckedArray<tQuestionRef> values;

  // The aggregate is filled by position, so the globals here must stay in the same order as the
  // fields above; swapping either list would put one global's value into another's field without
  // any compile error.
  static State Take() {
    return State{selCondition, SelConditions, CurrentQuestionText, CurrentQuestion, NxtQNo, CurrentQuestionValue,
                 bClickedYes,  PrevQs,        RemedyScores,        QValues};
  }
  // Writes back every captured global, so the second answer at a question starts from exactly the
  // state the first answer started from.
  void restore() const {
    selCondition = condition;
    SelConditions = conditions;
    CurrentQuestionText = text;
    CurrentQuestion = current;
    NxtQNo = next;
    CurrentQuestionValue = value;
    bClickedYes = clickedYes;
    PrevQs = prev;
    RemedyScores = scores;
    QValues = values;
  }
};

// Tries Yes and No at the current question and walks on from wherever each
// leads; where both lead to the same question the walk goes on once.
class Walker {
 public:
  // paths counts answer sequences that reached QuestionsEnded across the whole recursion. failure
  // keeps the first problem found; once it is set, every pending explore returns without trying
  // more answers.
  int paths = 0;
  QString failure;

  // The snapshot is taken before either answer and restored before each one, because the Yes
  // branch and all the walking below it change the consultation globals.
  void explore(const QString& path) {
    const State here = State::Take();
    // Set only when Yes leads on to another question; when Yes ends the questions it keeps -1, so
    // the following No is still walked.
    qint64 afterYes = -1;
    for (const char answer : {'y', 'n'}) {
      if (!failure.isEmpty()) return;
      here.restore();
      const QString taken = path + QLatin1Char(answer);
      try {
        // Ended paths also run GetBestRemedy and BuildChartTable inside the try. An OutOfBounds
        // from scoring or the chart is then reported together with the answers that led to it.
        const Step step = answer == 'y' ? AnswerYes() : AnswerNo();
        if (step == Step::QuestionsEnded) {
          ++paths;
          GetBestRemedy();
          BuildChartTable();
          continue;
        }
      } catch (const OutOfBounds& e) {
        failure = QStringLiteral("OutOfBounds (%1) after the answers %2").arg(e.what(), taken);
        return;
      }
      // When No leads to the same question as Yes, the walk from there runs only under Yes. For
      // example, if question 3 sends both answers to 4, question 4 onward is explored once, which
      // keeps the path count from doubling at such questions.
      if (answer == 'y') afterYes = CurrentQuestion;
      if (answer == 'n' && CurrentQuestion == afterYes) continue;
      // The path string holds one letter per answer given, so reaching kMaxQuestionNo answers is
      // taken as a loop in the question links. This check comes first, then the path limit, then
      // the missing text.
      if (taken.size() >= kMaxQuestionNo)
        failure = QStringLiteral("the answers %1 have not reached the end").arg(taken);
      else if (paths > kMaxPaths)
        failure = QStringLiteral("more than %1 paths").arg(kMaxPaths);
      else if (CurrentQuestionText.isEmpty())
        failure =
            QStringLiteral("the answers %1 lead to question %2, which has no text").arg(taken).arg(CurrentQuestion);
      else
        explore(taken);
    }
  }
};

// InitGlobals and a fresh recorder come before anything else, so each row opens its condition with
// no state left from an earlier row. The questions and messages that everyPathEnds counts
// afterwards therefore belong to this condition alone.
void Open(const QString& folder, const QString& condition) {
  InitGlobals();
  fixture::Recorder() = fixture::RecordingFrontend();
  SetFrontend(&fixture::Recorder());
  kAppResFolder = QDir::toNativeSeparators(folder);
  GetDatabase();
  SizeRemedyScores();
  ChooseCondition(condition);
  OpenQuestions();
}


// Wording that the shipped texts never use, by language: above all a claim of
// a remedy's effect (a remedy "is traditionally used for", never "helps" or
// "heals"). Advice to get medical help, and the program helping the reader to
// choose, are not claims and must pass.
struct Wording {
  // Compared with the language folder's name in ForbiddenIn, so a rule applies only to texts from
  // that folder.
  const char* lang;
  // A QRegularExpression pattern; its lookarounds are what let advice pass where a claim fails.
  const char* pattern;
};
// Lookaheads and lookbehinds carve out the allowed uses. "helps you" passes while "helps colds"
// does not, "yardımcı olur" passes after "seçmenize", and "Aconitum" passes when " napellus"
// follows it.
const Wording kForbidden[] = {
    {"en", R"(\bhelps\b(?! you\b))"},
    {"en", R"(\bcures?\b)"},
    {"en", R"(\bheals\s+(?:the|a|an|it|them|wounds?|cuts?|burns?|bones?|fractures?)\b)"},
    {"en", R"(\bworks\b)"},
    {"en", R"(\blimits\b)"},
    {"en", R"(\bkeeps?\b[^.]{0,30}\bclean\b)"},
    {"en", R"(\bwhile you wait for the remedy\b)"},
    {"en", R"(\bacts\s+(?:quickly|fast|deeply|on)\b)"},
    {"de", R"(\bhilft\b)"},
    {"de", R"(\bheilt\s+(?:die|den|das|dem|es|sie|ihn|Wunden|Verbrennungen|Knochen|Brüche)\b)"},
    {"de", R"(\b(?:wirkt|wirken|wirkende[snm]?)\s+(?:schnell|rasch|sofort|tief|auf|gut|sicher|zuverlässig)\b)"},
    {"de", R"(\btief\s*wirk)"},
    {"de", R"(\b(?:Mittel|es)\s+wirkt\b)"},
    {"tr", R"(işe yar)"},
    {"tr", R"(iyileştirir)"},
    {"tr", R"(tedavi eder)"},
    {"tr", R"(etkilidir)"},
    {"tr", R"(etki eder)"},
    {"tr", R"((?<!seçmenize )yardımcı olur)"},
    // The program is "this program" in every language, and Turkish names the
    // remedy Aconite in running text.
    {"en", R"(\bThis advisor\b)"},
    {"de", R"(\b(?:Dieser|diesem) Ratgeber\b)"},
    {"tr", R"(Bu (?:rehber|yazılım))"},
    {"tr", R"(Aconitum(?! napellus))"},
};

// The forbidden phrase that `text` contains in language `lang`, or nothing.
QString ForbiddenIn(const QString& lang, const QString& text) {
  // Rules are tried in table order and the first match is returned, so a text that breaks several
  // rules reports only the earliest one.
  for (const Wording& w : kForbidden) {
    if (lang != QLatin1String(w.lang)) continue;
    // The cache is static and keyed by the pattern text, so each pattern is compiled once per test
    // run and reused by every later call, including the many calls per database cell.
    static QHash<QString, QRegularExpression> compiled;
    const QString key = QString::fromUtf8(w.pattern);
    auto it = compiled.find(key);
    if (it == compiled.end())
      it = compiled.insert(key, QRegularExpression(key, QRegularExpression::UseUnicodePropertiesOption));
    const QRegularExpressionMatch m = it->match(text);
    if (m.hasMatch()) {
      // The quoted context starts up to 40 characters before the match and runs for the match plus
      // 80 more. A 5-character match at 100 shows 60 to 144, which is 40 before and 40 after. A
      // match at 10 is clamped to start at 0 and shows 70 after.
      const qsizetype from = qMax<qsizetype>(0, m.capturedStart() - 40);
      return QStringLiteral("\"%1\" in \"...%2...\"").arg(m.captured(), text.mid(from, m.capturedLength() + 80));
    }
  }
  // Empty means no rule for this language matched; a language with no rules in the table always
  // gives empty.
  return {};
}
}  // namespace

// Every slot reads the shipped knowledge base from tools::kShippedResources, through the engine or
// through the kb tool. cleanup runs after each one.
class TestShippedKb : public QObject {
  Q_OBJECT
 private slots:
  void checkFindsNothing();
  void everyPathEnds_data();
  void everyPathEnds();
  void sameOutcomeInEveryLanguage();
  void wordingRulesTellClaimsFromAdvice_data();
  void wordingRulesTellClaimsFromAdvice();
  void noForbiddenWordingInShippedTexts();
  void dangerSignsAreUrgentSigns_data();
  void dangerSignsAreUrgentSigns();
  void skinAndCroupAnswersGiveTheirAdvice_data();
  void skinAndCroupAnswersGiveTheirAdvice();
  void cleanup();
};

void TestShippedKb::checkFindsNothing() {
  if (Languages().isEmpty()) QSKIP("no shipped knowledge base in this build");
  // Runs the kb tool's check over the whole resources folder at once, so all languages are checked
  // together.
  const tools::Result r = tools::Run(tools::kKbTool, {"check", tools::kShippedResources});
#if PELMO_HAS_ART
  QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
  QVERIFY(r.out.startsWith("pelmo-kb check: no problems in "));
#else
  // Without the picture generator in the build the pictures cannot be there;
  // everything else must be.
  QStringList problems = r.out.split('\n', Qt::SkipEmptyParts);
  // Each line left must either be the no-problems line or name a missing .jpg. The exit status may
  // only be 0 or 1.
  if (r.status == 1) problems.removeLast();  // the count
  for (const QString& p : problems)
    if (!p.startsWith("pelmo-kb check: no problems")) QVERIFY2(p.endsWith(".jpg is missing"), qPrintable(p));
  QVERIFY2(r.status == 0 || r.status == 1, qPrintable(r.err));
#endif
}

// One row per language and condition, named "language: condition". A language whose database does
// not open adds no rows.
void TestShippedKb::everyPathEnds_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("condition");
  for (const QString& lang : Languages()) {
    const QString folder = tools::kShippedResources + '/' + lang;
    const auto db = kb::Database::open(folder + "/Pelmodata.rsd");
    if (!db) continue;
    for (kb::ResultSet rs = db->select(kb::S4_Conditions()); !rs.EOF_(); rs.MoveNext())
      QTest::addRow("%s: %s", qPrintable(lang), qPrintable(rs.text(1))) << folder << rs.text(1);
  }
  // A single "none" row with an empty folder lets the test run and skip, rather than fail for lack
  // of data when nothing is shipped.
  if (Languages().isEmpty()) QTest::newRow("none") << QString() << QString();
}

void TestShippedKb::everyPathEnds() {
  QFETCH(QString, folder);
  QFETCH(QString, condition);
  if (folder.isEmpty()) QSKIP("no shipped knowledge base in this build");

  Open(folder, condition);
  // MyDB is set by GetDatabase inside Open. A null value means the folder's database did not open.
  QVERIFY(MyDB);
  QVERIFY2(!CurrentQuestionText.isEmpty(), "question 1 has no text");
  Walker walker;
  walker.explore(QString());
  QVERIFY2(walker.failure.isEmpty(), qPrintable(walker.failure));
  // At least one ended path is required, so a condition whose first question cannot be answered
  // does not pass unnoticed.
  QVERIFY(walker.paths > 0);
  // Each path ended by asking whether to add another condition.
  QCOMPARE(fixture::Recorder().questions.size(), walker.paths);
  // No message on any path. This includes the "None: " message that a Yes to a question linked to
  // no remedy produces.
  QCOMPARE(fixture::Recorder().messages, QStringList());

  // Don't know alone walks the questions by number to the end.
  Open(folder, condition);
  // Each Don't know that leads on must keep the count below NoOfQuestions. With 5 questions, four
  // may lead on, and a fifth that still shows a question fails with the condition's name.
  int answers = 0;
  while (AnswerDontKnow() == Step::ShowQuestion) QVERIFY2(++answers < NoOfQuestions, qPrintable(condition));
}

// Answers a condition with a fixed pattern: the k-th answer is Yes when
// pattern[k % size] is 'y', No otherwise.
void AnswerWithPattern(const QString& pattern) {
  // The pattern repeats until a step is not ShowQuestion. For example, "nyy" answers No, Yes, Yes,
  // No, Yes, Yes and so on.
  int k = 0;
  while ((pattern[k++ % pattern.size()] == QLatin1Char('y') ? AnswerYes() : AnswerNo()) == Step::ShowQuestion) {
  }
}

void TestShippedKb::sameOutcomeInEveryLanguage() {
  const QStringList languages = Languages();
  // Fewer than two languages leaves nothing to compare, so the test skips.
  if (languages.size() < 2) QSKIP("fewer than two languages in this build");
  // Conditions are matched by their row order, which the compiler keeps the
  // same in every language.
  QList<QStringList> names;
  for (const QString& lang : languages) {
    const auto db = kb::Database::open(tools::kShippedResources + '/' + lang + "/Pelmodata.rsd");
    QVERIFY(db);
    QStringList n;
    for (kb::ResultSet rs = db->selectSql("SELECT Description FROM Conditions ORDER BY rowid"); !rs.EOF_();
         rs.MoveNext())
      n << rs.text(1);
    names << n;
    // Every language must have as many conditions as the first, or the row index c could name
    // different conditions.
    QCOMPARE(n.size(), names[0].size());
  }
  for (int c = 0; c < names[0].size(); ++c) {
    // Four answer patterns for each condition index, in each language. Every language's outcome is
    // compared with the first language's for the same condition and pattern.
    for (const QString pattern : {"y", "yn", "nyy", "n"}) {
      QList<qint64> firstScores;
      QList<qint64> firstBest;
      for (int l = 0; l < languages.size(); ++l) {
        Open(tools::kShippedResources + '/' + languages[l], names[l][c]);
        AnswerWithPattern(pattern);
        GetBestRemedy();
        // Scores are compared as a list in remedy-number order. Remedy numbers must therefore
        // match across languages, not just the remedy names.
        QList<qint64> scores(RemedyScores.values().begin(), RemedyScores.values().end());
        // Equal scores are ordered by name, which differs between languages,
        // and may share the last place differently: compare the remedies
        // above the last place's score as a set, and every place's score.
        QList<qint64> best;
        // Only remedies scoring above the last leading place are compared, sorted by number. If
        // the last place scores 4 and three remedies tie at 4, none of those three enter the set,
        // since ties may be ordered or cut differently.
        for (int k = 0; k < kLeading; ++k)
          if (BestRemScore[k] > BestRemScore[kLeading - 1]) best << BestRem[k];
        std::sort(best.begin(), best.end());
        // -1 marks where the sorted set ends and the place scores and Strongly begin, so the two
        // parts cannot run into each other when the lists are compared.
        best << -1 << BestRemScore[0] << BestRemScore[1] << BestRemScore[2] << BestRemScore[3] << BestRemScore[4]
             << Strongly;
        if (l == 0) {
          firstScores = scores;
          firstBest = best;
        } else {
          const QByteArray where =
              QStringLiteral("%1 / %2, pattern %3").arg(names[0][c], names[l][c], pattern).toUtf8();
          QVERIFY2(scores == firstScores, where.constData());
          QVERIFY2(best == firstBest, where.constData());
        }
      }
    }
  }
}

void TestShippedKb::wordingRulesTellClaimsFromAdvice_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("forbidden");
  // Each row pairs a language with a sentence and whether the rules must reject it. Advice and
  // uses of "this program" are listed beside claims that differ from them by only a word or two.
  const struct {
    const char *lang, *text;
    bool forbidden;
  } rows[] = {
      {"en", "In acute use it also helps colds that linger.", true},
      {"en", "Calendula heals wounds and keeps them clean.", true},
      {"en", "Aconite acts quickly in the first hours.", true},
      {"en", "Give a dose while you wait for the remedy to act.", true},
      {"en", "Arnica cures bruises.", true},
      {"en", "This advisor helps you choose a remedy.", true},
      {"en", "Get medical help at once for difficult breathing.", false},
      {"en", "This program helps you choose a homeopathic remedy.", false},
      {"en", "Rabies can be prevented by vaccination but not cured once it starts.", false},
      {"en", "Use twice a day until the wound heals, then stop.", false},
      {"en", "Calendula is traditionally used on cuts while they heal.", false},
      {"de", "Im Alltag hilft es bei Verdauungsbeschwerden.", true},
      {"de", "Aconitum wirkt schnell in den ersten Stunden.", true},
      {"de", "Sepia ist ein tief wirkendes Mittel.", true},
      {"de", "Calendula heilt die Wunde.", true},
      {"de", "Mit diesem Ratgeber können Sie ein Mittel wählen.", true},
      {"de", "Holen Sie sofort ärztliche Hilfe bei Atemnot.", false},
      {"de", "Heilt die Wunde nur langsam?", false},
      {"de", "Rufen Sie den Notruf, wenn das Baby sehr krank wirkt.", false},
      {"de", "Es wird traditionell angewendet bei Blähungen.", false},
      {"tr", "Aconite en çok ilk 24 saatte işe yarar.", true},
      {"tr", "Calendula yaraları iyileştirir.", true},
      {"tr", "Arnica morlukları tedavi eder.", true},
      {"tr", "Krupta önce Aconitum kullanılır.", true},
      {"tr", "Bu rehber bir remedi seçmenize yardımcı olur.", true},
      {"tr", "Nefes almada güçlük varsa hemen tıbbi yardım alın.", false},
      {"tr", "Bu program, bir remedi seçmenize yardımcı olur.", false},
      {"tr", "Aconite (Aconitum napellus) geleneksel olarak ani başlangıçta kullanılır.", false},
  };
  for (const auto& r : rows)
    QTest::addRow("%s: %s", r.lang, r.text) << QString::fromUtf8(r.lang) << QString::fromUtf8(r.text) << r.forbidden;
}

void TestShippedKb::wordingRulesTellClaimsFromAdvice() {
  QFETCH(QString, lang);
  QFETCH(QString, text);
  QFETCH(bool, forbidden);
  // A non-empty result from ForbiddenIn means the sentence is rejected; it must agree with the
  // row's expectation.
  QCOMPARE(!ForbiddenIn(lang, text).isEmpty(), forbidden);
}

// Every page and every text of the knowledge base, as the build ships them.
void TestShippedKb::noForbiddenWordingInShippedTexts() {
  if (Languages().isEmpty()) QSKIP("no shipped knowledge base in this build");
  QStringList found;
  for (const QString& lang : Languages()) {
    const QString folder = tools::kShippedResources + '/' + lang;
    // Every .htm and .html file in the language folder and its subfolders, each read as UTF-8 and
    // checked with that folder's rules.
    QDirIterator pages(folder, {"*.htm", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
    int pageCount = 0;
    while (pages.hasNext()) {
      const QString path = pages.next();
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
      ++pageCount;
      const QString hit = ForbiddenIn(lang, QString::fromUtf8(file.readAll()));
      if (!hit.isEmpty()) found << QDir(tools::kShippedResources).relativeFilePath(path) + ": " + hit;
    }
    // Each language must ship at least one page, so an empty or misplaced folder fails instead of
    // passing with nothing checked.
    QVERIFY2(pageCount > 0, qPrintable(lang + ": no pages"));
    const auto db = kb::Database::open(folder + "/Pelmodata.rsd");
    QVERIFY(db);
    // Every table listed in sqlite_master is read whole. The name is quoted in the SELECT, so a
    // table name with spaces still works.
    for (kb::ResultSet tables = db->selectSql("SELECT name FROM sqlite_master WHERE type = 'table'");
         !tables.EOF_(); tables.MoveNext()) {
      const QString table = tables.text(1);
      kb::ResultSet rows = db->selectSql(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
      for (; !rows.EOF_(); rows.MoveNext())
        for (int c = 1; c <= rows.columnCount(); ++c) {
          const QString hit = ForbiddenIn(lang, rows.text(c));
          if (!hit.isEmpty())
            found << QStringLiteral("%1/Pelmodata.rsd, %2.%3: %4").arg(lang, table, rows.columnNames()[c - 1], hit);
        }
    }
  }
  // Hits are collected from every page and cell before failing, so one run lists all offending
  // texts rather than only the first.
  QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// Signs that a back, a cramp or a wound after an operation needs medical help
// are asked as urgent signs at the right level: a Yes to one (and No to
// everything else) stands at the end and scores no remedy.
void TestShippedKb::dangerSignsAreUrgentSigns_data() {
  QTest::addColumn<QString>("condition");
  QTest::addColumn<int>("question");
  QTest::addColumn<int>("walk");  // answers that end the questions when all but the sign are No
  QTest::addColumn<QString>("level");
  // question is the 1-based position of the sign among the answers. level is the value expected in
  // the tool's JSON.
  QTest::newRow("backache: numb around the bottom") << "Cramp and Backache" << 1 << 12 << "now";
  QTest::newRow("backache: bladder or bowel control lost") << "Cramp and Backache" << 2 << 12 << "now";
  QTest::newRow("backache: legs getting weak") << "Cramp and Backache" << 3 << 12 << "now";
  QTest::newRow("backache: chest pain or breathlessness") << "Cramp and Backache" << 4 << 12 << "now";
  QTest::newRow("cramp: swollen, warm calf") << "Cramp and Backache" << 9 << 12 << "today";
  QTest::newRow("recovery: bleeding despite pressure") << "Recovery" << 1 << 34 << "now";
  QTest::newRow("recovery: breathless or chest pain") << "Recovery" << 4 << 34 << "now";
  QTest::newRow("recovery: swollen, warm calf") << "Recovery" << 6 << 34 << "today";
  QTest::newRow("recovery: redness or pus at the wound") << "Recovery" << 8 << 34 << "today";
}

void TestShippedKb::dangerSignsAreUrgentSigns() {
  QFETCH(QString, condition);
  QFETCH(int, question);
  QFETCH(int, walk);
  QFETCH(QString, level);
  const QString folder = tools::kShippedResources + "/en";
  if (!QFileInfo::exists(folder + "/Pelmodata.rsd")) QSKIP("no English knowledge base in this build");
  // All answers start as No, and the sign's position is set to Yes. Question 9 with a walk of 12
  // gives "nnnnnnnnynnn".
  QString answers(walk, QLatin1Char('n'));
  answers[question - 1] = QLatin1Char('y');
  const tools::Result r =
      tools::Run(tools::kKbTool, {"simulate", folder, "--condition", condition, "--answers", answers, "--json"});
  QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
  const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
  const QJsonArray signs = o["urgent_signs"].toArray();
  QVERIFY2(!signs.isEmpty(), qPrintable(r.out));
  // Every reported sign must be this question at this level; any other sign in the output fails
  // the row.
  for (const QJsonValue& sign : signs) {
    QCOMPARE(sign.toObject()["question_no"].toInt(), question);
    QCOMPARE(sign.toObject()["level"].toString(), level);
  }
  // An empty scores object shows that the Yes to the sign added to no remedy.
  QVERIFY2(o["scores"].toObject().isEmpty(), qPrintable(r.out));
}

// Chickenpox, hives and croup: a danger sign answered Yes stands as an urgent
// sign of its level and scores nothing, and a remedy's picture answered Yes
// puts that remedy first, in every language alike.
void TestShippedKb::skinAndCroupAnswersGiveTheirAdvice_data() {
  // The three names are in the same order as the languages list in the test: en, de, tr.
  QTest::addColumn<QStringList>("names");  // en, de, tr
  QTest::addColumn<QString>("answers");
  QTest::addColumn<QString>("leader");      // English name; empty: nothing scores
  QTest::addColumn<QStringList>("urgent");  // "level:question"
  const QStringList croup{"Croup", "Pseudokrupp", "Krup"};
  const QStringList pox{"Chickenpox", "Windpocken", QString::fromUtf8("Su Çiçeği")};
  const QStringList hives{"Hives, Nettle Rash", "Nesselsucht", QString::fromUtf8("Kurdeşen")};
  struct Row {
    const char* name;
    QStringList names;
    const char* answers;
    const char* leader;
    QStringList urgent;
  };
  const Row rows[] = {
      {"croup: stridor at rest", croup, "ynnnnnnnnnnnnnnnnnnnnnnnnn", "", {"now:1"}},
      {"croup: drooling", croup, "nnnnynnnnnnnnnnnnnnnnnnnnn", "", {"now:5"}},
      {"croup: baby under 6 months", croup, "nnnnnnnnynnnnnnnnnnnnnnnnn", "", {"now:9"}},
      {"croup: stridor when crying, saw-like cough", croup, "nnnnnnnnnynnnyynnnnnnnnnnn", "Spongia", {"today:10"}},
      {"croup: sudden, after a cold dry wind", croup, "nnnnnnnnnnnnyyynnnnnnnnnnnnn", "Aconite", {}},
      {"croup: loose, chilly, touchy", croup, "nnnnnnnnnnnnnnnnnnnnyynyyynn", "Hepar Sulph", {}},
      {"croup: stringy mucus", croup, "nnnnnnnnnnnnnnnnnnnnynynnnyy", "Kali Bich", {}},
      {"chickenpox: spots turn dark", pox, "nnnynnnnnnnnnnnnnnnnnnnn", "", {"now:4"}},
      {"chickenpox: newborn", pox, "nnnnnynnnnnnnnnnnnnnnnnn", "", {"now:6"}},
      {"chickenpox: infected skin, stinging spots", pox, "nnnnnnynnnnnnnnnnynnnnnn", "Apis", {"today:7"}},
      {"chickenpox: restless itch", pox, "nnnnnnnnnnnnnyyyynnnnnnnnnnnnn", "Rhus Tox", {}},
      {"chickenpox: slow, large spots", pox, "nnnnnnnnnnnnnnnnnnnyyynn", "Ant Tart", {}},
      {"chickenpox: mouth spots, saliva", pox, "nnnnnnnnnnnnnnnnnnnnnnyyyy", "Mercurius", {}},
      {"hives: swelling lips, puffy weals", hives, "ynnnnnnnnnyyyynnnnnnnnnnnnnn", "Apis", {"now:1"}},
      {"hives: faint", hives, "nnynnnnnnnnnnnnnnnnnnnnnnnnn", "", {"now:3"}},
      {"hives: more than six weeks", hives, "nnnnnnnnnynnnnnnnnnnnnnyyynn", "Natrum Mur", {"today:10"}},
      {"hives: nettle-like after shellfish", hives, "nnnnnnnnnnnnnnyyyynnnnnnnnnnnn", "Urtica", {}},
      {"hives: after a cold, damp turn", hives, "nnnnnnnnnnnnnnnnnnnyynnynnnnn", "Dulcamara", {}},
  };
  for (const Row& r : rows)
    QTest::newRow(r.name) << r.names << QString::fromLatin1(r.answers) << QString::fromLatin1(r.leader) << r.urgent;
}

void TestShippedKb::skinAndCroupAnswersGiveTheirAdvice() {
  QFETCH(QStringList, names);
  QFETCH(QString, answers);
  QFETCH(QString, leader);
  QFETCH(QStringList, urgent);
  // The fixed order en, de, tr matches the names column. The English run sets the leader's number,
  // and the later runs are checked against it.
  const QStringList languages{"en", "de", "tr"};
  for (const QString& lang : languages)
    if (!Languages().contains(lang)) QSKIP("the shipped knowledge base lacks a language");
  int leaderNo = -1;
  for (int l = 0; l < languages.size(); ++l) {
    const tools::Result r = tools::Run(
        tools::kKbTool, {"simulate", tools::kShippedResources + '/' + languages[l], "--condition", names[l],
                         "--answers", answers, "--json"});
    QVERIFY2(r.status == 0, qPrintable(languages[l] + ": " + r.out + r.err));
    const QJsonObject out = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QStringList signs;
    // Signs are compared as a list in reported order, so both their order and their count must
    // match the row.
    for (const QJsonValue& v : out["urgent_signs"].toArray())
      signs << QStringLiteral("%1:%2").arg(v["level"].toString()).arg(v["question_no"].toInt());
    QCOMPARE(signs, urgent);
    const QJsonArray best = out["best"].toArray();
    QVERIFY(!best.isEmpty());
    // When no leader is expected, only a zero top score is required, and nothing is compared
    // between languages.
    if (leader.isEmpty()) {
      QCOMPARE(best[0]["score"].toInt(), 0);
      continue;
    }
    // The leader must score strictly more than the next remedy; a tie with the second place fails.
    QVERIFY2(best[0]["score"].toInt() > best[1]["score"].toInt(), qPrintable(languages[l]));
    if (l == 0) {
      // The leader is matched by name only in English. German and Turkish are matched by remedy
      // number, since the names differ by language.
      QCOMPARE(best[0]["name"].toString(), leader);
      leaderNo = best[0]["num"].toInt();
    } else {
      QCOMPARE(best[0]["num"].toInt(), leaderNo);
    }
  }
}

// Resets the globals and clears the front end after each test function, so the next one starts
// with no state and no front end set.
void TestShippedKb::cleanup() {
  InitGlobals();
  SetFrontend(nullptr);
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestShippedKb)
#include "tst_shippedkb.moc"
