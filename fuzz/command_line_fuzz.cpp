// The command line: the input split at NUL bytes into arguments, then every --set given to the
// class-wide fields, as a run does before its first scene.
// Fuzz seeds: fuzz/seeds/command_line/*
// Fuzz sources: src/app/CommandLine.cpp

#include "FuzzSupport.h"
#include "app/CommandLine.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  std::vector<std::string> args;
  const std::string_view bytes = fuzz::Bytes(data, size);
  for (size_t start = 0; start <= bytes.size();) {
    const size_t end = std::min(bytes.find('\0', start), bytes.size());
    args.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  std::string error;
  if (const std::optional<CommandLine> line = ParseCommandLine(args, error)) {
    for (const auto& [name, text] : line->sets) {
      fuzz::Types().SetStaticFromText(name, text, error);
      Log::Write(LogLevel::Error, error);
    }
    Log::Write(LogLevel::Info, fuzz::Types().DumpStatics().dump());
  }
  Log::Write(LogLevel::Error, error);
  return 0;
}
