// SPDX-License-Identifier: MIT
// The SDL window: presenting frames of the emulated display, taking keys.
//
// The picture is drawn by the CPU into the window's surface and only the host
// pixels that changed are sent to the desktop, so a blinking cursor or one
// typed character costs next to nothing, with or without a graphics card.
#define SDL_MAIN_HANDLED
#include "hosts/window/window_host.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "hosts/blink.hpp"
#include "hosts/host_keys.hpp"
#include "hosts/lesson_state.hpp"
#include "hosts/placement.hpp"
#include "hosts/window/display_choice.hpp"
#include "hosts/window/screenshot.hpp"
#include "hosts/window/user_folders.hpp"
#include "hosts/window/window_icon.hpp"
#include "hosts/window/window_keys.hpp"
#include "hosts/window/x11_lost.hpp"
#include "hosts/window/x_answer.hpp"

namespace zylo {

namespace {

constexpr std::uint64_t kCursorHalfPeriodMs = kCursorBlinkHalfPeriodMs;
constexpr std::uint64_t kBlinkHalfPeriodMs = kTextBlinkHalfPeriodMs;
// How long the title tells where a screenshot or a set-up file went: long
// enough to read the whole path.
constexpr std::uint64_t kSavedFileTitleLeadMs = 1500;
constexpr std::uint64_t kSavedFileTitleMsPerCharacter = 40;
constexpr std::uint64_t kSavedFileTitleShortestMs = 3000;
constexpr std::uint64_t kSavedFileTitleLongestMs = 10000;
constexpr const char* kTitle = "ZYLOMETRA";
// SDL turns SIGTERM and SIGINT into a quit event only when it next looks at its
// events; a signal that comes just before it starts to wait would otherwise be
// taken only at the next key.
constexpr int kLongestWaitMs = 250;
// How long a refused key's field shows inverted: long enough to see, too short to hinder.
constexpr std::uint64_t kFlashMs = 150;

bool any_blinking_cell(const Screen& s) {
  for (const TextCell& cell : s.cells)
    if (cell.fg >= 16) return true;
  return false;
}

bool text_animates(const Screen& s) { return !s.info.graphics && (s.cursor_visible || any_blinking_cell(s)); }

std::string sdl_problem(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

std::tm local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// -1 stands for "no deadline".
int sooner_of(int a_ms, int b_ms) {
  if (a_ms < 0) return b_ms;
  if (b_ms < 0) return a_ms;
  return a_ms < b_ms ? a_ms : b_ms;
}

// F12 alone, with Shift or with Ctrl.
PictureKey picture_key_of(Uint16 modifiers) {
  if (modifiers & KMOD_CTRL) return PictureKey::print;
  if (modifiers & KMOD_SHIFT) return PictureKey::svg;
  return PictureKey::shown;
}

// An X server that takes connections and never replies would hold SDL's
// start forever: it is left out when another desktop is named, and alone it
// is the reason there is no window.
bool skip_silent_x_server(DisplayChoice& choice, std::string& error) {
  const auto x11 = std::find_if(choice.candidates.begin(), choice.candidates.end(),
                                [](const DisplayCandidate& candidate) { return candidate.driver == "x11"; });
  if (x11 == choice.candidates.end() || ask_x_server(x11->name, kXAnswerTimeoutMs) != XAnswer::silent) return true;
  if (choice.candidates.size() == 1) return error = silent_x_server_problem(*x11, kXAnswerTimeoutMs), false;
  choice.candidates.erase(x11);
  return true;
}

// Starts SDL's video on the desktops the environment names, or on the
// user's own driver; false with the one line that says why not.
bool start_video(std::string& error) {
  DisplayChoice choice = choose_display([](const char* name) { return std::getenv(name); });
  if (choice.user_driver.empty()) {
    if (choice.candidates.empty()) return error = no_window_problem(choice, ""), false;
    if (!skip_silent_x_server(choice, error)) return false;
    // Over an empty SDL_VIDEODRIVER too: SDL would fall back to its drivers without a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver_list(choice).c_str(), SDL_HINT_OVERRIDE);
  }
  report_lost_x_server();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return error = no_window_problem(choice, SDL_GetError()), false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (choice.user_driver.empty() && (!driver || shows_no_window(driver)))
    return error = no_window_problem(choice, "", driver ? driver : "none"), false;
  return true;
}

SDL_Rect sdl_rect(PixelRect r) { return SDL_Rect{r.x, r.y, r.width, r.height}; }

// The rectangle that holds every display; empty when SDL knows none.
SDL_Rect desktop_bounds() {
  SDL_Rect all{0, 0, 0, 0};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(i, &display) == 0) SDL_UnionRect(&all, &display, &all);
  }
  return all;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(std::string& error) {
  std::unique_ptr<WindowHost> host(new WindowHost());
  if (!host->create(error)) return nullptr;
  return host;
}

bool WindowHost::create(std::string& error) {
  std::error_code no_folder;
  start_dir_ = std::filesystem::current_path(no_folder);
  SDL_SetMainReady();
  // A plotter in a window, not a game: let the desktop compositor and screen saver be.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!start_video(error)) return false;
  // X11 takes the changed rectangles of the surface directly; through a GPU
  // texture every update would send the whole window.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a usable area the whole display is taken; without that, a common one.
  SDL_Rect usable{0, 0, 1280, 1024};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const PixelRect place = initial_window_rect(PixelRect{usable.x, usable.y, usable.w, usable.h});
  window_ = SDL_CreateWindow(kTitle, place.x, place.y, place.width, place.height, SDL_WINDOW_RESIZABLE);
  if (!window_) return error = sdl_problem("cannot open the window"), false;
  set_window_icon(window_);  // a window without its icon still works
  SDL_SetWindowMinimumSize(window_, 320, 240);
  const SDL_Rect desktop = desktop_bounds();
  const PixelRect largest = clamp_window_size(kLargestWindowSide, kLargestWindowSide, desktop.w, desktop.h);
  SDL_SetWindowMaximumSize(window_, largest.width, largest.height);
  if (!fit_canvas()) return error = sdl_problem("cannot draw in the window"), false;
  SDL_StartTextInput();
  return true;
}

WindowHost::~WindowHost() {
  if (shadow_) SDL_FreeSurface(shadow_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void WindowHost::idle(Screen& s) {
  notice_flash(s);
  SDL_Event event;
  while (SDL_PollEvent(&event)) take_event(s, event);
  settle_ctrl_letter(s, nullptr);
  if (replay_due_) {
    replay_due_ = false;
    throw ProgramReplay{};
  }
  restore_title_if_due();
  show_lesson_title();
  if (hand_next_key(s)) {
    present_if_stale(s);
    return;
  }
  // A changed picture shows at once; the program's next read_key comes back here to wait.
  if (present_if_stale(s)) return;
  if (SDL_WaitEventTimeout(&event, ms_to_wait(s))) {
    take_event(s, event);
    while (SDL_PollEvent(&event)) take_event(s, event);
    settle_ctrl_letter(s, nullptr);
  }
  restore_title_if_due();
  present_if_stale(s);
}

void WindowHost::take_event(Screen& s, const SDL_Event& event) {
  settle_ctrl_letter(s, event.type == SDL_TEXTINPUT ? event.text.text : nullptr);
  switch (event.type) {
    case SDL_QUIT: throw ProgramStopped{};
    case SDL_KEYDOWN: take_key_down(s, event); break;
    case SDL_TEXTINPUT:
      for (const Key key : keys_of_text(event.text.text)) take_user_key(key);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) canvas_stale_ = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      break;
    default: break;
  }
}

void WindowHost::take_key_down(Screen& s, const SDL_Event& event) {
  const SDL_Keysym& keysym = event.key.keysym;
  if (title_until_key_) {
    title_until_key_ = false;
    shown_title_.clear();
    show_lesson_title();
  }
  if (is_fullscreen_toggle(keysym)) {
    if (!event.key.repeat) toggle_fullscreen();
    return;
  }
  if (keysym.sym == SDLK_F12) {
    if (!event.key.repeat) take_screenshot(s, picture_key_of(keysym.mod));
    return;
  }
  if (keysym.sym == SDLK_F2) {
    if (!event.key.repeat) save_lesson();
    return;
  }
  const std::optional<Key> key = key_of_key_press(keysym);
  if (!key) return;
  // SDL queues a press and its text together: the event after a Ctrl+letter
  // press tells whether it typed its letter (settle_ctrl_letter).
  if (is_ctrl_letter(keysym)) {
    ctrl_letter_ = CtrlLetter{keysym, *key};
    return;
  }
  take_user_key(*key);
}

void WindowHost::settle_ctrl_letter(Screen&, const char* next_text) {
  if (!ctrl_letter_) return;
  if (!next_text || !typed_its_letter(ctrl_letter_->keysym, next_text)) take_user_key(ctrl_letter_->key);
  ctrl_letter_.reset();
}

void WindowHost::take_screenshot(const Screen& s, PictureKey key) {
  const ScreenshotResult result = save_screenshot(s, folder_of(UserFolder::pictures), local_time_now(), key);
  show_saved_file_title(screenshot_title(result), result.error.empty());
}

void WindowHost::save_lesson() {
  const ScreenshotResult result =
      save_setup_file(lesson_.record().text(), folder_of(UserFolder::documents), local_time_now());
  show_saved_file_title(lesson_file_title(result), result.error.empty());
}

void WindowHost::say(const std::string& message) { show_saved_file_title(std::string(kTitle) + " - " + message, true); }

std::filesystem::path WindowHost::folder_of(UserFolder folder) const {
  return user_folder(folder, [](const char* name) { return std::getenv(name); }, start_dir_);
}

// What was saved stays long enough to read; what was not stays until the
// user has seen it and pressed a key.
void WindowHost::show_saved_file_title(const std::string& title, bool saved) {
  SDL_SetWindowTitle(window_, title.c_str());
  title_until_key_ = !saved;
  title_back_at_ms_ = 0;
  if (!saved) return;
  const std::uint64_t reading_ms = kSavedFileTitleLeadMs + kSavedFileTitleMsPerCharacter * title.size();
  title_back_at_ms_ =
      SDL_GetTicks64() + std::clamp(reading_ms, kSavedFileTitleShortestMs, kSavedFileTitleLongestMs);
}

void WindowHost::open_lesson(std::shared_ptr<const Script> lesson, LessonStart start) {
  lesson_.open(std::move(lesson), start);
}

void WindowHost::milestone(Screen&, Milestone reached) {
  lesson_.milestone(reached);
  // A lesson being typed ahead is in its file already; what the user drew is kept.
  if (reached == Milestone::graph_shown && !lesson_.typing_ahead()) keep_lesson();
}

std::string WindowHost::keep_lesson() {
  if (!state_file_) return "";
  return save_lesson_file(lesson_.record(), *state_file_);
}

void WindowHost::take_user_key(Key key) {
  if (lesson_.take_user_key(key) == KeyEffect::replay) replay_due_ = true;
}

bool WindowHost::hand_next_key(Screen& s) {
  const std::optional<Key> key = lesson_.next_key();
  if (!key) return false;
  s.keys.push_back(*key);
  return true;
}

std::string WindowHost::lesson_title() const {
  const std::string step = lesson_.step_text();
  return step.empty() ? kTitle : std::string(kTitle) + " - " + step;
}

void WindowHost::show_lesson_title() {
  if (title_back_at_ms_ != 0 || title_until_key_) return;  // a message has the title for now
  std::string title = lesson_title();
  if (title == shown_title_) return;
  SDL_SetWindowTitle(window_, title.c_str());
  shown_title_ = std::move(title);
}

void WindowHost::restore_title_if_due() {
  if (title_back_at_ms_ == 0 || SDL_GetTicks64() < title_back_at_ms_) return;
  title_back_at_ms_ = 0;
  shown_title_.clear();
  show_lesson_title();
}

void WindowHost::notice_flash(const Screen& s) {
  // A flash that has been shown and taken back is over.
  if (flash_ends_at_ms_ != 0 && SDL_GetTicks64() >= flash_ends_at_ms_ && !shown_phase_.flash_on) flash_ends_at_ms_ = 0;
  if (s.flash.count == flashes_seen_) return;
  flashes_seen_ = s.flash.count;
  flash_ends_at_ms_ = SDL_GetTicks64() + kFlashMs;
}

namespace {
// Milliseconds until a deadline (0 once passed), -1 for none.
int ms_until(std::uint64_t deadline_ms) {
  if (deadline_ms == 0) return -1;
  const std::uint64_t now = SDL_GetTicks64();
  return now >= deadline_ms ? 0 : static_cast<int>(deadline_ms - now);
}
}  // namespace

int WindowHost::ms_to_wait(const Screen& s) const {
  const int flash_ms = ms_until(flash_ends_at_ms_);
  const int soonest_ms =
      sooner_of(sooner_of(ms_to_next_phase(s), ms_until(title_back_at_ms_)), flash_ms < 0 ? -1 : flash_ms + 1);
  return sooner_of(soonest_ms, kLongestWaitMs);
}

void WindowHost::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  canvas_stale_ = true;
}

WindowHost::Phase WindowHost::phase_now(const Screen& s) const {
  const std::uint64_t now = SDL_GetTicks64();
  const bool flash_on = flash_ends_at_ms_ != 0 && now < flash_ends_at_ms_;
  if (!text_animates(s)) return Phase{true, true, flash_on};
  return Phase{(now / kBlinkHalfPeriodMs) % 2 == 0, (now / kCursorHalfPeriodMs) % 2 == 0, flash_on};
}

int WindowHost::ms_to_next_phase(const Screen& s) const {
  if (!text_animates(s)) return -1;
  const std::uint64_t now = SDL_GetTicks64();
  return static_cast<int>(kCursorHalfPeriodMs - now % kCursorHalfPeriodMs) + 1;
}

bool WindowHost::picture_stale(const Screen& s) const {
  return canvas_stale_ || exposed_ || s.revision != shown_revision_ || phase_now(s) != shown_phase_;
}

bool WindowHost::present_if_stale(const Screen& s) {
  return picture_stale(s) && present(s);
}

// Sizes a window manager or a user set past what the desktop shows are sent
// back: the window's surface is as large as the window, and SDL computes its
// size in an int, so a window of 32767 by 32767 asks for an impossible amount.
bool WindowHost::hold_window_size() {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const SDL_Rect desktop = desktop_bounds();
  const PixelRect held = clamp_window_size(width, height, desktop.w, desktop.h);
  if (held.width == width && held.height == height) return true;
  SDL_SetWindowSize(window_, held.width, held.height);
  SDL_GetWindowSize(window_, &width, &height);
  return width <= held.width && height <= held.height;
}

// Fetches the window's surface (again after a resize) and the canvas to draw on.
bool WindowHost::fit_canvas() {
  if (!hold_window_size()) return false;  // the size event of the held size comes next
  window_surface_ = SDL_GetWindowSurface(window_);
  if (!window_surface_) return false;
  canvas_ = window_surface_;
  if (window_surface_->format->BytesPerPixel != 4) {
    if (shadow_ && (shadow_->w != window_surface_->w || shadow_->h != window_surface_->h)) {
      SDL_FreeSurface(shadow_);
      shadow_ = nullptr;
    }
    if (!shadow_)
      shadow_ = SDL_CreateRGBSurfaceWithFormat(0, window_surface_->w, window_surface_->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!shadow_) return false;
    canvas_ = shadow_;
  }
  table_valid_ = false;  // texels are in the canvas's format
  return true;
}

// Returns true when the table was rebuilt (every pixel may have changed colour).
bool WindowHost::refresh_colour_table(const Screen& s) {
  if (table_valid_ && table_graphics_ == s.info.graphics && table_palette_ == s.palette) return false;
  shown_colours_ = frame_palette(s);
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t rgb = shown_colours_[i];
    texel_of_attribute_[i] = SDL_MapRGB(canvas_->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
  }
  table_palette_ = s.palette;
  table_graphics_ = s.info.graphics;
  table_valid_ = true;
  return true;
}

bool WindowHost::present(const Screen& s) {
  const Phase phase = phase_now(s);
  RenderOptions options;
  options.blink_visible = phase.blink_visible;
  options.show_cursor = phase.cursor_on;
  options.show_flash = phase.flash_on;
  IndexedFrame frame = render_indexed(s, options);
  shown_revision_ = s.revision;
  shown_phase_ = phase;

  bool whole = false;
  if (canvas_stale_) {
    if (!fit_canvas()) return false;  // no surface now; the next size event tries again
    canvas_stale_ = false;
    whole = true;
  }
  whole = refresh_colour_table(s) || whole;
  const PicturePlacement placement = place_picture(canvas_->w, canvas_->h, frame.width, frame.height);
  if (placement != scaler_.placement || frame.width != scaler_.source_width || frame.height != scaler_.source_height) {
    scaler_ = make_sharp_scaler(placement, frame.width, frame.height);
    whole = true;
  }
  PixelRect area{0, 0, canvas_->w, canvas_->h};
  if (!whole) {
    const std::optional<PixelRect> changed = changed_area(shown_frame_, frame);
    area = changed ? host_area_of(scaler_, *changed) : PixelRect{};
  }
  if (area.width > 0) {
    if (SDL_MUSTLOCK(canvas_)) SDL_LockSurface(canvas_);
    if (whole) SDL_FillRect(canvas_, nullptr, SDL_MapRGB(canvas_->format, 0, 0, 0));
    const TexelCanvas texels{static_cast<std::uint32_t*>(canvas_->pixels), canvas_->w, canvas_->h,
                             canvas_->pitch / 4};
    draw_scaled(scaler_, frame, texel_of_attribute_, area, texels);
    if (SDL_MUSTLOCK(canvas_)) SDL_UnlockSurface(canvas_);
  }
  shown_frame_ = std::move(frame);
  push_to_window(area, whole || exposed_);
  exposed_ = false;
  return true;
}

// Sends the drawn pixels to the desktop: the changed area, or all of it.
void WindowHost::push_to_window(PixelRect area, bool whole_window) {
  if (!whole_window && area.width <= 0) return;
  SDL_Rect rect = whole_window ? SDL_Rect{0, 0, canvas_->w, canvas_->h} : sdl_rect(area);
  if (canvas_ == shadow_) SDL_BlitSurface(shadow_, &rect, window_surface_, &rect);
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

}  // namespace zylo
