// ApplyBackground: the records it hands to the desktop for each stored
// choice, and what it does when the picture cannot be shown.
#include "background/apply_background.h"

#include <gtest/gtest.h>

#include "pm/services.h"
#include "shell/program.h"
#include "support/fake_desktop_background.h"
#include "support/fake_platform.h"

namespace pennant {
namespace {

// Both the stored option and the default file of Picture(), so the expected records match without
// naming a path.
constexpr const char* kPath = "/home/me/pictures/sky.bmp";

// The record expected when a shown picture is taken away; apart from the flag it keeps the
// defaults of DESKTOP.
DESKTOP Removal() {
    DESKTOP desktop;
    desktop.fl = SDT_DESTROY;
    return desktop;
}

// The record expected for a picture. The tile count stays 0 unless the style is tiled, even when
// the stored style carries a count.
DESKTOP Picture(ULONG fl, LONG tiles = 0, const std::string& file = kPath) {
    DESKTOP desktop;
    desktop.fl = fl;
    desktop.lTileCount = tiles;
    desktop.szFile = file;
    return desktop;
}

// Puts the fakes in place of the desktop and the message box. The outcome of a picture reaches the
// program only when a test calls desktop.finish(), which lets the tests look at the time in
// between.
class ApplyBackgroundTest : public testing::Test {
  protected:
    ApplyBackgroundTest() {
        pm::Services services;
        services.desktopBackground = &desktop;
        services.messageBox = &boxes;
        scoped_.emplace(services);
        state.settings.options.bitmapPath = kPath;
    }

    test::FakeDesktopBackground desktop;
    test::FakeMessageBox boxes;
    Program state;

  private:
    // Optional because it can be built only once the constructor has filled in the services. As
    // the last member it is destroyed first, while the fakes it was given pointers to still exist.
    std::optional<pm::ScopedServices> scoped_;
};

TEST_F(ApplyBackgroundTest, RecordsFollowTheStoredChoice) {
    struct Case {
        const char* name;
        std::int32_t enabled;
        // 0x40 asks for tiles, 0x80 for scaling and neither for centring. The tiled record's count
        // is the style with only 0x40 taken off: 0x43 gives 3, and 0xC3 gives 0x83 because the
        // 0x80 bit stays in.
        std::int32_t style;
        // Goes into bitmapApplied before the call; 1 means there is a picture to remove, so a
        // Removal() record must come first.
        int appliedBefore;
        std::vector<DESKTOP> records;
    } const cases[] = {
        {"tiled 3 x 3", 1, 0x43, 0, {Picture(SDT_LOADFILE | SDT_TILE, 3)}},
        {"scaled, count kept aside", 1, 0x80 + 5, 0, {Picture(SDT_LOADFILE | SDT_SCALE)}},
        {"centred", 1, 0x05, 0, {Picture(SDT_LOADFILE | SDT_CENTER)}},
        {"both bits: tiled wins", 1, 0xC3, 0, {Picture(SDT_LOADFILE | SDT_TILE, 0x83)}},
        {"count from the file as it is", 1, 0x40, 0, {Picture(SDT_LOADFILE | SDT_TILE, 0)}},
        {"re-apply removes first", 1, 0x45, 1, {Removal(), Picture(SDT_LOADFILE | SDT_TILE, 5)}},
        {"switched off after a picture", 0, 0x43, 1, {Removal()}},
        {"off from the start", 0, 0x43, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fake serves all the cases, so the records of the case before have to go.
        desktop.records.clear();
        state.settings.options.bitmapEnabled = c.enabled;
        state.settings.options.bitmapStyle = c.style;
        state.background.bitmapApplied = c.appliedBefore;
        ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
        desktop.finish();
        EXPECT_EQ(desktop.records, c.records);
        // The flag is expected to be 0 only for "off from the start"; after "switched off after a
        // picture" it still reads 1.
        EXPECT_EQ(state.background.bitmapApplied, c.enabled || c.appliedBefore ? 1 : 0);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ApplyBackgroundTest, LongestPathIsCutToTheRecordsField) {
    state.settings.options.bitmapEnabled = 1;
    state.settings.options.bitmapStyle = 0x05;
    // 1 + 259 = 260 bytes go in, and the record is expected to hold the first 259: the slash and
    // 258 letters.
    state.settings.options.bitmapPath = "/" + std::string(259, 'p');  // the option's 260 bytes
    ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
    ASSERT_EQ(desktop.records.size(), 1u);
    EXPECT_EQ(desktop.records[0].szFile, "/" + std::string(258, 'p'));
}

TEST_F(ApplyBackgroundTest, PictureThatCannotBeShownIsReportedAndNotCountedAsShown) {
    state.settings.options.bitmapEnabled = 1;
    desktop.outcome = pm::BackgroundOutcome::FileNotLoaded;
    ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
    // Asking for the picture returns before its outcome is known, so the box may come only from
    // finish() below.
    EXPECT_TRUE(boxes.shown.empty()) << "reported before the picture was read";
    desktop.finish();
    EXPECT_EQ(state.background.bitmapApplied, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(kPath), std::string::npos);
    EXPECT_EQ(boxes.shown[0].title, "Pennant - Background Bitmap");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_ERROR | MB_OK);

    // So the next apply has nothing of the bar's to remove.
    desktop.records.clear();
    desktop.outcome = pm::BackgroundOutcome::Done;
    ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
    desktop.finish();
    // No style is set in this test: tiled with a count of 3 is what a fresh Program holds. A
    // Removal() in front would mean that the failed picture had been counted as shown.
    EXPECT_EQ(desktop.records, std::vector<DESKTOP>{Picture(SDT_LOADFILE | SDT_TILE, 3)});
    EXPECT_EQ(state.background.bitmapApplied, 1);
}

// Unlike a file that cannot be loaded, a missing desktop is no fault of the user's choice: the
// record is still handed over, but no box appears and the picture is not counted as shown.
TEST_F(ApplyBackgroundTest, NoDesktopToDrawOnIsNotReported) {
    state.settings.options.bitmapEnabled = 1;
    desktop.outcome = pm::BackgroundOutcome::NoDesktop;
    ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
    EXPECT_EQ(desktop.records.size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(state.background.bitmapApplied, 0);
}

// A picture still being read when a newer one is asked for is given up on:
// only the newer one's outcome counts.
TEST_F(ApplyBackgroundTest, OnlyTheLatestPicturesOutcomeCounts) {
    state.settings.options.bitmapEnabled = 1;
    ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
    state.settings.options.bitmapPath = "/home/me/pictures/sea.png";
    ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
    desktop.outcome = pm::BackgroundOutcome::FileNotLoaded;
    // Ends the reading after both requests are out. If the first request still counted, there
    // would be a second box, naming sky.bmp.
    desktop.finish();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("sea.png"), std::string::npos);
    EXPECT_EQ(boxes.shown[0].text.find("sky.bmp"), std::string::npos);
}

// Start-up holds the box until the bar is up, whenever the outcome comes.
TEST_F(ApplyBackgroundTest, HeldReportsWaitForTheRelease) {
    state.settings.options.bitmapEnabled = 1;
    desktop.outcome = pm::BackgroundOutcome::FileNotLoaded;
    // The outcome can come on either side of the release. Known before it, the report has to be
    // kept and shown by the release; known after it, the report is shown as soon as the outcome
    // arrives. Both ways must end in exactly one box.
    for (const bool knownBeforeTheRelease : {true, false}) {
        SCOPED_TRACE(knownBeforeTheRelease ? "known before the release" : "known after it");
        boxes.shown.clear();
        // Each round needs its own hold, since the release at the end of the round before has
        // lifted it.
        HoldBackgroundReports(state.background);
        ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
        if (knownBeforeTheRelease) desktop.finish();
        EXPECT_TRUE(boxes.shown.empty());
        ReleaseBackgroundReports(state.background, state.bar.windows.client);
        if (!knownBeforeTheRelease) desktop.finish();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find(kPath), std::string::npos);
    }
    // Nothing held: the release says nothing.
    boxes.shown.clear();
    HoldBackgroundReports(state.background);
    ReleaseBackgroundReports(state.background, state.bar.windows.client);
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace pennant
