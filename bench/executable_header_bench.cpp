// The program-header reader on a hostile 3 MiB ELF: 1,169 dynamic segments
// over one dynamic table of 512 needed names spread across a 3 MiB string
// table. Reports the reads and the bytes read per query, from the kernel's
// own count (/proc/self/io), beside the same for this benchmark program.
//   build/bench/bench_executable_header_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "pm/posix/executable_header.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

void PutLittle(std::string& bytes, std::size_t at, std::uint64_t value, std::size_t width) {
    for (std::size_t k = 0; k < width; ++k) bytes[at + k] = char((value >> (8 * k)) & 0xFF);
}

std::string HostileElf() {
    constexpr std::size_t kSize = 3 * 1024 * 1024;
    constexpr std::size_t kHeaders = 65520 / 56;  // as many as the reader's table bound lets through
    constexpr std::size_t kTableAt = 64;
    constexpr std::size_t kDynamicAt = kTableAt + kHeaders * 56;
    constexpr std::size_t kStringsAt = kDynamicAt + 64 * 1024;
    std::string bytes(kSize, '\0');
    bytes.replace(0, 4,
                  "\x7f"
                  "ELF");
    bytes[4] = 2;  // 64-bit
    bytes[5] = 1;  // little-endian
    bytes[6] = 1;
    PutLittle(bytes, 0x20, kTableAt, 8);
    PutLittle(bytes, 0x36, 56, 2);
    PutLittle(bytes, 0x38, kHeaders, 2);
    for (std::size_t k = 0; k < kHeaders; ++k) {
        const std::size_t at = kTableAt + k * 56;
        const bool load = k == 0;
        PutLittle(bytes, at, load ? 1 : 2, 4);                   // PT_LOAD, then PT_DYNAMIC
        PutLittle(bytes, at + 8, load ? 0 : kDynamicAt, 8);      // offset
        PutLittle(bytes, at + 16, load ? 0 : kDynamicAt, 8);     // address
        PutLittle(bytes, at + 32, load ? kSize : 64 * 1024, 8);  // size in the file
    }
    std::size_t entry = kDynamicAt;
    auto dynamic = [&](std::uint64_t tag, std::uint64_t value) {
        PutLittle(bytes, entry, tag, 8);
        PutLittle(bytes, entry + 8, value, 8);
        entry += 16;
    };
    const std::size_t stringsSize = kSize - kStringsAt;
    dynamic(5, kStringsAt);                                                     // DT_STRTAB
    dynamic(10, stringsSize);                                                   // DT_STRSZ
    for (std::size_t k = 0; k < 512; ++k) dynamic(1, k * (stringsSize / 512));  // DT_NEEDED
    for (std::size_t at = kStringsAt; at + 16 <= kSize; at += 16) bytes.replace(at, 16, "libnothing.so.1", 16);
    return bytes;
}

struct ReadCount {
    double reads = 0;
    double bytes = 0;
};

ReadCount ReadsSoFar() {
    std::ifstream io("/proc/self/io");
    ReadCount count;
    std::string key;
    double value = 0;
    while (io >> key >> value) {
        if (key == "syscr:") count.reads = value;
        if (key == "rchar:") count.bytes = value;
    }
    return count;
}

void BM_HostileElf(benchmark::State& state) {
    static test::TempFolder folder;
    const std::string path = folder / "hostile";
    test::WriteWholeFile(path, HostileElf());
    // What reading the count itself costs.
    const ReadCount first = ReadsSoFar();
    const ReadCount second = ReadsSoFar();
    const ReadCount own{second.reads - first.reads, second.bytes - first.bytes};
    double reads = 0;
    double bytes = 0;
    for (auto _ : state) {
        const ReadCount before = ReadsSoFar();
        benchmark::DoNotOptimize(pm::posix::ExecutableType(path));
        const ReadCount after = ReadsSoFar();
        reads += after.reads - before.reads - own.reads;
        bytes += after.bytes - before.bytes - own.bytes;
    }
    state.counters["reads"] = benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
    state.counters["MB_read"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HostileElf)->Unit(benchmark::kMillisecond);

void BM_ThisProgram(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(pm::posix::ExecutableType("/proc/self/exe"));
}
BENCHMARK(BM_ThisProgram)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pennant

BENCHMARK_MAIN();
