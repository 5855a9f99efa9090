/*
 * Classifies a program by its first bytes and, for an ELF, by the shared libraries it asks for.
 * ExecutableType reads the header and picks the branch; the ELF branch goes from the program
 * headers to the dynamic segment, on to the string table and so to the library names, which
 * IsToolkit judges. HeaderFile holds reads within the size seen at opening, and ElfLayout turns
 * bytes into numbers. A table that cannot be read yields an empty list, not an error, so such an
 * ELF still counts as window-compatible.
 */
#include "pm/posix/executable_header.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "pm/posix/regular_file.h"

namespace pm::posix {

namespace {

// However large a file's tables claim to be, no more is read.
constexpr std::uint64_t kMaxTableBytes = 64 * 1024;
// Counts the closing NUL, so the longest name accepted has 255 characters.
constexpr std::uint64_t kMaxNameBytes = 256;
// The scan of the dynamic entries ends once this many names are gathered.
constexpr std::size_t kMaxNeeded = 512;

// Compared as prefixes, so that version suffixes do not matter: "libX11.so" matches libX11.so.6,
// and "libxcb" also takes in libxcb-shm.so.0.
constexpr std::array<std::string_view, 4> kToolkitPrefixes = {"libX11.so", "libxcb", "libwayland-client", "libgtk-"};

bool IsToolkit(std::string_view library) {
    for (std::string_view prefix : kToolkitPrefixes) {
        if (library.starts_with(prefix)) return true;
    }
    // libQt5Gui, libQt6Widgets, ...
    return library.starts_with("libQt") &&
           (library.find("Gui.so") != std::string_view::npos || library.find("Widgets.so") != std::string_view::npos);
}

// Owns the descriptor and closes it once, which is why it cannot be copied. The size is the one
// found at opening; later reads are measured against it.
class HeaderFile {
  public:
    explicit HeaderFile(const std::string& path) {
        const OpenedRegularFile opened = OpenRegularFile(path);
        fd_ = opened.fd;
        if (fd_ >= 0) size_ = std::uint64_t(opened.info.st_size);
    }
    ~HeaderFile() {
        if (fd_ >= 0) close(fd_);
    }
    HeaderFile(const HeaderFile&) = delete;
    HeaderFile& operator=(const HeaderFile&) = delete;

    bool readable() const { return fd_ >= 0 && size_ > 0; }

    // Exactly `length` bytes at `offset`, or nothing.
    std::optional<std::string> read(std::uint64_t offset, std::uint64_t length) const {
        // Subtracting avoids the overflow that offset + length could have: in a 100-byte file, 20
        // bytes at 90 are refused because 20 > 10. The check must precede the allocation, which it
        // limits to the file's size.
        if (offset > size_ || length > size_ - offset) return std::nullopt;
        std::string bytes(length, '\0');
        std::uint64_t done = 0;
        while (done < length) {
            const ssize_t got = pread(fd_, bytes.data() + done, length - done, off_t(offset + done));
            // Zero means the file has shrunk since it was opened; a partial result is never handed
            // out.
            if (got <= 0) return std::nullopt;
            done += std::uint64_t(got);
        }
        return bytes;
    }

    // Up to `limit` bytes at `offset`, fewer at the end of the file.
    std::string readUpTo(std::uint64_t offset, std::uint64_t limit) const {
        if (offset >= size_) return {};
        // A failed read gives an empty string, just like an offset past the end.
        return read(offset, std::min(limit, size_ - offset)).value_or(std::string());
    }

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Fields of an ELF file in its own byte order and width.
class ElfLayout {
  public:
    ElfLayout(bool wide, bool bigEndian) : wide_(wide), bigEndian_(bigEndian) {}
    bool wide() const { return wide_; }
    std::uint64_t word() const { return wide_ ? 8 : 4; }

    // Builds the number from its most significant byte down: the bytes 34 12 are 0x1234 in a
    // little-endian file and 0x3412 in a big-endian one. A field that does not fit in `bytes`
    // reads as 0, which callers rely on for short input. The width may be 8 at most.
    std::uint64_t field(std::string_view bytes, std::size_t at, std::size_t width) const {
        if (at > bytes.size() || width > bytes.size() - at) return 0;
        std::uint64_t value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const auto byte = std::uint8_t(bytes[at + (bigEndian_ ? k : width - 1 - k)]);
            value = (value << 8) | byte;
        }
        return value;
    }
    std::uint64_t address(std::string_view bytes, std::size_t at) const { return field(bytes, at, word()); }

  private:
    bool wide_;
    bool bigEndian_;
};

// The parts of a program header needed to turn load addresses into file positions: `address` is
// where the segment is loaded, `offset` where its bytes lie in the file.
struct Segment {
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t address = 0;
    std::uint64_t fileSize = 0;
};

// Values set by the ELF format. <elf.h> defines macros of the same names, so including it here
// would break these declarations.
constexpr std::uint32_t PT_LOAD = 1;
constexpr std::uint32_t PT_DYNAMIC = 2;
constexpr std::uint64_t DT_NULL = 0;
constexpr std::uint64_t DT_NEEDED = 1;
constexpr std::uint64_t DT_STRTAB = 5;
constexpr std::uint64_t DT_STRSZ = 10;

std::vector<Segment> ReadSegments(const HeaderFile& file, std::string_view header, const ElfLayout& elf) {
    const std::uint64_t tableOffset = elf.address(header, elf.wide() ? 0x20 : 0x1C);
    const std::uint64_t entrySize = elf.field(header, elf.wide() ? 0x36 : 0x2A, 2);
    const std::uint64_t count = elf.field(header, elf.wide() ? 0x38 : 0x2C, 2);
    const std::uint64_t minimum = elf.wide() ? 56 : 32;
    // Both factors are 16-bit fields, so the product cannot overflow. An entry size above the
    // minimum is accepted and used as the stride. A 64-bit header cut off at 52 bytes reads as
    // entry size 0 and ends here.
    if (entrySize < minimum || count == 0 || count * entrySize > kMaxTableBytes) return {};
    const std::optional<std::string> table = file.read(tableOffset, count * entrySize);
    if (!table) return {};
    std::vector<Segment> segments;
    for (std::uint64_t k = 0; k < count; ++k) {
        const std::string_view entry = std::string_view(*table).substr(k * entrySize, entrySize);
        Segment segment;
        segment.type = std::uint32_t(elf.field(entry, 0, 4));
        segment.offset = elf.address(entry, elf.wide() ? 8 : 4);
        segment.address = elf.address(entry, elf.wide() ? 16 : 8);
        segment.fileSize = elf.address(entry, elf.wide() ? 32 : 16);
        segments.push_back(segment);
    }
    return segments;
}

// The file offset of a loaded address, when a loaded segment holds it.
std::optional<std::uint64_t> FileOffsetOf(const std::vector<Segment>& segments, std::uint64_t address) {
    // Dynamic entries give load addresses, not file positions. With a segment at address 0x1000,
    // offset 0x400 and size 0x200, address 0x1010 is at 0x410, while 0x1200 is just outside.
    for (const Segment& segment : segments) {
        if (segment.type == PT_LOAD && address >= segment.address && address - segment.address < segment.fileSize)
            return segment.offset + (address - segment.address);
    }
    return std::nullopt;
}

// The program's dynamic segment: the last one, as the loader takes it.
std::optional<Segment> DynamicSegment(const std::vector<Segment>& segments) {
    std::optional<Segment> dynamic;
    for (const Segment& segment : segments) {
        if (segment.type == PT_DYNAMIC) dynamic = segment;
    }
    return dynamic;
}

// The operands come from the file; a wrapped sum would turn a huge offset into a small end.
std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// The names at `offsets` in the string table at file offset `strings`, read
// as one span from the first name to the end of the last, at most
// kMaxTableBytes; names past that span or without their NUL are skipped.
std::vector<std::string> NamesInTable(const HeaderFile& file, std::uint64_t strings, std::uint64_t stringsSize,
                                      std::vector<std::uint64_t> offsets) {
    std::erase_if(offsets, [stringsSize](std::uint64_t offset) { return offset >= stringsSize; });
    if (offsets.empty()) return {};
    const auto [lowest, highest] = std::minmax_element(offsets.begin(), offsets.end());
    const std::uint64_t first = *lowest;
    if (first > UINT64_MAX - strings) return {};
    // For offsets 10 and 300 in a table of 1000 bytes, the end is min(1000, 556, 65546) = 556, so
    // 546 bytes are read from offset 10. The filter above keeps the end beyond `first`.
    const std::uint64_t end =
        std::min({stringsSize, SaturatingSum(*highest, kMaxNameBytes), SaturatingSum(first, kMaxTableBytes)});
    const std::string span = file.readUpTo(strings + first, end - first);
    std::vector<std::string> names;
    for (const std::uint64_t offset : offsets) {
        const std::uint64_t at = offset - first;
        if (at >= span.size()) continue;
        const std::size_t nul = span.find('\0', at);
        if (nul == std::string::npos || nul - at >= kMaxNameBytes) continue;
        names.push_back(span.substr(at, nul - at));
    }
    return names;
}

// The libraries the ELF names as needed (DT_NEEDED), as far as they can be
// read: each table (program headers, dynamic entries, the names) in one read.
std::vector<std::string> NeededLibraries(const HeaderFile& file, std::string_view header, const ElfLayout& elf) {
    const std::vector<Segment> segments = ReadSegments(file, header, elf);
    const std::optional<Segment> dynamic = DynamicSegment(segments);
    // A statically linked program usually has no dynamic segment and so needs no libraries.
    if (!dynamic) return {};
    const std::string table = file.readUpTo(dynamic->offset, std::min(dynamic->fileSize, kMaxTableBytes));
    // An entry is a tag and a value of one word each: 16 bytes in a 64-bit file, 8 in a 32-bit
    // one.
    const std::uint64_t entrySize = 2 * elf.word();
    std::vector<std::uint64_t> nameOffsets;
    std::optional<std::uint64_t> strings;
    std::uint64_t stringsSize = kMaxTableBytes;
    for (std::uint64_t at = 0; at + entrySize <= table.size() && nameOffsets.size() < kMaxNeeded; at += entrySize) {
        const std::uint64_t tag = elf.address(table, at);
        const std::uint64_t value = elf.address(table, at + elf.word());
        if (tag == DT_NULL) break;
        // Only the offset is kept for now, as the string table's own entry may come later in the
        // list.
        if (tag == DT_NEEDED) nameOffsets.push_back(value);
        if (tag == DT_STRTAB) strings = FileOffsetOf(segments, value);
        if (tag == DT_STRSZ) stringsSize = value;
    }
    if (!strings) return {};
    return NamesInTable(file, *strings, stringsSize, std::move(nameOffsets));
}

// Bytes 4 and 5 give the width and byte order, 2 meaning 64-bit and big-endian. ExecutableType has
// checked that both exist and are 1 or 2.
ULONG ElfType(const HeaderFile& file, std::string_view header) {
    const ElfLayout elf(header[4] == 2, header[5] == 2);
    for (const std::string& library : NeededLibraries(file, header, elf)) {
        if (IsToolkit(library)) return FAPPTYP_WINDOWAPI;
    }
    return FAPPTYP_WINDOWCOMPAT;
}

// An MZ executable's newer header, if e_lfanew points at one.
ULONG MzType(const HeaderFile& file, std::string_view header) {
    const ElfLayout little(false, false);
    const std::uint64_t next = little.field(header, 0x3C, 4);
    const std::string signature = file.readUpTo(next, 4);
    // The length is given because the signature contains NULs. An offset past the end of the file
    // leaves the signature empty, and the program counts as DOS.
    if (signature == std::string_view("PE\0\0", 4)) return FAPPTYP_WINDOWSPROT;
    if (signature.starts_with("NE")) return FAPPTYP_WINDOWSREAL;
    return FAPPTYP_DOS;
}

}  // namespace

std::optional<ULONG> ExecutableType(const std::string& path) {
    const HeaderFile file(path);
    if (!file.readable()) return std::nullopt;
    // 64 bytes hold a whole 64-bit ELF header and just reach the end of the MZ field at 0x3C. A
    // 32-bit ELF header needs only 52.
    const std::string header = file.readUpTo(0, 64);
    if (header.starts_with("#!")) return FAPPTYP_WINDOWCOMPAT;
    if (header.size() >= 52 &&
        header.starts_with("\x7f"
                           "ELF") &&
        (header[4] == 1 || header[4] == 2) && (header[5] == 1 || header[5] == 2))
        return ElfType(file, header);
    if (header.size() >= 0x40 && (header.starts_with("MZ") || header.starts_with("ZM"))) return MzType(file, header);
    // Too short to hold the field at 0x3C, so there is no newer header to look for.
    if (header.size() >= 2 && (header.starts_with("MZ") || header.starts_with("ZM"))) return FAPPTYP_DOS;
    return std::nullopt;
}

}  // namespace pm::posix
