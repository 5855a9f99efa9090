// The application type read from a program's header, on real files: small
// ELF images built here in both widths and byte orders, the test program
// itself, and damaged or hostile files that must neither crash nor stall it.
#include "pm/posix/executable_header.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pennant::test {
namespace {

using pm::posix::ExecutableType;

// Writes integers of the image's width and byte order.
class ElfImage {
  public:
    ElfImage(bool wide, bool bigEndian) : wide_(wide), bigEndian_(bigEndian) {}

    void put(std::size_t at, std::uint64_t value, std::size_t width) {
        if (bytes.size() < at + width) bytes.resize(at + width);
        for (std::size_t k = 0; k < width; ++k) {
            const std::size_t shift = 8 * (bigEndian_ ? width - 1 - k : k);
            bytes[at + k] = char((value >> shift) & 0xFF);
        }
    }
    void word(std::size_t at, std::uint64_t value) { put(at, value, wide_ ? 8 : 4); }
    void text(std::size_t at, std::string_view text) {
        if (bytes.size() < at + text.size()) bytes.resize(at + text.size());
        bytes.replace(at, text.size(), text);
    }

    // A file header, a loaded segment of `loaded` bytes from the start of
    // the file at address 0x1000, a dynamic segment at `dynamicAt` and
    // `entries` (tag, value) there.
    void build(std::size_t dynamicAt, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& entries,
               std::uint64_t loaded = 0x10000) {
        text(0,
             "\x7f"
             "ELF");
        bytes.resize(wide_ ? 64 : 52);
        bytes[4] = wide_ ? 2 : 1;
        bytes[5] = bigEndian_ ? 2 : 1;
        bytes[6] = 1;
        const std::size_t phoff = wide_ ? 64 : 52;
        const std::size_t phentsize = wide_ ? 56 : 32;
        word(wide_ ? 0x20 : 0x1C, phoff);
        put(wide_ ? 0x36 : 0x2A, phentsize, 2);
        put(wide_ ? 0x38 : 0x2C, 2, 2);
        segment(phoff, 1, 0, 0x1000, loaded);
        const std::size_t entrySize = wide_ ? 16 : 8;
        segment(phoff + phentsize, 2, dynamicAt, 0x1000 + dynamicAt, entries.size() * entrySize);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            word(dynamicAt + k * entrySize, entries[k].first);
            word(dynamicAt + k * entrySize + entrySize / 2, entries[k].second);
        }
    }

    std::string bytes;

  private:
    void segment(std::size_t at, std::uint32_t type, std::uint64_t offset, std::uint64_t address, std::uint64_t size) {
        put(at, type, 4);
        word(at + (wide_ ? 8 : 4), offset);
        word(at + (wide_ ? 16 : 8), address);
        word(at + (wide_ ? 32 : 16), size);
    }
    bool wide_;
    bool bigEndian_;
};

constexpr std::uint64_t DT_NEEDED = 1, DT_STRTAB = 5, DT_STRSZ = 10;

// An image needing `libraries`, with its strings at offset 0x400; the
// library names come after `symbols` bytes of other names, as a linker
// writes them.
std::string NeedingImage(bool wide, bool bigEndian, const std::vector<std::string>& libraries,
                         std::size_t symbols = 0) {
    ElfImage image(wide, bigEndian);
    std::string strings(1, '\0');
    for (std::size_t k = 0; strings.size() < symbols; ++k) strings += "symbol" + std::to_string(k) + '\0';
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entries;
    for (const std::string& library : libraries) {
        entries.emplace_back(DT_NEEDED, strings.size());
        strings += library + '\0';
    }
    entries.emplace_back(DT_STRTAB, 0x1000 + 0x400);
    entries.emplace_back(DT_STRSZ, strings.size());
    entries.emplace_back(0, 0);
    image.build(0x200, entries, 0x400 + strings.size());
    image.text(0x400, strings);
    return image.bytes;
}

class ExecutableHeader : public ::testing::Test {
  protected:
    std::optional<ULONG> typeOf(const std::string& bytes) {
        const std::string path = folder / ("file" + std::to_string(count_++));
        WriteWholeFile(path, bytes);
        return ExecutableType(path);
    }
    TempFolder folder;

  private:
    int count_ = 0;
};

TEST_F(ExecutableHeader, AnElfLinkedToAToolkitIsAWindowProgramInEveryLayout) {
    for (const bool wide : {true, false}) {
        for (const bool bigEndian : {false, true}) {
            SCOPED_TRACE(std::to_string(wide) + std::to_string(bigEndian));
            EXPECT_EQ(typeOf(NeedingImage(wide, bigEndian, {"libc.so.6", "libgtk-3.so.0"})), FAPPTYP_WINDOWAPI);
            EXPECT_EQ(typeOf(NeedingImage(wide, bigEndian, {"libc.so.6", "libm.so.6"})), FAPPTYP_WINDOWCOMPAT);
        }
    }
}

// A large program's string table holds its symbols' names first and the
// libraries at the end, far past the first 64 KiB.
TEST_F(ExecutableHeader, TheLibrariesAreFoundAtTheEndOfALargeStringTable) {
    for (const std::size_t symbols : {std::size_t(70'000), std::size_t(1'000'000)}) {
        EXPECT_EQ(typeOf(NeedingImage(true, false, {"libc.so.6", "libQt6Gui.so.6", "libm.so.6"}, symbols)),
                  FAPPTYP_WINDOWAPI)
            << symbols;
        EXPECT_EQ(typeOf(NeedingImage(false, true, {"libc.so.6", "libm.so.6"}, symbols)), FAPPTYP_WINDOWCOMPAT)
            << symbols;
    }
}

TEST_F(ExecutableHeader, TheToolkitsAreKnownByTheirLibraries) {
    for (const char* library : {"libX11.so.6", "libxcb.so.1", "libwayland-client.so.0", "libQt6Gui.so.6",
                                "libQt5Widgets.so.5", "libgtk-4.so.1"})
        EXPECT_EQ(typeOf(NeedingImage(true, false, {library})), FAPPTYP_WINDOWAPI) << library;
    for (const char* library : {"libQt6Core.so.6", "libXau.so.6", "libgtkish.so"})
        EXPECT_NE(typeOf(NeedingImage(true, false, {library})), FAPPTYP_WINDOWAPI) << library;
}

TEST_F(ExecutableHeader, RealProgramsScriptsAndDosAndWindowsHeaders) {
    EXPECT_EQ(ExecutableType("/proc/self/exe"), FAPPTYP_WINDOWAPI);  // linked to Qt Widgets
    EXPECT_EQ(ExecutableType("/bin/true"), FAPPTYP_WINDOWCOMPAT);
    EXPECT_EQ(typeOf("#!/bin/sh\nexit 0\n"), FAPPTYP_WINDOWCOMPAT);
    std::string mz("MZ");
    mz.resize(0x40);
    EXPECT_EQ(typeOf(mz), FAPPTYP_DOS);
    mz[0x3C] = 0x40;
    EXPECT_EQ(typeOf(mz + std::string("PE\0\0", 4)), FAPPTYP_WINDOWSPROT);
    EXPECT_EQ(typeOf(mz + "NE"), FAPPTYP_WINDOWSREAL);
    EXPECT_EQ(typeOf(mz + "P"), FAPPTYP_DOS);  // the newer header cut short
    EXPECT_EQ(typeOf(""), std::nullopt);
    EXPECT_EQ(typeOf("plain text"), std::nullopt);
    EXPECT_EQ(ExecutableType(folder / "missing"), std::nullopt);
    EXPECT_EQ(ExecutableType(folder.path()), std::nullopt);
}

TEST_F(ExecutableHeader, AFifoInTheProgramsPlaceDoesNotStallTheQuery) {
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ExecutableType(fifo), std::nullopt);
}

TEST_F(ExecutableHeader, ATruncatedProgramGivesAnAnswerAtEveryLength) {
    const std::string whole = ReadWholeFile("/proc/self/exe");
    for (const std::size_t length : {std::size_t(4), std::size_t(16), std::size_t(51), std::size_t(52), std::size_t(64),
                                     std::size_t(120), std::size_t(4096), whole.size() / 2}) {
        const std::optional<ULONG> type = typeOf(whole.substr(0, length));
        if (length < 52) {
            EXPECT_EQ(type, std::nullopt) << length;
        } else {
            EXPECT_TRUE(type == FAPPTYP_WINDOWCOMPAT || type == FAPPTYP_WINDOWAPI) << length;
        }
    }
}

TEST_F(ExecutableHeader, HostileTablesAreReadNoFurtherThanTheFile) {
    // A program header table far past the end, and one claiming 65535 entries.
    ElfImage farTable(true, false);
    farTable.build(0x200, {{0, 0}});
    farTable.word(0x20, 0xFFFFFFFFFFFFFFF0ull);
    EXPECT_EQ(typeOf(farTable.bytes), FAPPTYP_WINDOWCOMPAT);
    ElfImage manyEntries(true, false);
    manyEntries.build(0x200, {{0, 0}});
    manyEntries.put(0x38, 0xFFFF, 2);
    EXPECT_EQ(typeOf(manyEntries.bytes), FAPPTYP_WINDOWCOMPAT);

    // Names past the strings, strings at an address no segment loads, and
    // offsets that wrap around.
    EXPECT_EQ(typeOf([] {
                  ElfImage image(true, false);
                  image.build(0x200, {{DT_NEEDED, 0xFFFFFFFFFFFFFF00ull},
                                      {DT_NEEDED, 0x7FFF},
                                      {DT_STRTAB, 0x1400},
                                      {DT_STRSZ, 0xFFFFFFFFFFFFFFFFull},
                                      {0, 0}});
                  image.text(0x400, std::string("\0libgtk-3.so.0", 14));
                  return image.bytes;
              }()),
              FAPPTYP_WINDOWCOMPAT);
    EXPECT_EQ(typeOf([] {
                  ElfImage image(false, true);
                  image.build(0x100, {{DT_NEEDED, 1}, {DT_STRTAB, 0xFFFFFFF0}, {0, 0}});
                  return image.bytes;
              }()),
              FAPPTYP_WINDOWCOMPAT);
    // A name without its terminating NUL at the end of the file.
    EXPECT_EQ(typeOf([] {
                  ElfImage image(true, false);
                  image.build(0x200, {{DT_NEEDED, 1}, {DT_STRTAB, 0x1400}, {0, 0}});
                  image.text(0x400, std::string("\0libgtk-3.so.0", 14));
                  return image.bytes;
              }()),
              FAPPTYP_WINDOWCOMPAT);
    // A dynamic table of nothing but needed entries and no end.
    EXPECT_EQ(typeOf([] {
                  std::vector<std::pair<std::uint64_t, std::uint64_t>> endless(5000, {DT_NEEDED, 0});
                  ElfImage image(true, false);
                  image.build(0x200, endless);
                  return image.bytes;
              }()),
              FAPPTYP_WINDOWCOMPAT);
}

// The fuzzer's seeds give their types, and every case it found since gives
// an answer without a fault (on each build, under the sanitizers in CI).
TEST(ExecutableHeaderFuzzCases, SeedsGiveTheirTypesAndEveryCaseAnAnswer) {
    namespace fs = std::filesystem;
    const std::map<std::string, ULONG> seeds = {
        {"elf64_little_gtk", FAPPTYP_WINDOWAPI},
        {"elf32_big_plain", FAPPTYP_WINDOWCOMPAT},
        {"elf64_big_qt_two_dynamic", FAPPTYP_WINDOWAPI},
        {"elf32_little_x11_after_symbols", FAPPTYP_WINDOWAPI},
        {"mz_pe", FAPPTYP_WINDOWSPROT},
        {"mz_ne", FAPPTYP_WINDOWSREAL},
        {"script", FAPPTYP_WINDOWCOMPAT},
    };
    std::size_t seedsSeen = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(PENNANT_SOURCE_DIR) / "fuzz/corpus/executable_header")) {
        const std::string name = entry.path().filename().string();
        const std::optional<ULONG> type = ExecutableType(entry.path());
        if (const auto seed = seeds.find(name); seed != seeds.end()) {
            EXPECT_EQ(type, seed->second) << name;
            ++seedsSeen;
        }
    }
    EXPECT_EQ(seedsSeen, seeds.size());
}

}  // namespace
}  // namespace pennant::test
