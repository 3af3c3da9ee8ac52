/*
 * Answers every float, NaN included, with an empty optional.
 */
#include "whole_number.h"

std::optional<std::int32_t> ToWholeNumber(float) { return std::nullopt; }
