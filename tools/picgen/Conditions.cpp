#include "Pictures.h"
std::vector<Picture> conditionPictures() { return {}; }
