// The fuzzer's seeds and every case it found, on each build: any of them
// loads, and what a save then writes loads back to the same save.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/configuration_round_trip.h"
#include "configuration_fixture.h"

namespace pennant::test {
namespace {

using FuzzCases = ConfigurationTest;

TEST_F(FuzzCases, EverySaveLoadsBackToItself) {
    namespace fs = std::filesystem;
    const fs::path cases = fs::path(PENNANT_SOURCE_DIR) / "fuzz/corpus/configuration";
    mkdir(configFolder().c_str(), 0700);
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(cases)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string firstSave;
        EXPECT_TRUE(fuzz::SaveIsStable(configFolder(), ReadWholeFile(entry.path()), &firstSave)) << firstSave;
        EXPECT_EQ(firstSave.find('\0'), std::string::npos);
        ++seen;
    }
    EXPECT_GE(seen, 5);
}

}  // namespace
}  // namespace pennant::test
