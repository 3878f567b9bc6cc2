// SPDX-License-Identifier: MIT
#include "hosts/window/screenshot.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "hosts/picture_files.hpp"
#include "hosts/snap/run_files.hpp"
#include "screen/draw.hpp"
#include "support/scratch_folder.hpp"

namespace zylo {
namespace {

// Saves screenshots, print pictures and set-up files into a scratch folder and checks their names,
// their bytes and the window titles that report them. Each expected picture comes from
// write_picture_files on the same screen under another base name, so the two ways of saving are
// held to identical bytes. The clock is never read: the tests pass in a fixed time, which makes
// names predictable and lets two saves fall in the same second. Failures are provoked by putting a
// plain file where a folder is needed.
std::tm local_time(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// vector, and two of those compare equal, so the tests assert that both saves succeeded before
// they compare.
std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenshotFiles : public testing::ScratchFolder {
 protected:
  ScreenshotFiles() : ScratchFolder("screenshots") {}
  // Keeps track of the files that write_picture_files makes within one test. It has no leave to
  // replace files, so the reference pictures of a test need different base names, such as "snap"
  // and "print".
  RunOutput run_output_;
};

// An "ega" plot screen with a line in colour 10 and some text.
Screen plot_fixture() {
  Screen s;
  set_screen_mode(s, 9, 1);
  // Runs from corner to corner of the 640 by 350 screen.
  draw_line(s, 0, 0, 639, 349, 10);
  print_text(s, "f(x) = sin x ", LineEnd::end);
  return s;
}

TEST(ScreenshotName, DateAndTimeWithLeadingZerosThenACountForTheSameSecond) {
  struct Case {
    std::tm time;
    int attempt;
    const char* expected;
  };
  // The first attempt has no count and later ones add "-2" or "-12" without padding. The time
  // fields are written as given, so second 60 stays "60" and does not roll over into the next
  // minute.
  const std::vector<Case> cases = {
      {local_time(2026, 12, 20, 3, 15, 2), 1, "zylometra-2026-12-20-031502.png"},
      {local_time(2026, 12, 20, 3, 15, 2), 2, "zylometra-2026-12-20-031502-2.png"},
      {local_time(2026, 12, 20, 3, 15, 2), 12, "zylometra-2026-12-20-031502-12.png"},
      {local_time(2027, 1, 2, 0, 0, 0), 1, "zylometra-2027-01-02-000000.png"},
      {local_time(1999, 9, 30, 23, 59, 59), 1, "zylometra-1999-09-30-235959.png"},
      {local_time(2026, 6, 30, 12, 0, 60), 1, "zylometra-2026-06-30-120060.png"},  // a leap second
  };
  for (const Case& c : cases) EXPECT_EQ(screenshot_file_name(c.time, c.attempt), c.expected);
}

TEST_F(ScreenshotFiles, SavesTheSamePictureAsTheScriptedRunner) {
  const Screen s = plot_fixture();
  const ScreenshotResult result = save_screenshot(s, dir_, local_time(2026, 12, 20, 3, 15, 2));
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.path, dir_ / "zylometra-2026-12-20-031502.png");

  // These options have to match what a plain screenshot uses, shown size and screen colours, or
  // the bytes differ. The false leaves out the SVG.
  ASSERT_EQ(write_picture_files(run_output_, s, dir_, "snap", PictureOptions{PngSize::shown, false, Rendition::screen}), "");
  EXPECT_EQ(file_bytes(result.path), file_bytes(dir_ / "snap.png"));
}

// Shift+F12 and Ctrl+F12: the files of zylometra-snap --svg, and --png shown --svg --print.
TEST_F(ScreenshotFiles, VectorAndPrintPicturesAreTheScriptedRunners) {
  const Screen s = plot_fixture();
  const std::tm when = local_time(2026, 12, 20, 3, 15, 2);
  const ScreenshotResult svg = save_screenshot(s, dir_, when, PictureKey::svg);
  ASSERT_EQ(svg.error, "");
  EXPECT_EQ(svg.path, dir_ / "zylometra-2026-12-20-031502.svg");
  EXPECT_EQ(screenshot_title(svg), "ZYLOMETRA - screenshot saved as " + svg.path.string());
  // The PNG size does not matter here, as only snap.svg is compared.
  ASSERT_EQ(write_picture_files(run_output_, s, dir_, "snap", PictureOptions{PngSize::native, true, Rendition::screen}), "");
  EXPECT_EQ(file_bytes(svg.path), file_bytes(dir_ / "snap.svg"));

  std::ofstream(dir_ / "zylometra-2026-12-20-031502-print.svg") << "taken";  // the set moves on as a whole
  const ScreenshotResult print = save_screenshot(s, dir_, when, PictureKey::print);
  ASSERT_EQ(print.error, "");
  ASSERT_EQ(print.paths.size(), 2u);
  // Only the SVG name of the first attempt was taken, yet both files carry the "-2". A pair that
  // shared no count could not be recognised as one picture.
  EXPECT_EQ(print.paths[0], dir_ / "zylometra-2026-12-20-031502-2-print.png");
  EXPECT_EQ(print.paths[1], dir_ / "zylometra-2026-12-20-031502-2-print.svg");
  // The PNG name of the first attempt was free, so this catches a save that writes the PNG before
  // it finds the SVG name taken.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "zylometra-2026-12-20-031502-print.png"));
  // The title gives the full path of the first file but only the file name of the second, which
  // lies in the same folder.
  EXPECT_EQ(screenshot_title(print), "ZYLOMETRA - pictures for print saved as " + print.paths[0].string() +
                                         " and zylometra-2026-12-20-031502-2-print.svg");
  ASSERT_EQ(write_picture_files(run_output_, s, dir_, "print", PictureOptions{PngSize::shown, true, Rendition::print}), "");
  EXPECT_EQ(file_bytes(print.paths[0]), file_bytes(dir_ / "print.png"));
  EXPECT_EQ(file_bytes(print.paths[1]), file_bytes(dir_ / "print.svg"));
}

TEST_F(ScreenshotFiles, SecondShotInTheSameSecondKeepsTheFirst) {
  const std::tm when = local_time(2026, 12, 20, 3, 15, 2);
  Screen s = plot_fixture();
  const ScreenshotResult first = save_screenshot(s, dir_, when);
  // The other diagonal makes the second picture differ from the first, so overwriting the first
  // file would show in the byte checks below.
  draw_line(s, 0, 349, 639, 0, 12);
  const ScreenshotResult second = save_screenshot(s, dir_, when);
  ASSERT_EQ(first.error, "");
  ASSERT_EQ(second.error, "");
  EXPECT_EQ(second.path, dir_ / "zylometra-2026-12-20-031502-2.png");
  // Compared with a newly built fixture, because s has the second line on it by now.
  EXPECT_EQ(file_bytes(first.path), picture_png(plot_fixture(), PngSize::shown, Rendition::screen));
  EXPECT_NE(file_bytes(first.path), file_bytes(second.path));
}

TEST_F(ScreenshotFiles, MissingPicturesFolderIsMade) {
  // Two folder levels are missing, so the parents have to be made too. The zero time will do, as
  // the name is not checked.
  const ScreenshotResult result = save_screenshot(plot_fixture(), dir_ / "Pictures" / "maths", std::tm{});
  ASSERT_EQ(result.error, "");
  EXPECT_TRUE(std::filesystem::is_regular_file(result.path));
  EXPECT_EQ(result.path.parent_path(), dir_ / "Pictures" / "maths");
}

TEST_F(ScreenshotFiles, UnwritableFolderSaysSoInTheTitle) {
  // A plain file in the folder's place fails for every user, whereas a folder without write
  // permission would not stop root.
  std::ofstream(dir_ / "not-a-folder") << "x";
  const ScreenshotResult result = save_screenshot(plot_fixture(), dir_ / "not-a-folder", std::tm{});
  EXPECT_TRUE(result.path.empty());
  // The folder is named, and what is wrong with it.
  EXPECT_EQ(screenshot_title(result),
            "ZYLOMETRA - screenshot not saved: " + (dir_ / "not-a-folder").string() + " is not a folder");
  // One level further down the folder itself does not exist, so the attempt to make it fails and
  // the system's own reason is reported.
  const ScreenshotResult below = save_screenshot(plot_fixture(), dir_ / "not-a-folder" / "maths", std::tm{});
  EXPECT_EQ(below.error, "cannot make the folder " + (dir_ / "not-a-folder" / "maths").string() + ": Not a directory");
}

// F2's set-up files are named and kept like screenshots, beside them.
TEST_F(ScreenshotFiles, SetUpFilesAreNamedLikeScreenshotsAndNeverReplaced) {
  const std::tm when = local_time(2026, 12, 20, 8, 5, 9);
  EXPECT_EQ(setup_file_name(when), "zylometra-2026-12-20-080509.keys");
  const ScreenshotResult first = save_setup_file("<ret><ret>\n", dir_, when);
  const ScreenshotResult second = save_setup_file("<ret><ret>\n<ret>\n", dir_, when);
  ASSERT_EQ(first.error, "");
  ASSERT_EQ(second.error, "");
  EXPECT_EQ(first.path, dir_ / "zylometra-2026-12-20-080509.keys");
  EXPECT_EQ(second.path, dir_ / "zylometra-2026-12-20-080509-2.keys");
  const std::string text = "<ret><ret>\n";
  // Read after the second save, so this also shows that the first file was left alone. The text is
  // stored unchanged, with its last newline.
  EXPECT_EQ(file_bytes(first.path), std::vector<std::uint8_t>(text.begin(), text.end()));
  EXPECT_EQ(lesson_file_title(first), "ZYLOMETRA - lesson saved as " + first.path.string());
  std::ofstream(dir_ / "not-a-folder") << "x";
  const ScreenshotResult refused = save_setup_file("x", dir_ / "not-a-folder", when);
  EXPECT_TRUE(refused.path.empty());
  EXPECT_EQ(lesson_file_title(refused), "ZYLOMETRA - lesson not saved: " + (dir_ / "not-a-folder").string() +
                                           " is not a folder");
}

TEST(ScreenshotTitle, NamesTheSavedFile) {
  // The title is built from the result alone; no such file has to exist.
  EXPECT_EQ(screenshot_title({"/home/teacher/zylometra-2026-12-20-031502.png", "", {}}),
            "ZYLOMETRA - screenshot saved as /home/teacher/zylometra-2026-12-20-031502.png");
}

}  // namespace
}  // namespace zylo
