// SPDX-License-Identifier: MIT
// Build-time tool: reads gzipped PSF1 console fonts and writes them as C++ data,
// with a table that maps each Latin-1 character to the glyph the font's own
// Unicode table assigns to it.
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> read_gzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (!file) {
    std::fprintf(stderr, "psf_embed: cannot open %s\n", path);
    std::exit(1);
  }
  std::vector<unsigned char> bytes;
  unsigned char chunk[4096];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  gzclose(file);
  return bytes;
}

void emit_font(const char* path, const std::string& name) {
  const std::vector<unsigned char> psf = read_gzip(path);
  if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04) {
    std::fprintf(stderr, "psf_embed: %s is not a PSF1 font\n", path);
    std::exit(1);
  }
  const int glyph_count = (psf[2] & 1) ? 512 : 256;
  const bool has_table = (psf[2] & 2) != 0;
  const int height = psf[3];
  const size_t glyph_bytes = static_cast<size_t>(glyph_count) * height;
  if (psf.size() < 4 + glyph_bytes) {
    std::fprintf(stderr, "psf_embed: %s is truncated\n", path);
    std::exit(1);
  }
  // Latin-1 character -> glyph; characters the font does not name fall back to '?'.
  std::array<int, 256> glyph_of_char;
  glyph_of_char.fill(-1);
  if (has_table) {
    size_t at = 4 + glyph_bytes;
    for (int glyph = 0; glyph < glyph_count && at + 1 < psf.size(); ++glyph) {
      bool in_sequence = false;
      while (at + 1 < psf.size()) {
        const unsigned code = psf[at] | (psf[at + 1] << 8);
        at += 2;
        if (code == 0xFFFF) break;
        if (code == 0xFFFE) in_sequence = true;
        if (!in_sequence && code < 256 && glyph_of_char[code] < 0) glyph_of_char[code] = glyph;
      }
    }
  } else {
    for (int c = 0; c < 256; ++c) glyph_of_char[c] = c;
  }
  const int fallback = glyph_of_char['?'] >= 0 ? glyph_of_char['?'] : 0;

  std::printf("static const unsigned char %s_glyphs[] = {", name.c_str());
  for (size_t i = 0; i < glyph_bytes; ++i) std::printf("%s%u,", i % 16 ? "" : "\n  ", psf[4 + i]);
  std::printf("\n};\n");
  std::printf("const ConsoleFont %s = {8, %d, %s_glyphs, {{", name.c_str(), height, name.c_str());
  for (int c = 0; c < 256; ++c) {
    const int glyph = (c < 32 && c != 0) ? glyph_of_char[c] : glyph_of_char[c];
    std::printf("%s%d,", c % 16 ? "" : "\n  ", glyph >= 0 ? glyph : fallback);
  }
  std::printf("\n}}};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 1) % 2 != 0) {
    std::fprintf(stderr, "usage: psf_embed FONT.psf.gz NAME [FONT.psf.gz NAME]...\n");
    return 2;
  }
  std::printf("// Generated at build time from the Linux console fonts. Do not edit.\n");
  std::printf("#include \"screen/console_font.hpp\"\n\nnamespace zylo {\n\n");
  for (int i = 1; i + 1 < argc; i += 2) emit_font(argv[i], argv[i + 1]);
  std::printf("}  // namespace zylo\n");
  return 0;
}
