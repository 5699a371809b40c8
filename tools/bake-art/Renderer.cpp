/*
 * Draws pictures by writing them side by side into temporary SVG sheets, having rsvg-convert turn
 * each sheet into a PNG, and cutting the pictures out again. Consecutive pictures are grouped into
 * batches, one sheet each, and the batches run in parallel. A batch has its own scratch folder and
 * its own stretch of the result, so the jobs share only data that they read.
 */
#include "tools/bake-art/Renderer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>
#include <system_error>

#include "tools/bake-art/Packer.h"
#include "tools/bake-art/Parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Every translucent group costs rsvg-convert a layer as large as the sheet, and every sheet costs it a
// reading of the whole library. Sheets of about this many pixels keep the sum of both low.
constexpr int kSheetArea = 400'000;

/// A temporary folder that goes with its owner.
class ScratchFolder {
 public:
  // mkdtemp overwrites the X's in place with the name that it chose, so path_ is a string that can
  // be written to.
  ScratchFolder() : path_(fs::temp_directory_path() / "hearthmere-art-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
  }
  // A copy would remove the folder while the other still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // The error is swallowed because a destructor may run while another exception is on its way.
    fs::remove_all(path_, ignored);
  }

  fs::path File(const std::string& name) const { return fs::path(path_) / name; }

 private:
  std::string path_;
};

/// The pictures that share one sheet.
using Batch = std::span<const Picture>;

// The batches are views into the given pictures, in their order, and must not outlive them.
std::vector<Batch> SplitIntoBatches(Batch pictures) {
  std::vector<Batch> batches;
  while (!pictures.empty()) {
    size_t count = 1;
    // The first picture is taken whatever its size. With areas of 300,000, 90,000 and 50,000, the
    // second brings the sum to 390,000 and joins; the third would make it 440,000 and starts the
    // next batch.
    int area = pictures[0].size.Area();
    while (count < pictures.size() && (area += pictures[count].size.Area()) <= kSheetArea) ++count;
    batches.push_back(pictures.first(count));
    pictures = pictures.subspan(count);
  }
  return batches;
}

Packing LayOutBatch(Batch batch) {
  std::vector<Size> sizes;
  for (const Picture& picture : batch) {
    // The extra strip at the right and bottom keeps neighbours apart on the sheet; it is not part
    // of the picture that is cut out.
    sizes.push_back({picture.size.width + kGutterWidth, picture.size.height + kGutterWidth});
  }
  return Pack(sizes).value();
}

void WriteSheet(const fs::path& file, const std::string& markup, Batch batch, const Packing& packing) {
  std::ofstream sheet(file);
  // Inside defs the markup draws nothing by itself; only the use elements below bring pictures
  // onto the sheet.
  sheet << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                       R"( width="{}" height="{}"><defs>{}</defs>)",
                       packing.size.width, packing.size.height, markup);
  for (size_t i = 0; i < batch.size(); ++i) {
    // The box becomes the viewBox, which maps it onto the picture's pixels. Width and height were
    // rounded separately, so their ratio may differ a little from the box's; "none" stretches the
    // picture to fill its place exactly.
    sheet << fmt::format(
        R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">)"
        R"(<use href="#{}"/></svg>)",
        packing.corners[i].x, packing.corners[i].y, batch[i].size.width, batch[i].size.height,
        fmt::join(batch[i].box, " "), batch[i].id);
  }
  // The flush forces buffered text out, so that a full disk shows here and not as a failed
  // conversion.
  if (!(sheet << "</svg>" << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

bool Convert(const fs::path& svg, const fs::path& png) {
  const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ);
  // posix_spawnp returns its error instead of setting errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "rsvg-convert cannot be started");
  int status = 0;
  // The status is 0 only after a normal exit with code 0; death by a signal counts as failure too.
  return waitpid(child, &status, 0) == child && status == 0;
}

void RenderBatch(const std::string& markup, Batch batch, std::span<Image> images) {
  const ScratchFolder scratch;
  const Packing packing = LayOutBatch(batch);
  WriteSheet(scratch.File("sheet.svg"), markup, batch, packing);
  if (!Convert(scratch.File("sheet.svg"), scratch.File("sheet.png"))) {
    throw std::runtime_error(
        fmt::format("rsvg-convert failed on the pictures from {} to {}", batch.front().id, batch.back().id));
  }
  const Image sheet = Image::Load(scratch.File("sheet.png"));
  for (size_t i = 0; i < batch.size(); ++i) images[i] = sheet.Cut(packing.corners[i], batch[i].size);
}

}  // namespace

std::vector<Image> Render(const std::string& markup, const std::vector<Picture>& pictures) {
  const std::vector<Batch> batches = SplitIntoBatches(pictures);
  std::vector<Image> images(pictures.size());
  InParallel(batches.size(), [&](size_t i) {
    // A batch's distance from the first picture is also the place of its first image. The vector
    // has its full size beforehand, so no job moves another's images.
    RenderBatch(markup, batches[i], std::span(images).subspan(batches[i].data() - pictures.data()));
  });
  return images;
}

}  // namespace bake
