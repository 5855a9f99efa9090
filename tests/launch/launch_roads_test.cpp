// The start request each road makes, and what each road does when a start
// or a lookup fails.
#include <filesystem>

#include "launch/launch_errors.h"
#include "launch/launch_item.h"
#include "launch_fixture.h"
#include "shell/program.h"

namespace pennant {
namespace {

using test::LaunchFixture;

// An item's fields, followed by the start request they must lead to. In pgmName and pgmInputs,
// nullopt means the request carries no value at all, which differs from an empty string: the
// command-line roads leave PgmName unset, while a PM program without arguments has empty inputs.
struct RoadCase {
    const char* what;
    std::string program;
    std::string directory;
    std::string arguments;
    std::int16_t flags;
    std::optional<std::string> pgmName;
    std::optional<std::string> pgmInputs;
    USHORT sessionType;
    USHORT pgmControl;
    ULONG objectBuffLen;
};
void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.what; }

// An expected value with "{folder}" standing for the program's folder.
std::optional<std::string> InFolder(std::optional<std::string> text, const std::string& folder) {
    // An absent value stays absent, so the comparison can still tell it from an empty one.
    if (!text) return text;
    // 8 is the length of "{folder}"; the first occurrence is replaced.
    if (const std::size_t at = text->find("{folder}"); at != std::string::npos) text->replace(at, 8, folder);
    return text;
}

// LaunchFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class StartRequestTest : public LaunchFixture, public testing::WithParamInterface<RoadCase> {};

// Launches one item per row and compares the request field by field. The item's name has a tilde,
// but the title is left to SessionTitleLeavesOutTheTildes.
TEST_P(StartRequestTest, CarriesTheRoadsValues) {
    const RoadCase& c = GetParam();
    const auto at = addItem(0, "~Tool", c.program, c.directory, c.arguments, c.flags);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);

    // Also checks that the launch made exactly one start.
    const STARTDATA& data = onlyStart();
    EXPECT_EQ(data.PgmName, c.pgmName);
    // The program folder is a fresh one for each test, so its path can be filled in only here and
    // not in the table.
    EXPECT_EQ(data.PgmInputs, InFolder(c.pgmInputs, programFolder.path()));
    EXPECT_EQ(data.SessionType, c.sessionType);
    EXPECT_EQ(data.PgmControl, c.pgmControl);
    EXPECT_EQ(data.ObjectBuffLen, c.objectBuffLen);
    // The stated length and the real size of the buffer must agree.
    EXPECT_EQ(data.ObjectBuffer.size(), c.objectBuffLen);
    EXPECT_TRUE(boxes.shown.empty());
}

const std::int16_t kOs2Windowed = ITEM_OS2 | ITEM_WINDOWED;
const std::int16_t kOs2FullScreen = ITEM_OS2 | ITEM_FULLSCREEN;
const std::int16_t kDosWindowed = ITEM_DOS | ITEM_WINDOWED;
const std::int16_t kDosFullScreen = ITEM_DOS | ITEM_FULLSCREEN;

// An empty program selects the command shell, whose inputs are "/K cd " plus the item's directory.
// Other OS/2 and DOS items run through "/c", the program, a blank and the arguments; the blank
// stays when there are no arguments. Maximized wins when both size flags are set. The WIN-OS/2 row
// ignores its own size and full-screen flags: its request runs STARTPRG.CMD in an invisible,
// minimized windowed session. The object buffer is 2 long for shells and WIN-OS/2 and 0 for
// programs.
INSTANTIATE_TEST_SUITE_P(
    EveryRoad, StartRequestTest,
    testing::Values(
        RoadCase{"pm", "/usr/bin/app", "", "x y", ITEM_PM, "/usr/bin/app", "x y", SSF_TYPE_PM, 0, 0},
        RoadCase{"pm_min", "/usr/bin/app", "", "", ITEM_PM | ITEM_MINIMIZED, "/usr/bin/app", "", SSF_TYPE_PM,
                 SSF_CONTROL_MINIMIZE, 0},
        RoadCase{"pm_max_wins", "/usr/bin/app", "", "", ITEM_PM | ITEM_MINIMIZED | ITEM_MAXIMIZED, "/usr/bin/app", "",
                 SSF_TYPE_PM, SSF_CONTROL_MAXIMIZE, 0},
        RoadCase{"os2_windowed", "/usr/bin/app", "", "x y", kOs2Windowed, std::nullopt, "/c /usr/bin/app x y",
                 SSF_TYPE_WINDOWABLEVIO, 0, 0},
        RoadCase{"os2_full", "/usr/bin/app", "", "", kOs2FullScreen, std::nullopt, "/c /usr/bin/app ",
                 SSF_TYPE_FULLSCREEN, 0, 0},
        RoadCase{"dos_full", "GAME.EXE", "", "", kDosFullScreen, std::nullopt, "/c GAME.EXE ", SSF_TYPE_VDM, 0, 0},
        RoadCase{"dos_windowed", "GAME.EXE", "", "", kDosWindowed | ITEM_MAXIMIZED, std::nullopt, "/c GAME.EXE ",
                 SSF_TYPE_WINDOWEDVDM, SSF_CONTROL_MAXIMIZE, 0},
        // A path the command line would take apart is quoted.
        RoadCase{"os2_spaced_path", "/opt/my app/run", "", "-v", kOs2Windowed, std::nullopt, "/c '/opt/my app/run' -v",
                 SSF_TYPE_WINDOWABLEVIO, 0, 0},
        RoadCase{"shell_dos_windowed", "", "/tmp", "", kDosWindowed, std::nullopt, "/K cd /tmp", SSF_TYPE_WINDOWEDVDM,
                 0, 2},
        RoadCase{"shell_dos_full_min", "", "/tmp", "", kDosFullScreen | ITEM_MINIMIZED, std::nullopt, "/K cd /tmp",
                 SSF_TYPE_VDM, SSF_CONTROL_MINIMIZE, 2},
        RoadCase{"shell_os2_full_max", "", "", "", kOs2FullScreen | ITEM_MAXIMIZED | ITEM_MINIMIZED, std::nullopt,
                 "/K cd ", SSF_TYPE_FULLSCREEN, SSF_CONTROL_MAXIMIZE, 2},
        RoadCase{"shell_os2_windowed", "", "/tmp", "", kOs2Windowed, std::nullopt, "/K cd /tmp", SSF_TYPE_WINDOWABLEVIO,
                 0, 2},
        RoadCase{"winos2", "APP.EXE", "/tmp", "a", ITEM_WINOS2 | ITEM_FULLSCREEN | ITEM_MAXIMIZED, "CMD.EXE",
                 "/C {folder}/STARTPRG.CMD", SSF_TYPE_WINDOWABLEVIO, SSF_CONTROL_INVISIBLE | SSF_CONTROL_MINIMIZE, 2}),
    [](const testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.what); });

// A program and a shell take their title from the item's name without tildes. A WIN-OS/2 item gets
// a fixed title, so "~Win" does not appear in it.
TEST_F(LaunchFixture, SessionTitleLeavesOutTheTildes) {
    const auto program = addItem(0, "~My ~App", "/usr/bin/app");
    const auto shell = addItem(0, "S~hell", "", "", "", ITEM_OS2 | ITEM_WINDOWED);
    const auto winos2 = addItem(0, "~Win", "APP.EXE", "", "", ITEM_WINOS2 | ITEM_WINDOWED);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, program.menuIndex, program.itemIndex);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, shell.menuIndex, shell.itemIndex);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, winos2.menuIndex, winos2.itemIndex);
    ASSERT_EQ(sessions.started.size(), 3u);
    EXPECT_EQ(sessions.started[0].PgmTitle, "My App");
    EXPECT_EQ(sessions.started[1].PgmTitle, "Shell");
    EXPECT_EQ(sessions.started[2].PgmTitle, "Pennant\nWIN-OS/2 Launch");
}

// The item's folder travels in the start request, and the bar's own current folder is compared
// before and after all three launches. A launch that changed folder and did not return would break
// the last check.
TEST_F(LaunchFixture, ProgramAndShellStartInTheItemsFolderWhileTheBarStaysInItsOwn) {
    const std::string before = currentFolder();
    const auto program = addItem(0, "Tool", "/usr/bin/app", "/tmp");
    const auto shell = addItem(0, "Shell", "", "/tmp", "", ITEM_DOS | ITEM_WINDOWED);
    // Names a folder that does not exist. The launch still goes ahead, without a box or a refusal,
    // and so counts among the three starts.
    const auto missing = addItem(0, "Gone", "/usr/bin/app", "/no/such/folder");
    for (const auto& at : {program, shell, missing})
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(sessions.started.size(), 3u);
    EXPECT_EQ(sessions.started[0].WorkingDirectory, "/tmp");
    EXPECT_EQ(sessions.started[1].WorkingDirectory, "/tmp");
    // A folder that cannot be entered leaves the session in the bar's folder.
    EXPECT_EQ(sessions.started[2].WorkingDirectory, "");
    EXPECT_EQ(currentFolder(), before);
}

// An object item's id is its directory and program put together as they stand, so "/home/u/" has
// to bring its own slash. A settings item looks up its program alone, and "/ignored/" plays no
// part.
TEST_F(LaunchFixture, WorkplaceObjectIdJoinsFolderAndNameWithoutSeparator) {
    objects.known["/home/u/notes.txt"] = 7;
    objects.known["firefox-esr"] = 8;
    const auto object = addItem(0, "Notes", "notes.txt", "/home/u/", "", ITEM_WPS_OBJECT);
    const auto settings = addItem(0, "Web", "firefox-esr", "/ignored/", "", ITEM_WPS_SETTINGS);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, object.menuIndex, object.itemIndex);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, settings.menuIndex, settings.itemIndex);
    EXPECT_EQ(objects.queried, (std::vector<std::string>{"/home/u/notes.txt", "firefox-esr"}));
    ASSERT_EQ(objects.setups.size(), 2u);
    EXPECT_EQ(objects.setups[0], (std::pair<HOBJECT, std::string>{7, "OPEN=DEFAULT"}));
    // The settings item is opened with the same setup string as the object item.
    EXPECT_EQ(objects.setups[1], (std::pair<HOBJECT, std::string>{8, "OPEN=DEFAULT"}));
    // Objects open through the object service, so no session is started for them.
    EXPECT_TRUE(sessions.started.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

// --- Error boxes ------------------------------------------------------------

struct ExpectedBox {
    std::string text;
    std::string title;
};

// Checks for exactly one box, with the given text and title, owned by the bar and placed on the
// desktop. It returns void because ASSERT_EQ needs that. A failed count leaves this helper before
// the list is indexed, but the calling test goes on.
void ExpectOneErrorBox(const test::FakeMessageBox& boxes, HWND bar, const ExpectedBox& expected) {
    ASSERT_EQ(boxes.shown.size(), 1u);
    const test::ShownBox& box = boxes.shown[0];
    EXPECT_EQ(box.text, expected.text);
    EXPECT_EQ(box.title, expected.title);
    EXPECT_EQ(box.owner, bar);
    EXPECT_EQ(box.parent, HWND_DESKTOP);
    EXPECT_EQ(box.style, MB_OK | MB_ERROR | MB_MOVEABLE);
}

// The joined id "/none/nowhere.txt" is not among the known objects, so the launch ends at the
// lookup: one box, no setup call and no further look at the switch list.
TEST_F(LaunchFixture, ObjectNotFoundShowsItsBoxAndWaitsForNothing) {
    const auto at = addItem(0, "Notes", "nowhere.txt", "/none/", "", ITEM_WPS_OBJECT);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ExpectOneErrorBox(boxes, state.bar.windows.frame, {kObjectNotFoundText, "Pennant Error!"});
    EXPECT_TRUE(objects.setups.empty());
    EXPECT_EQ(switchList.queries, 1);  // the snapshot only
}

// Here the lookup succeeds with handle 3 and the opening fails. The user sees the same box as for
// an object that was not found.
TEST_F(LaunchFixture, ObjectThatNothingCanOpenIsNotSilent) {
    objects.known["/tmp"] = 3;
    objects.openSucceeds = false;
    const auto at = addItem(0, "Temp", "/tmp", "", "", ITEM_WPS_SETTINGS);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ExpectOneErrorBox(boxes, state.bar.windows.frame, {kObjectNotFoundText, "Pennant Error!"});
}

// The empty program leads to the command shell road, and ITEM_PM names neither kind of shell. The
// item is turned down before a start is tried, which is why no session is recorded.
TEST_F(LaunchFixture, CommandShellThatIsNeitherDosNorOs2ShowsItsBoxWithoutTitle) {
    const auto at = addItem(0, "Shell", "", "/tmp", "", ITEM_PM);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ExpectOneErrorBox(boxes, state.bar.windows.frame, {"Error opening command shell!", ""});
    EXPECT_TRUE(sessions.started.empty());
}

// The number in the title is the start's own result: ERROR_FILE_NOT_FOUND is 2.
TEST_F(LaunchFixture, ProgramStartFailureShowsTheErrorNumberInTheTitle) {
    sessions.result = ERROR_FILE_NOT_FOUND;
    const auto at = addItem(0, "Tool", "/no/such/program");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ExpectOneErrorBox(boxes, state.bar.windows.frame, {kProgramErrorText, "Pennant Error code #2"});
    EXPECT_EQ(switchList.queries, 1);  // no switch after a reported failure
}

// With startupQuiet set, a failed start shows no box and is followed up like a successful one, so
// one launch is left pending. Without the flag the same failure ends with its box, as the test
// above shows.
TEST_F(LaunchFixture, ProgramStartFailureIsSilentWhileStartupQuietAndStillWaits) {
    state.launch.startupQuiet = 1;
    state.launch.taskWaitMilliseconds = 200;
    sessions.result = ERROR_FILE_NOT_FOUND;
    // No new window may appear here, since one would give the waiting launch something to find.
    sessions.onStart = nullptr;
    const auto at = addItem(0, "Tool", "/no/such/program");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(state.launch.pending.count(), 1u);
}

// This result is not zero, yet the session did start. It must bring no box, and the bar must go on
// to switch to the new window.
TEST_F(LaunchFixture, StartInBackgroundCountsAsStarted) {
    sessions.result = ERROR_SMG_START_IN_BACKGROUND;
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(switchList.switchedTo.size(), 1u);
}

// The Wine, terminal and DOSBox roads name a helper that is not there,
// though their start results are otherwise not looked at; other start
// failures keep each road's own box.
TEST_F(LaunchFixture, MissingHelperIsNamedOnEveryRoadOtherFailuresKeepTheirBox) {
    // One item, the result its start returns and the box that must follow.
    struct Case {
        std::string program;
        std::int16_t flags;
        ULONG result;
        ExpectedBox box;
    };
    // Shared by the command shell and the OS/2 program, which both run in the terminal.
    const std::string noTerminal =
        "Could not start the item: it runs in a terminal emulator, which is not installed.\n\n"
        "Install the Debian package \"xterm\" and try again.";
    // The first four rows each return the "not found" result of a helper and expect that helper's
    // name and package in the box. The last three use the same roads with other results and get
    // the road's own box: the drive error for WIN-OS/2, the untitled shell error, and the program
    // error with its number, 5 for ERROR_ACCESS_DENIED.
    const Case cases[] = {
        {"APP.EXE",
         ITEM_WINOS2 | ITEM_WINDOWED,
         ERROR_SMG_WINE_NOT_FOUND,
         {"Could not start the item: it runs in Wine, which is not installed.\n\n"
          "Install the Debian package \"wine\" and try again.",
          kMissingHelperTitle}},
        {"GAME.EXE",
         ITEM_DOS | ITEM_WINDOWED,
         ERROR_SMG_DOSBOX_NOT_FOUND,
         {"Could not start the item: it runs in DOSBox, which is not installed.\n\n"
          "Install the Debian package \"dosbox\" and try again.",
          kMissingHelperTitle}},
        {"", ITEM_OS2 | ITEM_WINDOWED, ERROR_SMG_TERMINAL_NOT_FOUND, {noTerminal, kMissingHelperTitle}},
        {"/bin/true", ITEM_OS2 | ITEM_WINDOWED, ERROR_SMG_TERMINAL_NOT_FOUND, {noTerminal, kMissingHelperTitle}},
        {"APP.EXE", ITEM_WINOS2 | ITEM_WINDOWED, ERROR_FILE_NOT_FOUND, {kDriveErrorText, kDriveErrorTitle}},
        {"", ITEM_OS2 | ITEM_WINDOWED, ERROR_INVALID_PARAMETER, {kCommandShellErrorText, ""}},
        {"/bin/true", ITEM_OS2 | ITEM_WINDOWED, ERROR_ACCESS_DENIED, {kProgramErrorText, "Pennant Error code #5"}},
    };
    // All rows share one fixture. The boxes are cleared on each pass because the check expects
    // exactly one, while the items pile up in menu 0 and are launched by the position addItem
    // returns.
    for (const Case& c : cases) {
        // Tells a failing row by its program and result number, since the check itself sits in a
        // shared helper.
        SCOPED_TRACE(c.program + " " + std::to_string(c.result));
        boxes.shown.clear();
        sessions.result = c.result;
        const auto at = addItem(0, "Thing", c.program, "", "", c.flags);
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
        ExpectOneErrorBox(boxes, state.bar.windows.frame, c.box);
    }
}

// The command file is written before the session is requested, so when that fails there is a box
// and no start. A directory of the same name makes the creation fail whatever rights the test runs
// with.
TEST_F(LaunchFixture, CommandFileThatCannotBeCreatedShowsTheDriveBox) {
    std::filesystem::create_directory(programFolder / "STARTPRG.CMD");  // in the way of the file
    const auto at = addItem(0, "Win", "APP.EXE", "", "", ITEM_WINOS2 | ITEM_WINDOWED);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ExpectOneErrorBox(boxes, state.bar.windows.frame, {kDriveErrorText, "Launch an application"});
    EXPECT_TRUE(sessions.started.empty());
}

// The positions are the separator, the place just past the last item, a menu that was never made,
// and one far outside both. Each must return before anything happens: no prompt, no box, no start.
TEST_F(LaunchFixture, PositionWithoutAnItemLaunchesNothing) {
    addItem(0, "Tool", "/usr/bin/app");
    addItem(0, "", "");  // a separator
    for (const auto& [m, i] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 0}, std::pair{6, 23}})
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, m, i);
    EXPECT_TRUE(sessions.started.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(prompts.seen.empty());
    // Not even the snapshot of the switch list is taken, unlike in a launch that fails later.
    EXPECT_EQ(switchList.queries, 0);
}

}  // namespace
}  // namespace pennant
