// For code that counts or cuts a UTF-8 text by characters without decoding it.
#pragma once

namespace engine {

constexpr bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}
constexpr bool StartsCharacter(char byte) { return !ContinuesCharacter(byte); }

}  // namespace engine
