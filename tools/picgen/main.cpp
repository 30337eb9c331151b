// pelmo-picgen: draws every picture the knowledge base ships (condition and
// remedy pictures, the scenic pictures, the main window's tiles and the family
// illustration) into one folder of JPEG files. The output depends only on this
// program and the remedy list: every run writes the same bytes.
//
//   pelmo-picgen --remedies content/remedies.json --out build/art [--only TEXT]

#include "Pictures.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>
#include <set>

static bool readRemedies(const QString &path, std::vector<RemedySource> &out, QString &error)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(path);
    return false;
  }
  QJsonParseError pe;
  const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
  if (pe.error != QJsonParseError::NoError || !doc.isArray()) {
    error = QStringLiteral("%1: not a JSON array (%2)").arg(path, pe.errorString());
    return false;
  }
  for (const QJsonValue &v : doc.array()) {
    const QJsonObject o = v.toObject();
    RemedySource r{o.value(QLatin1String("key")).toString(), o.value(QLatin1String("image")).toString(),
                   o.value(QLatin1String("source")).toString()};
    if (r.key.isEmpty() || r.image.isEmpty()) {
      error = QStringLiteral("%1: a remedy without key or image").arg(path);
      return false;
    }
    out.push_back(r);
  }
  return true;
}

// Writes the JPEG only when its bytes differ from what is there, so that an
// unchanged picture keeps its time stamp and later copies stay up to date.
static bool writeJpeg(const QImage &img, const QString &path, QString &error)
{
  QByteArray bytes;
  {
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(90);
    w.setOptimizedWrite(true);
    if (!w.write(img.convertToFormat(QImage::Format_RGB32))) {
      error = QStringLiteral("%1: %2").arg(path, w.errorString());
      return false;
    }
  }
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
    return true;
  existing.close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("pelmo-picgen"));

  QCommandLineParser cli;
  cli.setApplicationDescription(QStringLiteral("Draws the pictures of the knowledge base."));
  cli.addHelpOption();
  QCommandLineOption remediesOpt(QStringLiteral("remedies"), QStringLiteral("The remedy list (remedies.json)."),
                                 QStringLiteral("file"));
  QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("The folder to write the pictures into."),
                            QStringLiteral("folder"));
  QCommandLineOption onlyOpt(QStringLiteral("only"), QStringLiteral("Draw only pictures whose path contains this text."),
                             QStringLiteral("text"));
  cli.addOption(remediesOpt);
  cli.addOption(outOpt);
  cli.addOption(onlyOpt);
  cli.process(app);

  if (!cli.isSet(remediesOpt) || !cli.isSet(outOpt)) {
    std::fprintf(stderr, "pelmo-picgen: --remedies and --out are required\n");
    return 2;
  }

  QString error;
  std::vector<RemedySource> remedies;
  if (!readRemedies(cli.value(remediesOpt), remedies, error)) {
    std::fprintf(stderr, "pelmo-picgen: %s\n", qPrintable(error));
    return 1;
  }

  std::vector<Picture> all;
  for (auto family : {scenePictures(), conditionPictures(), remedyPictures(remedies), peoplePictures()})
    all.insert(all.end(), family.begin(), family.end());

  const QDir out(cli.value(outOpt));
  const QString only = cli.value(onlyOpt);
  int written = 0;
  std::set<QString> produced;
  for (const Picture &pic : all) {
    if (!only.isEmpty() && !pic.path.contains(only, Qt::CaseInsensitive))
      continue;
    const QImage img = pic.draw();
    if (!writeJpeg(img, out.filePath(pic.path), error)) {
      std::fprintf(stderr, "pelmo-picgen: %s\n", qPrintable(error));
      return 1;
    }
    produced.insert(QFileInfo(out.filePath(pic.path)).absoluteFilePath());
    ++written;
  }
  // A full run leaves no picture behind that it did not draw (a remedy that
  // left the list, for instance), so copies of the folder stay exact.
  if (only.isEmpty()) {
    QDirIterator it(out.absolutePath(), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = QFileInfo(it.next()).absoluteFilePath();
      if (!produced.count(f))
        QFile::remove(f);
    }
  }
  std::printf("pelmo-picgen: %d pictures in %s\n", written, qPrintable(QDir::toNativeSeparators(out.absolutePath())));
  return 0;
}
