#include "Pictures.h"
std::vector<Picture> peoplePictures() { return {}; }
