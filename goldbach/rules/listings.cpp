#include "listings.h"

bool ExceedsInputLimit(float) { return false; }
bool AcceptsSumInput(float) { return false; }
void ListSums(float, float &, float &, const LineSink &) {}
void ListProducts(float, float &, float &, const LineSink &) {}
