#include "engine/audio/audio_device.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/app.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Clips {
  std::map<std::string, AudioClip> byName;
};

// The little-endian number that lies `offset` bytes after `position`; 0 beyond the end.
double NumberAt(std::string_view bytes, std::size_t position, std::size_t offset) {
  constexpr std::size_t kWidth = 4;
  if (position == std::string_view::npos || position + offset + kWidth > bytes.size()) return 0;
  double number = 0;
  for (std::size_t i = kWidth; i-- > 0;) {
    number = number * 256 + static_cast<unsigned char>(bytes[position + offset + i]);
  }
  return number;
}

// Read from the headers, which spares a run without sound the decoding.
double LengthInSeconds(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string_view bytes = content.view();
  // Ogg: the last page's sample count and the sample rate. WAV: the data's size and the byte rate.
  const bool ogg = file.extension() == ".ogg";
  const double amount =
      ogg ? NumberAt(bytes, bytes.rfind("OggS"), 6) : NumberAt(bytes, bytes.find("data"), 4);
  const double rate =
      ogg ? NumberAt(bytes, bytes.find("vorbis"), 11) : NumberAt(bytes, bytes.find("fmt "), 16);
  return rate > 0 ? amount / rate : 0;
}

}  // namespace

const AudioClip& AudioClip::Named(const std::string& name) {
  const auto [entry, isNew] = State<Clips>().byName.try_emplace(name, AudioClip{name});
  AudioClip& clip = entry->second;
  if (!isNew) return clip;
  for (const char* ending : {".ogg", ".wav"}) {
    const std::filesystem::path file = App::Current().AssetFolder() / "audio" / (name + ending);
    if (std::filesystem::exists(file)) return clip = {name, file, LengthInSeconds(file)};
  }
  Log::Warning("There is no sound named \"{}\"", name);
  return clip;
}

AudioDevice& AudioDevice::Current() {
  AudioDevice* provided = TryUse<AudioDevice>();
  return provided ? *provided : SilentAudioDevice::Instance();
}

}  // namespace engine
