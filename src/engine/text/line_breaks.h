// Where a line may end, by the rules of the text's language: at spaces, between Han characters but
// not before closing punctuation, and between the words of Thai, which has no spaces.
#pragma once

#include <span>
#include <vector>

#include "engine/text/rich_text.h"

namespace engine {

// For each piece, whether a line may start with it.
void FindLineStarts(std::span<const TextPiece> pieces, std::vector<bool>& mayStart);

}  // namespace engine
