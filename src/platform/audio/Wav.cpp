/*
 * Converts between the bytes of a WAVE file and a SoundClip of float samples. ReadWav walks the
 * chunks, remembers the format and the data in whatever order they come, checks that the layout is
 * supported and only then decodes with Sample. WriteWav writes a fixed header of 44 bytes and then
 * the samples. Numbers of several bytes go through Le and PutLe one byte at a time, so the
 * machine's own byte order does not matter.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace shamble {

namespace {

// Builds the value from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, or 44100. The
// caller makes sure that all the bytes are there.
uint32_t Le(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

void PutLe(std::string& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

float Sample(std::string_view data, size_t at, int bits, bool isFloat) {
  if (isFloat) {
    const uint32_t raw = Le(data, at, 4);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    // NaN would pass through clamp unchanged, so a value that is not finite becomes silence.
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  }
  // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
  if (bits == 8) return (static_cast<float>(static_cast<uint8_t>(data[at])) - 128.0f) / 128.0f;
  const uint32_t raw = Le(data, at, bits / 8);
  // Sign-extend from the sample's width.
  const int shift = 32 - bits;
  // For 24 bits the shift is 8: 0x800000 moves up to 0x80000000 and back down to -8388608, which
  // the division turns into -1.
  const int32_t value = static_cast<int32_t>(raw << shift) >> shift;
  return static_cast<float>(value) / static_cast<float>(1u << (bits - 1));
}

}  // namespace

std::optional<SoundClip> ReadWav(std::string_view bytes, std::string name, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::string_view data;
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = Le(bytes, at + 4, 4);
    const size_t body = at + 8;
    // A chunk may claim more bytes than the file has left; what is there is still used, so a file
    // cut short plays up to the cut.
    const size_t available = std::min(size, bytes.size() - body);
    if (id == "fmt " && available >= 16) {
      format = static_cast<int>(Le(bytes, body, 2));
      channels = static_cast<int>(Le(bytes, body + 2, 2));
      rate = Le(bytes, body + 4, 4);
      bits = static_cast<int>(Le(bytes, body + 14, 2));
      if (format == 0xFFFE && available >= 26)
        format = static_cast<int>(Le(bytes, body + 24, 2));  // extensible
      haveFormat = true;
    } else if (id == "data") {
      data = bytes.substr(body, available);
      haveData = true;
    }
    // Chunks start at even offsets, so an odd size is followed by one padding byte.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    error = haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk";
    return std::nullopt;
  }
  const bool isFloat = format == 3 && bits == 32;
  const bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  if (!isFloat && !isPcm) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return std::nullopt;
  }
  if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000) {
    error =
        "unsupported layout: " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz";
    return std::nullopt;
  }
  SoundClip clip;
  clip.name = std::move(name);
  clip.rate = static_cast<int>(rate);
  clip.channels = channels;
  const size_t width = static_cast<size_t>(bits / 8);
  const size_t frameBytes = width * static_cast<size_t>(channels);
  // Rounds down, so an incomplete frame at the end is dropped. The checks above ensure that
  // frameBytes is not zero.
  const size_t frames = data.size() / frameBytes;
  clip.samples.reserve(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i) {
    clip.samples.push_back(Sample(data, i * width, bits, isFloat));
  }
  return clip;
}

std::string WriteWav(const SoundClip& clip) {
  const std::vector<float>& samples = clip.Samples();
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t channels = static_cast<uint32_t>(clip.channels);
  const uint32_t rate = static_cast<uint32_t>(clip.rate);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);
  PutLe(out, channels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * channels * 2, 4);
  PutLe(out, channels * 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  for (float s : samples) {
    // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutLe(out, static_cast<uint32_t>(static_cast<int32_t>(value)), 2);
  }
  return out;
}

}  // namespace shamble
