/*
 * Answers the game's questions from the environment, SDL and the player's folder. The language
 * comes from the locale variables. Both ids go through KeptId, which reads an id from its file or
 * makes and stores a new one. The advertising id is answered through ServiceCalls in a later
 * frame, and links are handed to a separate program.
 */
#include "platform/device/desktop_device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/core/log.h"
#include "platform/device/launch.h"

namespace platform {
namespace {

// A version 4 UUID: "x" is any hexadecimal digit, "y" one of 8 to b.
constexpr std::string_view kIdPattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

std::string RandomId() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariantDigits = "89ab";
  std::random_device random;
  std::string id(kIdPattern);
  for (char& place : id) {
    // A digit put in here is never "y", so the next line sees only the pattern's own. 16 and 4
    // divide the generator's range evenly, so every digit is equally likely.
    if (place == 'x') place = kDigits[random() % kDigits.size()];
    if (place == 'y') place = kVariantDigits[random() % kVariantDigits.size()];
  }
  return id;
}

DeviceLanguage ChineseOf(std::string_view locale) {
  const auto names = [&](std::string_view part) { return locale.find(part) != locale.npos; };
  // The simplified marks go first, so "zh-Hans-HK" is simplified in spite of its region. "zh_TW"
  // is traditional, and a bare "zh" matches neither.
  if (names("Hans") || names("CN") || names("SG")) return DeviceLanguage::ChineseSimplified;
  if (names("Hant") || names("TW") || names("HK") || names("MO")) {
    return DeviceLanguage::ChineseTraditional;
  }
  return DeviceLanguage::Chinese;
}

}  // namespace

DeviceLanguage LanguageOfLocale(std::string_view locale) {
  using enum DeviceLanguage;
  static constexpr std::pair<std::string_view, DeviceLanguage> kCodes[] = {
      {"en", English}, {"fr", French},   {"de", German}, {"id", Indonesian},
      {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"pt", Portuguese},
      {"ru", Russian}, {"es", Spanish},  {"th", Thai},   {"vi", Vietnamese}};
  // "pt_BR.UTF-8" becomes "pt". A name without any of these marks is kept whole, so "C" ends as
  // Other.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  // Drops the encoding, so that only script and region are searched.
  if (code == "zh") return ChineseOf(locale.substr(0, locale.find('.')));
  for (const auto& [known, language] : kCodes) {
    if (code == known) return language;
  }
  return Other;
}

DeviceLanguage DesktopDevice::Language() const {
  // In the order in which the desktop's own programs choose their language.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value decides, even if its language
    // is unknown here.
    if (!value || !*value) continue;
    const std::string_view locales = value;
    // LANGUAGE may hold a list: "de:en" gives "de", and the rest is not tried.
    return LanguageOfLocale(locales.substr(0, locales.find(':')));
  }
  return DeviceLanguage::English;
}

int DesktopDevice::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

std::string DesktopDevice::DeviceId() { return KeptId("device.id"); }

void DesktopDevice::RequestAdvertisingId(AdvertisingIdCallback answer) {
  // The answer uses this object, so the device must outlive the waiting call. A forced failure
  // neither reads nor creates the id file.
  calls_.Start(kAdvertisingIdCall, [this, answer](const ServiceCalls::Fault& fault) {
    answer(fault ? AdvertisingId{"", false, fault->message}
                 : AdvertisingId{KeptId("advertising.id"), false, ""});
  });
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Warning("The clipboard refused the text: {}", SDL_GetError());
  }
}

void DesktopDevice::OpenUrl(const std::string& url) {
  // Anything else could be taken for an option or for a local file to run.
  constexpr std::array kSchemes = {"https://", "http://", "mailto:"};
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    engine::Log::Warning("Not a web or mail address: {}", url);
  } else if (!Launch({"xdg-open", url})) {
    engine::Log::Warning("No program could be started to open an address");
  }
}

std::string DesktopDevice::KeptId(std::string_view fileName) const {
  // A kept id must have the pattern's 36 characters. A missing, empty or cut-off file leads to a
  // new id, which overwrites it.
  if (const auto kept = folder_.Read(fileName); kept && kept->size() == kIdPattern.size()) {
    return std::string(AsText(*kept));
  }
  std::string id = RandomId();
  // A failed write costs only the keeping: the caller still gets a usable id.
  try {
    folder_.Write(fileName, AsBytes(id));
  } catch (const std::system_error& error) {
    engine::Log::Warning("An id could not be kept: {}", error.what());
  }
  return id;
}

}  // namespace platform
