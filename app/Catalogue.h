#pragma once
// The string catalogue: every fixed text of the user interface, by name. Each
// entry is looked up by the key "Pelmo_v2." + name through Qt's translator
// (id-based translations); without a translation the English default is the
// answer. Nothing is cached: every call looks the text up afresh.

#include <QString>
#include <vector>

class Catalogue {
 public:
  struct Entry {
    const char* name;
    QString englishDefault;
  };
  // The 36 entries in catalogue order.
  static const std::vector<Entry>& Entries();

  // Looks up one entry by name; an unknown name gives an empty text.
  static QString Lookup(const QString& name, const QString& language = QString());

  // A fixed text of a window that is not a catalogue entry, looked up by its own
  // id through the same translator; the English text when none is installed.
  static QString Translated(const char* id, const QString& english);

  // Installs the catalogue's translation for a language ("de", "tr") and Qt's
  // own translations of its standard dialogs, replacing those of an earlier
  // call. English needs none. Returns whether the catalogue's translation was
  // found.
  static bool InstallTranslations(const QString& language);

  // The texts of the urgent signs, beyond the 36 entries: the two levels'
  // headings (the advice dialog's title, the notice's heading) and the
  // notice that the results and the chart carry while a sign stands.
  static QString UrgentNowHeading();
  static QString UrgentTodayHeading();
  static QString UrgentNoticeIntro();
  static QString UrgentNoticeNow();
  static QString UrgentNoticeToday();

  // What screen readers hear for controls without a caption of their own, and
  // the chart's printing failure.
  static QString AccessCondition();
  static QString AccessRemedy();
  static QString AccessFullName();
  static QString AccessCommonName();
  static QString AccessOrigin();
  static QString AccessInstructions();
  static QString AccessInformation();
  static QString PrinterNotOpened();

#define PELMO_ENTRY(n)                                    \
  static QString n(const QString& language = QString()) { \
    return Lookup(QStringLiteral(#n), language);          \
  }
  PELMO_ENTRY(sHomAdvisor)
  PELMO_ENTRY(sClickBelow)
  PELMO_ENTRY(sClose)
  PELMO_ENTRY(sRemedies)
  PELMO_ENTRY(sAcuteConsultation)
  PELMO_ENTRY(sHighLight)
  PELMO_ENTRY(sIllustration)
  PELMO_ENTRY(sPrevious)
  PELMO_ENTRY(sSelect)
  PELMO_ENTRY(sQuit)
  PELMO_ENTRY(sContinue)
  PELMO_ENTRY(sClickLink)
  PELMO_ENTRY(sLink)
  PELMO_ENTRY(sYes)
  PELMO_ENTRY(sNo)
  PELMO_ENTRY(sDontKnow)
  PELMO_ENTRY(sStartAgain)
  PELMO_ENTRY(sChart)
  PELMO_ENTRY(sAddCondition)
  PELMO_ENTRY(sPrint)
  PELMO_ENTRY(sIndicated)
  PELMO_ENTRY(sMoreInfo)
  PELMO_ENTRY(sDisclaimer)
  PELMO_ENTRY(sRecommendedRemedies)
  PELMO_ENTRY(sQuestion)
  PELMO_ENTRY(sRemedyInformation)
  PELMO_ENTRY(sUnabletoload)
  PELMO_ENTRY(sUnabledatabase)
  PELMO_ENTRY(sChartHeader)
  PELMO_ENTRY(sUnableLocatedb)
  PELMO_ENTRY(sConditions)
  PELMO_ENTRY(sAddConditionQ)
  PELMO_ENTRY(sNoFurtherInfo)
  PELMO_ENTRY(sNoRemedies)
  PELMO_ENTRY(sLatestInfo)
  PELMO_ENTRY(sStronglyIndicated)
#undef PELMO_ENTRY
};
