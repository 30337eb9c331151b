// Remedy ranking: the five leading remedies, best first, ties by name.

#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Module1 {
QString CollationLanguage() {
  const QString name = QFileInfo(QDir::fromNativeSeparators(kAppResFolder)).fileName();
  if (name == QLatin1String("de") || name == QLatin1String("tr")) return name;
  return QStringLiteral("en");
}

QCollator NameCollator() {
  QCollator collator{QLocale(CollationLanguage())};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

namespace {

// Where each remedy's name falls in the order of all names (statement 11): a
// remedy's place is the number of distinct names before its own, so equal
// names share a place. Worked out once per knowledge base and collation
// language from the names' collation keys; the knowledge base never changes.
struct NamePlaces {
  std::weak_ptr<kb::Database> db;
  QString language;
  qint64 lastRemedy = -1;  // places are kept for remedies 1..lastRemedy
  std::vector<int> place;  // indexed by remedy number
  int emptyPlace = 0;      // a remedy without a row reads as the empty name
};

bool SameDatabase(const std::weak_ptr<kb::Database>& cached) {
  return !cached.expired() && !cached.owner_before(MyDB) && !MyDB.owner_before(cached);
}

const NamePlaces& Places(qint64 lastRemedy) {
  static NamePlaces places;
  const QString language = CollationLanguage();
  if (MyDB && SameDatabase(places.db) && places.language == language && places.lastRemedy >= lastRemedy) return places;

  // A remedy's name is that of its last row, as SortArray reads them.
  std::vector<QString> names(static_cast<size_t>(std::max<qint64>(lastRemedy, 0)) + 1);
  kb::ResultSet rs = MyDB ? MyDB->select(kb::S11_RemedyNames()) : kb::ResultSet();
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    const qint64 num = rs.integer(1);
    if (num >= 1 && num <= lastRemedy) names[static_cast<size_t>(num)] = rs.text(2);
  }
  // Slot 0 stands for every remedy without a name: the empty name.
  const QCollator collator = NameCollator();
  std::vector<QCollatorSortKey> keys;
  keys.reserve(names.size());
  for (const QString& name : names) keys.push_back(collator.sortKey(name));
  std::vector<qint64> order(names.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<qint64>(i);
  // The collator puts an empty name before every other, even one that it
  // would otherwise find equal.
  auto compare = [&](qint64 a, qint64 b) {
    const bool ea = names[static_cast<size_t>(a)].isEmpty(), eb = names[static_cast<size_t>(b)].isEmpty();
    if (ea != eb) return ea ? -1 : 1;
    return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]);
  };
  std::sort(order.begin(), order.end(), [&](qint64 a, qint64 b) { return compare(a, b) < 0; });

  places.place.assign(names.size(), 0);
  int current = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && compare(order[i - 1], order[i]) != 0) ++current;
    places.place[static_cast<size_t>(order[i])] = current;
  }
  places.emptyPlace = places.place[0];
  places.db = MyDB;
  places.language = language;
  places.lastRemedy = MyDB ? lastRemedy : -1;  // without a knowledge base nothing is kept
  return places;
}

}  // namespace

void GetBestRemedy() {
  for (int i = 0; i < kLeading; ++i) {
    BestRem[i] = 0;
    BestRemScore[i] = 0;
  }
  const qint64 last = RemedyScores.lastIndex();

  // The five highest positive scores, counted with repetition. An equal score
  // is placed above the value already held and pushes the lower ones down.
  qint64 H[kLeading] = {0, 0, 0, 0, 0};
  for (qint64 j = 1; j <= last; ++j) {
    const qint64 s = RemedyScores[j];
    if (s < 1 || s < H[kLeading - 1]) continue;
    for (int k = 0; k < kLeading; ++k) {
      if (s >= H[k]) {
        for (int m = kLeading - 1; m > k; --m) H[m] = H[m - 1];
        H[k] = s;
        break;
      }
    }
  }

  // Each remedy goes into the tier of the first high score it equals; a tier
  // whose value repeats an earlier one stays empty. Remedies enter a tier in
  // ascending number.
  std::vector<qint64> tiers[kLeading];
  for (qint64 j = 1; j <= last; ++j) {
    const qint64 s = RemedyScores[j];
    if (s == 0 || s < H[kLeading - 1]) continue;
    for (int k = 0; k < kLeading; ++k) {
      if (H[k] == s) {
        tiers[k].push_back(j);
        break;
      }
    }
  }

  // The leading places go to the tiers in order, within a tier by name and,
  // for equal names, by ascending number: the order of a stable sort by name.
  // Only the places still open are sorted out of each tier.
  const NamePlaces& places = Places(last);
  auto placeOf = [&](qint64 num) {
    return num >= 1 && num < static_cast<qint64>(places.place.size()) ? places.place[static_cast<size_t>(num)]
                                                                      : places.emptyPlace;
  };
  int f = 0;
  for (int k = 0; k < kLeading && f < kLeading; ++k) {
    std::vector<std::pair<int, qint64>> tier;
    tier.reserve(tiers[k].size());
    for (const qint64 num : tiers[k]) tier.emplace_back(placeOf(num), num);
    const size_t take = std::min(tier.size(), static_cast<size_t>(kLeading - f));
    std::partial_sort(tier.begin(), tier.begin() + static_cast<std::ptrdiff_t>(take), tier.end());
    for (size_t i = 0; i < take; ++i) BestRem[f++] = tier[i].second;
  }
  for (int k = 0; k < kLeading; ++k) BestRemScore[k] = RemedyScores.isEmpty() ? 0 : RemedyScores[BestRem[k]];
  // "Greater than the second plus 1", written so that no score can overflow.
  Strongly = BestRemScore[1] >= 1 && BestRemScore[0] > BestRemScore[1] && BestRemScore[0] - BestRemScore[1] > 1;
}

CheckedArray<tRemRef> SortArray(CheckedArray<tRemRef> tier) {
  kb::ResultSet rs = MyDB ? MyDB->select(kb::S11_RemedyNames()) : kb::ResultSet();
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    const qint64 num = rs.integer(1);
    for (qint64 i = 0; i <= tier.lastIndex(); ++i)
      if (tier[i]->num == num) tier[i]->name = rs.text(2);
  }
  return bubblesort(std::move(tier));
}

CheckedArray<tRemRef> bubblesort(CheckedArray<tRemRef> list) {
  // Names compare in the chosen language, ignoring letter case; equal names
  // are never swapped, so they keep ascending remedy number.
  const QCollator collator = NameCollator();
  qint64 n = list.lastIndex();
  bool swapped = true;
  while (swapped) {
    swapped = false;
    --n;
    for (qint64 j = 0; j <= n; ++j) {
      if (collator.compare(list[j]->name, list[j + 1]->name) > 0) {
        std::swap(list[j], list[j + 1]);
        swapped = true;
      }
    }
  }
  return list;
}

CheckedArray<tRemRef> GetRemedies(const CheckedArray<tRemRef>& t1, const CheckedArray<tRemRef>& t2,
                                  const CheckedArray<tRemRef>& t3, const CheckedArray<tRemRef>& t4,
                                  const CheckedArray<tRemRef>& t5) {
  CheckedArray<tRemRef> result(kLeading);
  qint64 f = 0;
  for (const CheckedArray<tRemRef>* tier : {&t1, &t2, &t3, &t4, &t5}) {
    for (const tRemRef& rem : *tier) {
      if (rem && rem->num > 0) {
        result[f] = rem;
        if (++f == kLeading) return result;
      }
    }
  }
  for (; f < kLeading; ++f) result[f] = std::make_shared<tRem>();
  return result;
}

}  // namespace Module1
