#include "Pictures.h"
std::vector<Picture> remedyPictures(const std::vector<RemedySource> &) { return {}; }
