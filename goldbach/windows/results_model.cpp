#include "results_model.h"
