/*
 * Turns a folder of SVG files into one string of markup and a checked list of pictures. Expat
 * splits each file into its start tags and the bytes between the root's tags; the tags yield the
 * pictures, while the bytes are joined as they stand to those of the other files. Because all
 * files end up in one markup, ids are checked last, over the tags of all files together. A fault
 * throws at once, so the caller gets a whole library or none.
 */
#include "tools/bake-art/Library.h"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "tools/bake-art/Packer.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Pixels per SVG unit where neither the picture nor its root gives a density: a box 100 units wide
// becomes 256 pixels.
constexpr double kDefaultDensity = 2.56;

/// A start tag.
struct Element {
  std::string place;  // "file:line"
  std::string name;
  std::map<std::string, std::string> attributes;

  bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
  // A missing attribute and an empty one both give "", so a caller to whom the difference matters
  // asks Has first.
  std::string Get(const std::string& attribute) const {
    return Has(attribute) ? attributes.at(attribute) : "";
  }
  [[noreturn]] void Fail(const std::string& reason) const { throw std::runtime_error(place + ": " + reason); }
};

/// One parsed file.
struct Document {
  std::vector<Element> elements;  // The root is the first.
  std::string insides;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Turns one file into a Document.
class Parser {
 public:
  // Expat calls back with the address given here, so a Parser must stay where it was built until
  // Parse has returned.
  explicit Parser(const fs::path& file) : file_(file) {
    XML_SetUserData(xml_.get(), this);
    XML_SetElementHandler(
        xml_.get(),
        [](void* self, const char* name, const char** pairs) {
          static_cast<Parser*>(self)->Open(name, pairs);
        },
        [](void* self, const char*) { static_cast<Parser*>(self)->Close(); });
  }

  Document Parse() {
    const std::string text = ReadFile(file_);
    // The file goes in as a single, final piece, which makes expat's byte indexes offsets into the
    // text.
    if (XML_Parse(xml_.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
      throw std::runtime_error(Place() + ": " + XML_ErrorString(XML_GetErrorCode(xml_.get())));
    }
    // With a root start tag of 5 bytes at byte 0 and its end tag at byte 9, this takes the 4 bytes
    // from byte 5 on.
    return {std::move(elements_), text.substr(begin_, end_ - begin_)};
  }

 private:
  std::string Place() const {
    return fmt::format("{}:{}", file_.string(), XML_GetCurrentLineNumber(xml_.get()));
  }

  void Open(const char* name, const char** pairs) {
    // Only the root finds the list empty. Its insides begin where its start tag ends, so the
    // root's own attributes never reach the markup.
    if (elements_.empty()) begin_ = XML_GetCurrentByteIndex(xml_.get()) + XML_GetCurrentByteCount(xml_.get());
    elements_.push_back({Place(), name, {}});
    // Expat lists names and values by turns and ends the list with a null.
    for (; *pairs; pairs += 2) elements_.back().attributes[pairs[0]] = pairs[1];
  }

  // The last tag to close is the root.
  void Close() { end_ = XML_GetCurrentByteIndex(xml_.get()); }

  fs::path file_;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> xml_{XML_ParserCreate(nullptr),
                                                                    XML_ParserFree};
  std::vector<Element> elements_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

template <size_t Count>
std::array<double, Count> ReadNumbers(const Element& element, const std::string& attribute) {
  std::istringstream stream(element.Get(attribute));
  std::array<double, Count> numbers{};
  for (double& number : numbers) stream >> number;
  // Too few numbers leave the stream failed, and anything after the last one can still be read as
  // a word. For four numbers, "1 2 3", "1,2,3,4" and "1 2 3 4px" are all refused, as is a missing
  // attribute.
  if (std::string rest; !stream || stream >> rest) {
    element.Fail(fmt::format("{} must be {} number{}", attribute, Count, Count == 1 ? "" : "s"));
  }
  return numbers;
}

std::string ReadName(const Element& element, const std::string& attribute) {
  std::string name = element.Get(attribute);
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != name.npos) {
    element.Fail(attribute + " must be a name of small letters, digits and hyphens");
  }
  return name;
}

double ReadDensity(const Element& element, double fallback) {
  if (!element.Has("data-density")) return fallback;
  const double density = ReadNumbers<1>(element, "data-density")[0];
  if (density <= 0) element.Fail("data-density must be above 0");
  return density;
}

std::array<double, 4> ReadSlice(const Element& element, double width, double height) {
  if (!element.Has("data-slice")) return {};
  const auto slice = ReadNumbers<4>(element, "data-slice");
  // Opposite borders may meet but not overlap: in a box 30 wide, 10 and 20 pass while 11 and 20
  // fail.
  if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
    element.Fail("data-slice does not fit into data-box");
  }
  return slice;
}

Gutter ReadGutter(const Element& element) {
  if (element.Has("data-bleed") && element.Get("data-bleed") != "edge") {
    element.Fail("data-bleed must be \"edge\"");
  }
  // A nine-slice picture gets the edge gutter even without data-bleed.
  return element.Has("data-bleed") || element.Has("data-slice") ? Gutter::kEdge : Gutter::kTransparent;
}

// Rounds to whole pixels but never to none: at 2.56, a length of 10 gives 26 and one of 0.1 gives
// 1.
int ToPixels(const Element& element, double length, double density) {
  if (length <= 0) element.Fail("data-box needs a width and a height above 0");
  const double pixels = std::max(1.0, std::round(length * density));
  // A page must also hold a gutter on both sides. The test comes before the cast, so a huge length
  // is refused while it is still a double.
  if (pixels > kLargestSide - 2 * kGutterWidth) element.Fail("the picture is larger than a page");
  return static_cast<int>(pixels);
}

Picture ReadPicture(const Element& element, const Element& root) {
  const auto box = ReadNumbers<4>(element, "data-box");
  // The picture's own density wins over the root's, and the root's over the default; they are not
  // multiplied. The root's is read first in any case, so a bad one fails even where the picture
  // overrides it.
  const double density = ReadDensity(element, ReadDensity(root, kDefaultDensity));
  const Size size{ToPixels(element, box[2], density), ToPixels(element, box[3], density)};
  return {.id = ReadName(element, "id"),
          .page = ReadName(element.Has("data-page") ? element : root, "data-page"),
          .box = box,
          .slice = ReadSlice(element, box[2], box[3]),
          .gutter = ReadGutter(element),
          .size = size};
}

bool IsPicture(const Element& element) { return element.name == "g" && element.Has("data-box"); }

// Refuses unknown data- attributes, so that a misspelt one, or a data-slice on a group without a
// data-box, is reported instead of being ignored.
void CheckDataAttributes(const Element& element, bool is_root) {
  static const std::set<std::string> kOfRoot{"data-page", "data-density"};
  static const std::set<std::string> kOfPicture{"data-box", "data-slice", "data-bleed", "data-density",
                                                "data-page"};
  for (const auto& [name, value] : element.attributes) {
    const bool known = is_root ? kOfRoot.contains(name) : IsPicture(element) && kOfPicture.contains(name);
    if (name.starts_with("data-") && !known) element.Fail(name + " has no meaning here");
  }
}

/// The id that an attribute points at, or "".
std::string ReferredId(const Element& element, const std::string& name, const std::string& value) {
  if (name == "href" || name == "xlink:href") {
    if (value.size() < 2 || value[0] != '#') element.Fail(name + " must be # and an id");
    return value.substr(1);
  }
  constexpr std::string_view kOpening = "url(#";
  const size_t opening = value.find(kOpening);
  if (opening == value.npos) return "";
  const size_t begin = opening + kOpening.size();
  // In "url(#glow)" the id begins at 5 and the bracket is at 9, which gives the 4 letters of
  // "glow". Without a closing bracket the rest of the value is taken.
  return value.substr(begin, value.find(')', begin) - begin);
}

// Takes two passes, because a reference may point at an element further down or in a later file.
void CheckIds(const std::vector<Element>& elements) {
  std::map<std::string, std::string> places;
  for (const Element& element : elements) {
    if (!element.Has("id")) continue;
    // A failed emplace returns the entry already there, which supplies the earlier place for the
    // message.
    const auto [first, is_new] = places.emplace(element.Get("id"), element.place);
    if (!is_new)
      element.Fail(fmt::format("the id \"{}\" is already used at {}", first->first, first->second));
  }
  for (const Element& element : elements) {
    for (const auto& [name, value] : element.attributes) {
      const std::string id = ReferredId(element, name, value);
      if (!id.empty() && !places.contains(id)) element.Fail(fmt::format("nothing has the id \"{}\"", id));
    }
  }
}

// A directory is listed in no particular order; the set sorts the paths, so the same folder always
// gives the same markup and order of pictures. Subfolders are not searched.
std::set<fs::path> ListArtFiles(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.insert(entry.path());
  }
  return files;
}

}  // namespace

Library ReadLibrary(const fs::path& folder) {
  Library library;
  std::vector<Element> elements;
  for (const fs::path& file : ListArtFiles(folder)) {
    const Document document = Parser(file).Parse();
    // A successful parse has at least a root, so the list is not empty.
    const Element& root = document.elements.front();
    for (const Element& element : document.elements) {
      // The root is told apart by its address, so the loop must go over references and not copies.
      CheckDataAttributes(element, &element == &root);
      if (IsPicture(element)) library.pictures.push_back(ReadPicture(element, root));
    }
    library.markup += document.insides;
    // Root tags are left out of the markup, so their ids neither clash nor count as targets.
    elements.insert(elements.end(), document.elements.begin() + 1, document.elements.end());
  }
  CheckIds(elements);
  return library;
}

}  // namespace bake
