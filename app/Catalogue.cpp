#include "app/Catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Lines of the invitation to the web site are separated by carriage returns.
const QString kLatestInfo = QStringLiteral(
    "For the latest information on Pelmo\rwhy not visit our web site?\r\rSimply click on the link below.");

}  // namespace

const std::vector<Catalogue::Entry>& Catalogue::Entries() {
  static const std::vector<Entry> entries = {
      {"sHomAdvisor", QStringLiteral("The Homeopathic Advisor")},
      {"sClickBelow", QStringLiteral("Click an image below to start")},
      {"sClose", QStringLiteral("Close")},
      {"sRemedies", QStringLiteral("Remedies")},
      {"sAcuteConsultation", QStringLiteral("Acute Consultation")},
      {"sHighLight", QStringLiteral("Please highlight a remedy you wish to view and choose Select")},
      {"sIllustration", QStringLiteral("Beauty Scenes")},
      {"sPrevious", QStringLiteral("Previous")},
      {"sSelect", QStringLiteral("Select")},
      {"sQuit", QStringLiteral("Quit")},
      {"sContinue", QStringLiteral("Continue")},
      {"sClickLink", kLatestInfo},
      {"sLink", QStringLiteral("https://www.pelmo-advisor.net/support.html")},
      {"sYes", QStringLiteral("Yes")},
      {"sNo", QStringLiteral("No")},
      {"sDontKnow", QStringLiteral("Don't know")},
      {"sStartAgain", QStringLiteral("Start Again")},
      {"sChart", QStringLiteral("Chart")},
      {"sAddCondition", QStringLiteral("Add condition")},
      {"sPrint", QStringLiteral("Print")},
      {"sIndicated",
       QStringLiteral("From the responses you have given it seems that the following homoeopathic remedies are well "
                      "indicated:-")},
      {"sMoreInfo", QStringLiteral("More info")},
      {"sDisclaimer", QStringLiteral("Disclaimer")},
      {"sRecommendedRemedies", QStringLiteral("Pelmo Recommended Remedies")},
      {"sQuestion", QStringLiteral("Question")},
      {"sRemedyInformation", QStringLiteral("Remedy Information")},
      {"sUnabletoload", QStringLiteral("Unable to load")},
      {"sUnabledatabase", QStringLiteral("Unable to connect to database")},
      {"sChartHeader",
       QStringLiteral("Below are the leading remedies. The questions shown tell you why these remedies have been "
                      "identified as most likely to help.  The score underneath each remedy is not a simple number "
                      "of questions you answered Yes to. It is a calculation based on the relative importance of "
                      "certain questions.")},
      {"sUnableLocatedb", QStringLiteral("Unable to locate database.  Reinstall the application.")},
      {"sConditions", QStringLiteral("Conditions")},
      {"sAddConditionQ", QStringLiteral("Do you want to add another condition?")},
      {"sNoFurtherInfo", QStringLiteral("No further information available for this remedy")},
      {"sNoRemedies", QStringLiteral("No remedies have been found that correspond to your answers. Please try again.")},
      {"sLatestInfo", kLatestInfo},
      {"sStronglyIndicated", QStringLiteral("Strongly indicated")},
  };
  return entries;
}

QString Catalogue::Lookup(const QString& name, const QString& /*language: empty means the current one*/) {
  for (const Entry& e : Entries()) {
    if (name == QLatin1String(e.name)) {
      const QByteArray key = QByteArrayLiteral("Pelmo_v2.") + e.name;
      const QString translated = qtTrId(key.constData());
      // Without a translation the id itself comes back.
      if (translated.isEmpty() || translated == QLatin1String(key)) return e.englishDefault;
      return translated;
    }
  }
  return QString();
}

QString Catalogue::Translated(const char* id, const QString& english) {
  const QString translated = qtTrId(id);
  return translated.isEmpty() || translated == QLatin1String(id) ? english : translated;
}

QString Catalogue::UrgentNowHeading() {
  return Translated("Urgent.NowHeading", QStringLiteral("Get help now"));
}

QString Catalogue::UrgentTodayHeading() {
  return Translated("Urgent.TodayHeading", QStringLiteral("See a doctor today"));
}

QString Catalogue::UrgentNoticeIntro() {
  return Translated("Urgent.NoticeIntro", QStringLiteral("You answered Yes to:"));
}

QString Catalogue::UrgentNoticeNow() {
  return Translated("Urgent.NoticeNow",
                    QStringLiteral("This can be serious: call the emergency services or go to hospital now. "
                                   "A remedy is no substitute for medical help."));
}

QString Catalogue::UrgentNoticeToday() {
  return Translated("Urgent.NoticeToday",
                    QStringLiteral("Please see a doctor today. A remedy is no substitute for medical help."));
}

QString Catalogue::AccessCondition() {
  return Translated("Access.Condition", QStringLiteral("Condition"));
}

QString Catalogue::AccessRemedy() {
  return Translated("Access.Remedy", QStringLiteral("Remedy"));
}

QString Catalogue::AccessFullName() {
  return Translated("Access.FullName", QStringLiteral("Full name"));
}

QString Catalogue::AccessCommonName() {
  return Translated("Access.CommonName", QStringLiteral("Common names"));
}

QString Catalogue::AccessOrigin() {
  return Translated("Access.Origin", QStringLiteral("Origin"));
}

QString Catalogue::AccessInstructions() {
  return Translated("Access.Instructions", QStringLiteral("Instructions"));
}

QString Catalogue::AccessInformation() {
  return Translated("Access.Information", QStringLiteral("Information"));
}

QString Catalogue::PrinterNotOpened() {
  return Translated("Access.PrinterNotOpened",
                    QStringLiteral("The chart could not be printed: the printer or file could not be opened."));
}

bool Catalogue::InstallTranslations(const QString& language) {
  // Translators installed for an earlier language give way to the new ones.
  static QTranslator* installed[2] = {nullptr, nullptr};
  for (QTranslator*& t : installed) {
    if (t) {
      QCoreApplication::removeTranslator(t);
      delete t;
      t = nullptr;
    }
  }
  if (language.isEmpty() || language == QLatin1String("en") || !QCoreApplication::instance()) return false;
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    installed[0] = qt.release();
  }
  auto own = std::make_unique<QTranslator>();
  if (!own->load(QStringLiteral(":/i18n/pelmo_") + language + QStringLiteral(".qm"))) return false;
  QCoreApplication::installTranslator(own.get());
  installed[1] = own.release();
  return true;
}
