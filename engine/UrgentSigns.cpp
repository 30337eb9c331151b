// Urgent signs: a Yes to a question that calls for medical help records the
// sign and shows its advice at once instead of adding to any score.

#include "app/Catalogue.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <memory>

namespace Module1 {

bool RecordUrgentSign() {
  if (!MyDB) return false;
  // Without the UrgentSigns table the statement fails, which reads as no sign.
  const kb::ResultSet rs = MyDB->select(kb::UrgentSign(selCondition, CurrentQuestion));
  if (!rs.ok() || !rs.hasRecord()) return false;
  auto sign = std::make_shared<tUrgentSign>();
  sign->sCondition = selCondition;
  sign->QuestionNo = CurrentQuestion;
  sign->sQuestion = CurrentQuestionText;
  sign->Level = rs.text(QStringLiteral("Level"));
  sign->Advice = rs.text(QStringLiteral("Advice"));
  UrgentSigns.append(sign);
  const bool now = sign->isNow();
  CurrentFrontend().ShowUrgentAdvice(now ? UrgentLevel::Now : UrgentLevel::Today,
                                     now ? Catalogue::UrgentNowHeading() : Catalogue::UrgentTodayHeading(),
                                     sign->Advice);
  return true;
}

bool TakeBackUrgentSign() {
  for (qint64 i = UrgentSigns.lastIndex(); i >= 0; --i) {
    const tUrgentSign& s = *UrgentSigns[i];
    if (s.sCondition == selCondition && s.QuestionNo == CurrentQuestion) {
      UrgentSigns.removeAt(i);
      return true;
    }
  }
  return false;
}

void ClearUrgentSigns() {
  UrgentSigns.clear();
}

bool UrgentNow() {
  for (const tUrgentSignRef& s : UrgentSigns)
    if (s->isNow()) return true;
  return false;
}

CheckedArray<tUrgentSignRef> DistinctUrgentSigns() {
  CheckedArray<tUrgentSignRef> distinct;
  for (const tUrgentSignRef& s : UrgentSigns) {
    bool seen = false;
    for (const tUrgentSignRef& d : distinct)
      seen = seen || (d->sCondition == s->sCondition && d->QuestionNo == s->QuestionNo);
    if (!seen) distinct.append(s);
  }
  return distinct;
}

QString UrgentSignShortText(const QString& question) {
  // A sign is named by its question; a long one is cut at a word before the
  // limit, so the notice stays a short list.
  constexpr int kLimit = 90;
  const QString text = question.simplified();
  if (text.size() <= kLimit) return text;
  int cut = text.lastIndexOf(QLatin1Char(' '), kLimit - 2);
  if (cut < kLimit / 2) cut = kLimit - 2;
  QString shortText = text.left(cut);
  while (!shortText.isEmpty() &&
         (shortText.back() == QLatin1Char(',') || shortText.back() == QLatin1Char(';') || shortText.back().isSpace()))
    shortText.chop(1);
  return shortText + QChar(0x2026);
}

QString UrgentNoticeHeading() {
  if (UrgentSigns.isEmpty()) return QString();
  return UrgentNow() ? Catalogue::UrgentNowHeading() : Catalogue::UrgentTodayHeading();
}

QString UrgentNoticeText() {
  if (UrgentSigns.isEmpty()) return QString();
  QString text = Catalogue::UrgentNoticeIntro();
  for (const tUrgentSignRef& s : DistinctUrgentSigns())
    text += QLatin1Char('\n') + QStringLiteral("\u2022 ") + UrgentSignShortText(s->sQuestion);
  text += QLatin1Char('\n') + (UrgentNow() ? Catalogue::UrgentNoticeNow() : Catalogue::UrgentNoticeToday());
  return text;
}

}  // namespace Module1
