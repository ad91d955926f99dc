// The vector art as SDL_image's rasteriser can draw it. Dashing a path that bends (a rounded
// rect, an arc, a curve) makes that rasteriser read memory it never wrote, and in the game the
// picture comes out crossed by a stray light line, a different one from run to run; straight
// dashes draw cleanly. The art therefore dashes straight runs only and draws bends solid.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Read(const std::filesystem::path &file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Why `element` (one SVG tag) would dash a bend; empty when it draws cleanly.
std::string DashedBend(const std::string &element) {
  if (element.find("stroke-dasharray") == std::string::npos) return {};
  static const std::regex tag(R"(^<\s*(\w+))");
  std::smatch name;
  if (!std::regex_search(element, name, tag)) return {};
  if (name[1] == "line" || name[1] == "polyline") return {};
  if (name[1] != "path") return "a dashed <" + name[1].str() + ">";
  static const std::regex data(R"~(\sd="([^"]*)")~");
  std::smatch d;
  if (!std::regex_search(element, d, data)) return {};
  static const std::regex bends("[AaCcQqSsTt]");
  return std::regex_search(d[1].str(), bends) ? "a dashed path with curves" : std::string();
}

TEST(VectorArt, DashesOnlyStraightRuns) {
  const auto root = std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "content" / "sprites";
  static const std::regex elements(R"(<[a-zA-Z][^>]*>)");
  int files = 0;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".svg") continue;
    ++files;
    const std::string text = Read(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), elements), end; it != end; ++it) {
      const std::string why = DashedBend(it->str());
      EXPECT_TRUE(why.empty()) << entry.path().lexically_relative(root) << " draws " << why
                               << ": dash its straight sides and draw the bends solid";
    }
  }
  EXPECT_GT(files, 100) << "no art found under " << root;
}

TEST(VectorArt, TheCheckTellsABendFromAStraightRun) {
  EXPECT_NE(DashedBend(R"(<rect x="1" rx="4" stroke-dasharray="4 2"/>)"), "");
  EXPECT_NE(DashedBend(R"(<path d="M0 0 H9 a2 2 0 0 1 2 2" stroke-dasharray="4 2"/>)"), "");
  EXPECT_EQ(DashedBend(R"(<path d="M0 0 H9 M9 2 V8 Z" stroke-dasharray="4 2"/>)"), "");
  EXPECT_EQ(DashedBend(R"(<path d="M0 0 A2 2 0 0 1 2 2"/>)"), "");
}

} // namespace
