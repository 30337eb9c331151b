// Remedy ranking: the five leading remedies, best first, ties by name.

#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace Module1 {
namespace {

void PutInTier(CheckedArray<tRemRef>& tier, qint64& fill, qint64 remedy) {
  ++fill;
  tier.resize(fill + 1);
  auto rem = std::make_shared<tRem>();
  rem->num = remedy;
  tier[fill] = rem;
}

}  // namespace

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

void GetBestRemedy() {
  CheckedArray<tRemRef> T[kLeading];
  for (int i = 0; i < kLeading; ++i) {
    BestRem[i] = 0;
    BestRemScore[i] = 0;
  }

  // The five highest positive scores, counted with repetition. An equal score
  // is placed above the value already held and pushes the lower ones down.
  qint64 H[kLeading] = {0, 0, 0, 0, 0};
  for (qint64 j = 1; j <= RemedyScores.lastIndex(); ++j) {
    const qint64 s = RemedyScores[j];
    if (s < 1) continue;
    for (int k = 0; k < kLeading; ++k) {
      if (s >= H[k]) {
        for (int m = kLeading - 1; m > k; --m) H[m] = H[m - 1];
        H[k] = s;
        break;
      }
    }
  }

  // Each remedy goes into the tier of the first high score it equals; a tier
  // whose value repeats an earlier one stays empty.
  qint64 fill[kLeading];
  for (int k = 0; k < kLeading; ++k) {
    T[k].resize(1);
    T[k][0] = std::make_shared<tRem>();
    fill[k] = -1;
  }
  for (qint64 j = 1; j <= RemedyScores.lastIndex(); ++j) {
    const qint64 s = RemedyScores[j];
    if (s == 0) continue;
    for (int k = 0; k < kLeading; ++k) {
      if (H[k] == s) {
        PutInTier(T[k], fill[k], j);
        break;
      }
    }
  }

  for (int k = 0; k < kLeading; ++k) T[k] = SortArray(T[k]);
  const CheckedArray<tRemRef> result = GetRemedies(T[0], T[1], T[2], T[3], T[4]);
  for (int k = 0; k < kLeading; ++k) {
    BestRem[k] = result[k]->num;
    BestRemScore[k] = RemedyScores.isEmpty() ? 0 : RemedyScores[BestRem[k]];
  }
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
