// Runs one scenario: the game headless on a script, in a fresh data directory, then checks what
// the script's own `#>` lines ask of the run. Those lines are comments to the game.
//
//   #> expect TYPE [KEY=VALUE | KEY~PART | KEY<N | KEY<=N | KEY>N | KEY>=N]...
//                                             a trace record like this, after the one the
//                                             previous expect matched (so order is checked)
//   #> reject TYPE [...the same fields...]    no trace record like this anywhere
//   #> once TYPE [...the same fields...]      as expect, and no other record like this anywhere
//   #> window                                 runs the window instead of the headless driver
//                                             (SDL's dummy video driver unless the environment
//                                             names another: software rendering, no display)
//   #> args ARG...                            more arguments for the game (--scene EngineTest)
//   #> file NAME TEXT                         the data directory starts with the file NAME
//                                             holding TEXT, the rest of the line (prefs.json)
//   #> kept NAME                              the run leaves the file NAME in the data directory
//   #> restart                                the game quits here and starts again on the same
//                                             data directory with the script's next lines;
//                                             the checks read every run's trace, in order
//   #> exit CODE                              the game's exit code (default 0), of every run
//   #> stderr TEXT                            the game's error output contains TEXT
//   #> image FILE REFERENCE THRESHOLD FRACTION
//        the screenshot FILE (written by the script, relative to the data directory) matches
//        REFERENCE (relative to --references) but for at most FRACTION of its pixels differing
//        by more than THRESHOLD (0..255) in some channel
//
// Values with spaces are quoted: text="Zone entered by Dress"; \" is a quote inside a value
// (json~\"Lvl_1\":\"Start\"). A value matches a string field exactly and any other field by
// its JSON text (volume=0.75, loop=false); the comparisons match number fields only (t>=7,
// t<7.2).
//
// The data directory is removed after a pass and kept after a failure, with its path printed:
// it holds the trace, the game's error output and the screenshots. With
// STICKERBOOK_UPDATE_REFERENCES=1 an image check writes its screenshot over the reference.
//
// usage: scenario_check --game EXE --script FILE --references DIR
#include "engine/render/image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Op { Equal, Partial, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Field {
  std::string key;
  std::string value;
  Op op = Op::Equal;
  double number = 0; // the value of a comparison
};

struct SeedFile {
  std::string name;
  std::string text;
};

struct Pattern {
  int line = 0;
  std::string type;
  std::vector<Field> fields;
  std::string text; // as written, for messages
};

struct ImageCheck {
  int line = 0;
  std::string actual;
  std::string reference;
  int threshold = 0;
  double fraction = 0;
};

struct Checks {
  std::vector<Pattern> expects;
  std::vector<Pattern> rejects;
  std::vector<Pattern> onces;
  std::vector<std::string> stderrParts;
  std::vector<ImageCheck> images;
  std::vector<std::string> args;
  std::vector<SeedFile> files;
  std::vector<std::string> kept;
  int exitCode = 0;
  bool window = false;
  std::vector<std::string> runs; // the script's lines of each run, split at "#> restart"
};

std::vector<std::string> Words(const std::string &text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      word += text[++i]; // \" is a quote inside a value
      any = true;
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

std::optional<Pattern> ParsePattern(int line, const std::string &rest, std::string *error) {
  const std::vector<std::string> words = Words(rest);
  if (words.empty()) {
    *error = "a record pattern needs a type";
    return std::nullopt;
  }
  Pattern pattern{line, words[0], {}, rest};
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string &word = words[i];
    const size_t at = word.find_first_of("=~<>");
    if (at == std::string::npos || at == 0) {
      *error = "'" + word + "' is not KEY=VALUE, KEY~PART or a comparison KEY<N, KEY>=N...";
      return std::nullopt;
    }
    Field field{word.substr(0, at), word.substr(at + 1)};
    const char c = word[at];
    if (c == '~') field.op = Op::Partial;
    if (c == '<' || c == '>') {
      const bool orEqual = at + 1 < word.size() && word[at + 1] == '=';
      field.op = c == '<' ? (orEqual ? Op::LessOrEqual : Op::Less)
                          : (orEqual ? Op::GreaterOrEqual : Op::Greater);
      field.value = word.substr(at + (orEqual ? 2 : 1));
      char *end = nullptr;
      field.number = std::strtod(field.value.c_str(), &end);
      if (field.value.empty() || *end != '\0') {
        *error = "'" + word + "' compares with something that is not a number";
        return std::nullopt;
      }
    }
    pattern.fields.push_back(std::move(field));
  }
  return pattern;
}

bool ParseChecks(const fs::path &script, Checks &checks, std::string *error) {
  std::ifstream in(script);
  if (!in) {
    *error = "cannot read " + script.string();
    return false;
  }
  int lineNumber = 0;
  checks.runs.emplace_back();
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line == "#> restart") {
      checks.runs.emplace_back();
      continue;
    }
    checks.runs.back() += line + '\n';
    if (line.rfind("#>", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    std::string verb;
    words >> verb;
    std::string rest;
    std::getline(words >> std::ws, rest);
    std::string problem;
    if (verb == "expect" || verb == "reject" || verb == "once") {
      auto pattern = ParsePattern(lineNumber, rest, &problem);
      if (pattern) (verb == "reject" ? checks.rejects : checks.expects).push_back(*pattern);
      if (pattern && verb == "once") checks.onces.push_back(*pattern);
    } else if (verb == "args") {
      std::istringstream args(rest);
      for (std::string arg; args >> arg;) checks.args.push_back(arg);
    } else if (verb == "file") {
      std::istringstream parts(rest);
      std::string name, text;
      parts >> name;
      std::getline(parts >> std::ws, text);
      if (name.empty() || name.find('/') != std::string::npos)
        problem = "file needs a NAME (no folders) and its TEXT";
      else
        checks.files.push_back({name, text});
    } else if (verb == "kept") {
      if (rest.empty() || rest.find('/') != std::string::npos)
        problem = "kept needs a file NAME (no folders)";
      else
        checks.kept.push_back(rest);
    } else if (verb == "window") {
      checks.window = true;
    } else if (verb == "exit") {
      checks.exitCode = std::atoi(rest.c_str());
    } else if (verb == "stderr") {
      checks.stderrParts.push_back(rest);
    } else if (verb == "image") {
      const auto w = Words(rest);
      if (w.size() == 4)
        checks.images.push_back(
            {lineNumber, w[0], w[1], std::atoi(w[2].c_str()), std::atof(w[3].c_str())});
      else
        problem = "image needs FILE REFERENCE THRESHOLD FRACTION";
    } else {
      problem = "unknown check '" + verb + "'";
    }
    if (!problem.empty()) {
      *error = script.string() + ":" + std::to_string(lineNumber) + ": " + problem;
      return false;
    }
  }
  return true;
}

std::string FieldText(const nlohmann::json &value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Matches(const Pattern &pattern, const nlohmann::json &record) {
  if (record.value("type", "") != pattern.type) return false;
  for (const Field &field : pattern.fields) {
    if (!record.contains(field.key)) return false;
    const nlohmann::json &value = record[field.key];
    if (field.op == Op::Equal || field.op == Op::Partial) {
      const std::string text = FieldText(value);
      if (field.op == Op::Partial ? text.find(field.value) == std::string::npos
                                  : text != field.value)
        return false;
      continue;
    }
    if (!value.is_number()) return false;
    const double n = value.get<double>();
    const bool holds = field.op == Op::Less          ? n < field.number
                       : field.op == Op::LessOrEqual ? n <= field.number
                       : field.op == Op::Greater     ? n > field.number
                                                     : n >= field.number;
    if (!holds) return false;
  }
  return true;
}

std::vector<nlohmann::json> ReadTrace(const fs::path &file, std::vector<std::string> &problems) {
  std::vector<nlohmann::json> records;
  std::ifstream in(file);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    auto record = nlohmann::json::parse(line, nullptr, false);
    if (record.is_discarded() || !record.is_object())
      problems.push_back("trace line " + std::to_string(lineNumber) +
                         " is not a JSON object: " + line);
    else
      records.push_back(std::move(record));
  }
  return records;
}

// Runs the game in `dir` with its error output in dir/stderr.txt; returns its exit code.
int RunGame(const fs::path &game, const fs::path &script, const fs::path &tracePath,
            const fs::path &dir, bool window, const std::vector<std::string> &extraArgs) {
  const std::string dataDir = dir.string(), trace = tracePath.string();
  const std::string errors = (dir / "stderr.txt").string(), scriptPath = script.string();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dataDir.c_str()) != 0 || !std::freopen(errors.c_str(), "a", stderr)) _exit(127);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string exe = game.string();
    std::vector<const char *> args{exe.c_str()};
    if (!window) args.push_back("--headless");
    for (const char *arg :
         {"--data-dir", dataDir.c_str(), "--script", scriptPath.c_str(), "--trace", trace.c_str()})
      args.push_back(arg);
    for (const std::string &arg : extraArgs) args.push_back(arg.c_str());
    args.push_back(nullptr);
    execv(exe.c_str(), const_cast<char *const *>(args.data()));
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(const fs::path &file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The differing pixels in red over a faded copy of the reference, to see where they are.
engine::Image DiffPicture(const engine::Image &actual, const engine::Image &reference,
                          int threshold) {
  engine::Image out = reference;
  for (size_t i = 0; i + 3 < out.rgba.size() && i + 3 < actual.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c)
      worst = std::max(worst, std::abs(int(actual.rgba[i + c]) - int(reference.rgba[i + c])));
    if (worst > threshold) {
      out.rgba[i] = 255, out.rgba[i + 1] = 0, out.rgba[i + 2] = 0, out.rgba[i + 3] = 255;
    } else {
      for (size_t c = 0; c < 3; ++c) out.rgba[i + c] = uint8_t(128 + out.rgba[i + c] / 2);
    }
  }
  return out;
}

void CheckImage(const ImageCheck &check, const fs::path &dir, const fs::path &references,
                std::vector<std::string> &problems) {
  const fs::path actualPath = dir / check.actual, referencePath = references / check.reference;
  const std::string where = "image check (line " + std::to_string(check.line) + "): ";
  const auto actual = engine::LoadPng(actualPath);
  if (!actual) {
    problems.push_back(where + "the script wrote no screenshot " + actualPath.string());
    return;
  }
  const char *update = std::getenv("STICKERBOOK_UPDATE_REFERENCES");
  if (update && std::string(update) == "1") {
    fs::create_directories(referencePath.parent_path());
    // Compressed hard: a reference is written once and kept in the repository.
    if (!engine::SavePng(*actual, referencePath, 9)) {
      problems.push_back(where + "cannot write the reference " + referencePath.string());
      return;
    }
    std::printf("updated the reference %s\n", referencePath.string().c_str());
    return;
  }
  const auto reference = engine::LoadPng(referencePath);
  if (!reference) {
    problems.push_back(where + "no reference image " + referencePath.string() +
                       " (STICKERBOOK_UPDATE_REFERENCES=1 writes it); the screenshot is " +
                       actualPath.string());
    return;
  }
  const engine::ImageDiff diff = engine::CompareImages(*actual, *reference, check.threshold);
  std::printf("%s: %d of %d pixels differ by more than %d (%.4f%%, max delta %d)\n",
              check.actual.c_str(), diff.differingPixels, diff.totalPixels, check.threshold,
              diff.fraction() * 100, diff.maxChannelDelta);
  if (!diff.sameSize) {
    problems.push_back(where + "the screenshot is " + std::to_string(actual->width) + "x" +
                       std::to_string(actual->height) + ", the reference " +
                       std::to_string(reference->width) + "x" + std::to_string(reference->height) +
                       "; screenshot: " + actualPath.string());
    return;
  }
  if (diff.fraction() <= check.fraction) return;
  const fs::path diffPath = dir / (actualPath.stem().string() + ".diff.png");
  engine::SavePng(DiffPicture(*actual, *reference, check.threshold), diffPath);
  char share[64];
  std::snprintf(share, sizeof share, "%.4f%%, allowed %.4f%%", diff.fraction() * 100,
                check.fraction * 100);
  problems.push_back(where + std::to_string(diff.differingPixels) + " pixels (" + share +
                     ") differ from " + referencePath.string() + " by more than " +
                     std::to_string(check.threshold) + ". Screenshot: " + actualPath.string() +
                     "; differences in red: " + diffPath.string() +
                     ". If the change is intended, rerun with STICKERBOOK_UPDATE_REFERENCES=1.");
}

int Usage() {
  std::fputs("usage: scenario_check --game EXE --script FILE --references DIR\n", stderr);
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  fs::path game, script, references;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    fs::path *target = flag == "--game"         ? &game
                       : flag == "--script"     ? &script
                       : flag == "--references" ? &references
                                                : nullptr;
    if (!target) return Usage();
    *target = fs::absolute(argv[i + 1]).lexically_normal();
  }
  if (game.empty() || script.empty() || references.empty() || argc % 2 == 0) return Usage();

  if (!fs::is_regular_file(game)) {
    std::fprintf(stderr, "the game %s is not built: build the stickerbook target first\n",
                 game.string().c_str());
    return 2;
  }
  Checks checks;
  std::string error;
  if (!ParseChecks(script, checks, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  std::string dirTemplate = (fs::temp_directory_path() / "stickerbook-scenario-XXXXXX").string();
  if (!mkdtemp(dirTemplate.data())) {
    std::perror("mkdtemp");
    return 2;
  }
  const fs::path dir = dirTemplate;

  std::vector<std::string> problems;
  for (const SeedFile &file : checks.files) {
    std::ofstream out(dir / file.name);
    out << file.text << '\n';
    if (!out) {
      std::fprintf(stderr, "cannot write %s in %s\n", file.name.c_str(), dir.string().c_str());
      return 2;
    }
  }
  // One run, or one per part of a script with restarts: the last writes trace.jsonl.
  std::vector<fs::path> traces;
  for (std::size_t run = 0; run < checks.runs.size(); ++run) {
    const bool last = run + 1 == checks.runs.size();
    fs::path runScript = script;
    if (checks.runs.size() > 1) {
      runScript = dir / ("script_" + std::to_string(run + 1) + ".txt");
      std::ofstream(runScript) << checks.runs[run];
    }
    traces.push_back(last ? dir / "trace.jsonl"
                          : dir / ("trace_" + std::to_string(run + 1) + ".jsonl"));
    const int code = RunGame(game, runScript, traces.back(), dir, checks.window, checks.args);
    if (code != checks.exitCode)
      problems.push_back("run " + std::to_string(run + 1) + " exited with " + std::to_string(code) +
                         ", expected " + std::to_string(checks.exitCode));
  }
  const std::string errors = ReadAll(dir / "stderr.txt");
  for (const std::string &part : checks.stderrParts)
    if (errors.find(part) == std::string::npos)
      problems.push_back("the error output lacks \"" + part + "\"");

  std::vector<nlohmann::json> records;
  for (const fs::path &trace : traces) {
    auto run = ReadTrace(trace, problems);
    records.insert(records.end(), std::make_move_iterator(run.begin()),
                   std::make_move_iterator(run.end()));
  }
  size_t next = 0;
  for (const Pattern &expect : checks.expects) {
    size_t at = next;
    while (at < records.size() && !Matches(expect, records[at])) ++at;
    if (at < records.size()) {
      next = at + 1;
      continue;
    }
    const bool anywhere = std::any_of(records.begin(), records.end(),
                                      [&](const auto &r) { return Matches(expect, r); });
    problems.push_back("line " + std::to_string(expect.line) + ": no record '" + expect.text +
                       (anywhere ? "' after the previous expected one" : "'"));
  }
  for (const Pattern &once : checks.onces) {
    const auto count = std::count_if(records.begin(), records.end(),
                                     [&](const auto &r) { return Matches(once, r); });
    if (count > 1)
      problems.push_back("line " + std::to_string(once.line) + ": " + std::to_string(count) +
                         " records like '" + once.text + "', not one");
  }
  for (const Pattern &reject : checks.rejects)
    for (const auto &record : records)
      if (Matches(reject, record))
        problems.push_back("line " + std::to_string(reject.line) + ": unwanted record " +
                           record.dump());
  for (const ImageCheck &image : checks.images) CheckImage(image, dir, references, problems);
  for (const std::string &name : checks.kept)
    if (std::error_code ec; !fs::exists(dir / name, ec))
      problems.push_back("the run left no " + name + " in the data directory");

  if (problems.empty()) {
    std::printf("%s: passed (%zu records)\n", script.filename().string().c_str(), records.size());
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
  }
  std::fprintf(stderr, "%s failed:\n", script.string().c_str());
  for (const std::string &p : problems) std::fprintf(stderr, "  - %s\n", p.c_str());
  if (!errors.empty()) std::fprintf(stderr, "the game's error output:\n%s", errors.c_str());
  std::fprintf(stderr, "the run is kept in %s (trace.jsonl, stderr.txt, screenshots)\n",
               dir.string().c_str());
  return 1;
}
