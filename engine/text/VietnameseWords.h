#pragma once

#include <string_view>

/// Whether a Vietnamese line should not part `before` from `after`, its next syllable: the two make one word
/// (chìa khóa, đồng hồ), or the first counts the second (một quả, hai chiếc).
bool IsVietnameseWord(std::u32string_view before, std::u32string_view after);
