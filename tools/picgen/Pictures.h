// The picture families the generator writes, each a list of named pictures
// with their drawing routine.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

struct Picture {
  QString path;                  // relative to the output folder, ".jpg" included
  std::function<QImage()> draw;  // gives the finished picture
};

struct RemedySource {
  QString key;     // e.g. "rhus-tox"
  QString image;   // base name of the picture file, e.g. "RhusTox"
  QString source;  // "plant", "mineral" or "animal"
};

std::vector<Picture> scenePictures();
std::vector<Picture> conditionPictures();
std::vector<Picture> remedyPictures(const std::vector<RemedySource> &remedies);
std::vector<Picture> peoplePictures();
