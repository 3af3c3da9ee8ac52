#include "number_text.h"

std::string NumberText(float) { return {}; }
