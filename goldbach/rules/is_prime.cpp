#include "is_prime.h"

bool IsPrime(float) { return false; }
