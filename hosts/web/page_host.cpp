// SPDX-License-Identifier: MIT
// The page host: the only code of the program that talks to the browser.
#include "hosts/web/page_host.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "hosts/page_link.hpp"
#include "hosts/picture_keys.hpp"
#include "hosts/placement.hpp"
#include "hosts/setup_file.hpp"
#include "hosts/sharp_scale.hpp"
#include "hosts/svg_picture.hpp"
#include "hosts/web/browser_keys.hpp"
#include "hosts/web/page_frame.hpp"

namespace zylo {

namespace {

// Longest key text the page hands over in one piece.
constexpr int kKeyEventCapacity = 64;

// The longest the page goes without taking its events while keys are typed ahead.
constexpr double kTypeAheadSliceMs = 50;

// The work is kept in the address once the user pauses this long, after
// the frame is on the screen: making the link would delay the frame.
constexpr int kKeepWorkPauseMs = 40;

// The page side lives in page.js as Module.zylometraPage.
EM_JS(void, page_canvas_room, (int* width, int* height), {
  var room = Module.zylometraPage.room();
  HEAP32[width >> 2] = room.width;
  HEAP32[height >> 2] = room.height;
});

// The frame at the display's native size (texels: the rows area.y to
// area.y + area.height - 1 of it); the page scales it to the placement.
// The display frame (attribute pixels and colours) goes along only for a
// test that watches the page: copying it costs more than showing it.
EM_JS(void, page_show_frame,
      (const std::uint32_t* texels, int width, int height, int x, int y, int area_width, int area_height,
       int target_width, int target_height, int prescale_x, int prescale_y, const std::uint8_t* pixels,
       const std::uint32_t* colours),
      {
        var page = Module.zylometraPage;
        page.showFrame(
            HEAPU8.subarray(texels + y * width * 4, texels + (y + area_height) * width * 4),
            {x : x, y : y, width : area_width, height : area_height},
            {width : target_width, height : target_height, prescaleX : prescale_x, prescaleY : prescale_y},
            {width : width, height : height, pixels : page.watched ? HEAPU8.slice(pixels, pixels + width * height) : null,
             colours : page.watched ? Array.from(HEAPU32.subarray(colours >> 2, (colours >> 2) + 16)) : null});
      });

EM_JS(int, page_watched, (), { return Module.zylometraPage.watched ? 1 : 0; });
EM_JS(void, page_note_plain_wait, (), { Module.zylometraPage.noteWait(null, null, 0); });

EM_JS(void, page_note_wait,
      (const std::uint8_t* pixels, int width, int height, const std::uint32_t* colours, const char* text,
       int columns),
      {
        Module.zylometraPage.noteWait(
            {width : width, height : height, pixels : HEAPU8.slice(pixels, pixels + width * height),
             colours : Array.from(HEAPU32.subarray(colours >> 2, (colours >> 2) + 16))},
            HEAPU8.slice(text, text + 25 * columns), columns);
      });

EM_JS(int, page_take_key_event, (char* buffer, int capacity), {
  return Module.zylometraPage.takeKeyEvent(buffer, capacity);
});

// Sleeps until the browser has painted what the program showed.
EM_ASYNC_JS(void, page_paint, (), { await Module.zylometraPage.painted(); });

// Sleeps (the wasm stack unwound) until a key is pressed, the page is
// resized, or timeout_ms have passed (-1: no time-out).
EM_ASYNC_JS(void, page_wait_for_event, (int timeout_ms), { await Module.zylometraPage.waitForEvent(timeout_ms); });

// The text cursor above the canvas (width 0: none), blinking by itself.
EM_JS(void, page_show_cursor,
      (int x, int y, int width, int height, int display_x, int display_y, int display_width, int display_height,
       int attribute, std::uint32_t colour, int half_period_ms),
      {
        Module.zylometraPage.showCursor(
            width > 0 ? {x : x, y : y, width : width, height : height} : null,
            {x : display_x, y : display_y, width : display_width, height : display_height, attribute : attribute},
            colour, half_period_ms);
      });

EM_JS(void, page_download_picture, (const std::uint32_t* texels, int width, int height, const char* name), {
  Module.zylometraPage.downloadPicture(HEAPU8.slice(texels, texels + width * height * 4), width, height,
                                       UTF8ToString(name));
});

EM_JS(void, page_download_text, (const char* text, const char* type, const char* name), {
  Module.zylometraPage.downloadText(UTF8ToString(text), UTF8ToString(type), UTF8ToString(name));
});

// The print PNG: the print SVG drawn by the browser's canvas at one pixel a picture unit.
EM_JS(void, page_download_drawing, (const char* svg, int width, int height, const char* name), {
  Module.zylometraPage.downloadDrawing(UTF8ToString(svg), width, height, UTF8ToString(name));
});

EM_JS(void, page_show_notice, (const char* text), { Module.zylometraPage.showNotice(UTF8ToString(text)); });

// The page shares a link with this fragment, or keeps it in its address.
EM_JS(void, page_share_setup, (const char* fragment), { Module.zylometraPage.shareSetup(UTF8ToString(fragment)); });
EM_JS(void, page_keep_work, (const char* fragment), { Module.zylometraPage.keepWork(UTF8ToString(fragment)); });
EM_JS(void, page_lesson_stopped, (), { Module.zylometraPage.lessonStopped(); });

// The lesson so far, kept in the browser's storage (page.js).
constexpr const char* kStoredLessonName = "zylometra-last-lesson";
EM_JS(void, page_store_lesson, (const char* name, const char* text), {
  Module.zylometraPage.storeLesson(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(char*, page_stored_lesson, (const char* name), {
  return stringToNewUTF8(Module.zylometraPage.storedLesson(UTF8ToString(name)));
});

// The page's request for a link to the set-up (F2).
constexpr std::string_view kShareSetupEvent = "share:setup";

// The page's picture key events (page.js): "picture:" and the key's name.
constexpr std::string_view kPictureEventPrefix = "picture:";
struct PictureEvent {
  std::string_view name;
  PictureKey key;
};
constexpr PictureEvent kPictureEvents[] = {
    {"shown", PictureKey::shown}, {"svg", PictureKey::svg}, {"print", PictureKey::print}};

std::tm local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The browser downloads the files of a picture key, named as the window names them.
void download_pictures(const Screen& s, PictureKey key) {
  const std::string stem = picture_stem(local_time_now());
  for (const PictureKeyFile& file : files_of(key)) {
    const std::string name = stem + file.ending;
    if (file.format == PictureFormat::svg) {
      page_download_text(encode_svg(s, file.rendition).c_str(), "image/svg+xml", name.c_str());
    } else if (file.rendition == Rendition::print) {
      const VectorPicture drawing = vector_picture(s, Rendition::print);
      page_download_drawing(encode_svg(drawing).c_str(), static_cast<int>(std::ceil(drawing.width)),
                            static_cast<int>(std::ceil(drawing.height)), name.c_str());
    } else {
      const std::array<std::uint32_t, 16> colours = picture_colours(s, file.rendition);
      // render_indexed's defaults are the picture files' frame: blinking text shown, no cursor.
      const std::vector<std::uint32_t> texels = shown_picture(render_indexed(s), canvas_texels(colours));
      page_download_picture(texels.data(), kShownWidth, kShownHeight, name.c_str());
    }
  }
}

std::optional<PictureKey> picture_key_of(std::string_view event) {
  if (!event.starts_with(kPictureEventPrefix)) return std::nullopt;
  event.remove_prefix(kPictureEventPrefix.size());
  for (const PictureEvent& picture : kPictureEvents)
    if (event == picture.name) return picture.key;
  return std::nullopt;
}

// The key wait's picture for the page's test hooks: the frame as picture
// files show it (blink visible, no cursor) and the character grid.
// `shown` is the frame on the canvas when it is that picture (blinking text
// in its visible phase), so it need not be rendered again.
void note_wait(const Screen& s, const IndexedFrame* shown) {
  if (!page_watched()) return page_note_plain_wait();
  const IndexedFrame frame = shown ? IndexedFrame{} : render_indexed(s);
  const IndexedFrame& picture = shown ? *shown : frame;
  const std::array<std::uint32_t, 16> colours = frame_palette(s);
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string line = text_row(s, row);
    line.resize(static_cast<size_t>(s.info.columns), ' ');
    text += line;
  }
  page_note_wait(picture.pixels.data(), picture.width, picture.height, colours.data(), text.data(),
                 s.info.columns);
}

}  // namespace

void PageHost::idle(Screen& s) {
  take_page_events();
  // Typing ahead runs without waiting; it lets the page breathe now and then,
  // so that it shows how far it is and a key of the user's can come in.
  const double now = emscripten_get_now();
  if (now - last_breath_ms_ >= kTypeAheadSliceMs) {
    if ((!pending_.empty() && pending_.front().typed_ahead) || lesson_.typing_ahead()) {  // typed ahead first
      present(s);
      page_wait_for_event(0);
      take_page_events();
    }
    last_breath_ms_ = emscripten_get_now();
  }
  if (hand_next_key(s)) return;
  present(s);
  if (warm_up_) {
    page_paint();  // the first frame on the screen before the warm-up's time
    std::exchange(warm_up_, nullptr)();
  }
  note_wait(s, canvas_.source.blink_visible ? &canvas_.frame : nullptr);
  for (bool work_kept = false;;) {
    present(s);
    int timeout_ms = ms_to_next_phase(s, emscripten_get_now());
    if (!work_kept && (timeout_ms < 0 || timeout_ms > kKeepWorkPauseMs)) timeout_ms = kKeepWorkPauseMs;
    page_wait_for_event(timeout_ms);
    take_page_events();
    if (hand_next_key(s)) return;
    if (!work_kept) {
      keep_work();
      store_lesson();
    }
    work_kept = true;
  }
}

void PageHost::type_ahead(std::vector<Key> keys) {
  for (const Key key : keys) pending_.push_back({key, false, std::nullopt, true});
}

void PageHost::open_lesson(std::shared_ptr<const Script> lesson, LessonStart start) {
  lesson_.open(std::move(lesson), start);
}

void PageHost::milestone(Screen&, Milestone reached) {
  lesson_.milestone(reached);
  if (reached == Milestone::graph_shown && !lesson_.typing_ahead()) lesson_to_store_ = true;
}

void PageHost::store_lesson() {
  if (!lesson_to_store_) return;
  page_store_lesson(kStoredLessonName, lesson_.record().text().c_str());
  lesson_to_store_ = false;
}

std::string PageHost::stored_lesson() {
  char* text = page_stored_lesson(kStoredLessonName);
  std::string lesson(text);
  std::free(text);
  return lesson;
}

bool PageHost::typing_ahead() const {
  return lesson_.typing_ahead() ||
         std::any_of(pending_.begin(), pending_.end(), [](const PageEvent& event) { return event.typed_ahead; });
}

void PageHost::stop_typing_ahead() {
  const auto ahead = std::erase_if(pending_, [](const PageEvent& event) { return event.typed_ahead; });
  const bool lesson_ahead = lesson_.typing_ahead();
  lesson_.stop_typing_ahead();
  if (ahead > 0 || lesson_ahead) page_lesson_stopped();
}

void PageHost::keep_work() {
  // A lesson of steps keeps the address it was opened from: a reload opens
  // the whole lesson again, where a set-up would hold only its last form.
  if (!setup_script_ || lesson_.has_lesson()) return;
  if (default_setup_.empty()) {
    PlotSettings defaults;
    reset_settings(defaults);
    default_setup_ = setup_script(defaults);
  }
  std::string setup = setup_script_();
  if (setup == kept_setup_) return;
  page_keep_work(setup == default_setup_ ? "" : page_link_of_script(setup).c_str());
  kept_setup_ = std::move(setup);
}

// Moves the key presses the page has queued behind the pending ones.
void PageHost::take_page_events() {
  char event[kKeyEventCapacity];
  for (int length; (length = page_take_key_event(event, kKeyEventCapacity)) > 0;) {
    const std::string_view text(event, static_cast<size_t>(length));
    if (text == kShareSetupEvent) {
      pending_.push_back({Key::none, true, std::nullopt});
      continue;
    }
    if (text.starts_with(kPictureEventPrefix)) {
      if (const std::optional<PictureKey> key = picture_key_of(text)) pending_.push_back({Key::none, false, key});
      continue;
    }
    const std::vector<Key> keys = keys_of_browser_event(text);
    const bool steps = keys.size() == 1 && (keys[0] == Key::page_up || keys[0] == Key::page_down);
    // Stopping is rare and its code large: a page compiles it at its first
    // call, which should not be the pupil's first key.
    if (!keys.empty() && !steps && typing_ahead()) stop_typing_ahead();
    for (const Key key : keys) pending_.push_back({key, false, std::nullopt});
  }
}

// Hands one key to the program; a request to share that comes first is
// answered now, as the program has taken every key before it.
bool PageHost::hand_next_key(Screen& s) {
  for (;;) {
    if (const std::optional<Key> key = lesson_.next_key()) {
      s.keys.push_back(*key);
      return true;
    }
    if (pending_.empty()) return false;
    PageEvent next = std::move(pending_.front());
    pending_.pop_front();
    if (next.picture) {
      download_pictures(s, *next.picture);
    } else if (next.share_setup) {
      // Once a graph is finished the link carries the lesson of steps; before, the set-up.
      if (lesson_.record().step_count() > 0) page_share_setup(page_link_of_script(lesson_.record().text()).c_str());
      else if (setup_script_) page_share_setup(page_link_of_script(setup_script_()).c_str());
    } else if (next.typed_ahead) {
      s.keys.push_back(next.key);
      return true;
    } else if (lesson_.take_user_key(next.key) == KeyEffect::replay) {
      pending_.clear();
      throw ProgramReplay{};
    }
  }
}

void PageHost::present(const Screen& s) {
  present_frame(s);
  present_cursor(s);
}

void PageHost::present_cursor(const Screen& s) {
  const PixelRect canvas = canvas_.placement.target;
  const std::optional<CursorMark> mark = cursor_mark(s, canvas.width, canvas.height);
  if (shown_cursor_sent_ && mark == shown_cursor_) return;
  shown_cursor_ = mark;
  shown_cursor_sent_ = true;
  const CursorMark m = mark.value_or(CursorMark{});
  const std::uint32_t colour = frame_palette(s)[m.attribute & 15];
  page_show_cursor(m.canvas_area.x, m.canvas_area.y, m.canvas_area.width, m.canvas_area.height, m.display_area.x,
                   m.display_area.y, m.display_area.width, m.display_area.height, m.attribute, colour,
                   kCursorBlinkHalfPeriodMs);
}

void PageHost::present_frame(const Screen& s) {
  int room_width = 0, room_height = 0;
  page_canvas_room(&room_width, &room_height);
  const std::optional<PixelRect> area = update_canvas_frame(canvas_, s, emscripten_get_now(), room_width, room_height);
  if (!area) return;
  const IndexedFrame& frame = canvas_.frame;
  const PicturePlacement& placement = canvas_.placement;
  page_show_frame(canvas_.texels.data(), frame.width, frame.height, area->x, area->y, area->width, area->height,
                  placement.target.width, placement.target.height, placement.prescale_x, placement.prescale_y,
                  frame.pixels.data(), canvas_.source.colours.data());
}

void PageHost::show_notice(std::string_view text) { page_show_notice(std::string(text).c_str()); }

}  // namespace zylo
