// Launches that really start processes: a recorder stands in for the
// program and for each helper (terminal emulator, DOSBox, Wine, xdg-open)
// and writes down its arguments, folder and environment.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "launch/launch_errors.h"
#include "launch/launch_item.h"
#include "launch_fixture.h"
#include "pm/gio/gio_desktop_entries.h"
#include "pm/posix/posix_object_service.h"
#include "pm/posix/posix_session_service.h"
#include "shell/program.h"
#include "support/application_mock.h"
#include "support/test_environment.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;
using test::PromptAnswer;

// The path is joined at compile time from the source folder and the script's place in it. Tests
// copy the script under other names rather than run it here, since the file name decides which
// program it plays.
const std::string kRecorder = PENNANT_SOURCE_DIR "/tests/launch/helpers/record_launch.sh";

// What one recorder wrote down. Lists keep the order of the file's lines. A number whose line is
// missing stays 0, which is why the session test first asks for a pid above 0.
struct Record {
    std::string name;
    std::string cwd;
    pid_t pid = 0;
    pid_t session = 0;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::vector<std::string> fds;
    // Compares whole NAME=value entries, so a name alone, or the right name with another value,
    // does not match.
    bool hasEnv(const std::string& entry) const { return std::find(env.begin(), env.end(), entry) != env.end(); }
};

// Sets an environment variable for the test's life.
class ScopedEnv {
  public:
    // The old value is copied into saved_ before set() runs, because setenv may overwrite or move
    // the text getenv pointed to. An empty optional means that the variable is to be unset for the
    // scope.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        set(value);
    }
    // A variable that did not exist before is unset again, not left behind as an empty string.
    // Scopes on the same name nest: MissingHelperTest lays its own PATH over the fixture's, and
    // its end brings the fixture's back.
    ~ScopedEnv() { set(saved_); }
    // A copy would put the old value back a second time, at the end of some other scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Just the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// Puts the real session, object and desktop entry services in place of the doubles of
// LaunchFixture, while message boxes and prompts stay scripted. A test installs fakes, launches an
// item, then reads either the record a fake wrote or the box that was shown.
class RealStartTest : public test::LaunchFixture {
  protected:
    RealStartTest() {
        fs::create_directories(bin);
        fs::create_directories(records);
        fs::create_directories(work);
        services.sessions = &realSessions;
        services.objects = &realObjects;
        services.desktopEntries = &desktopEntries;
        rewire();
        state.launch.taskWaitMilliseconds = 50;  // no window comes to a scripted switch list
    }

    // A recorder named `name` in the test's bin folder.
    std::string installFake(const std::string& name) {
        // The name matters twice: it is what a launch looks up on PATH, and it is the start of the
        // record's file name that waitForRecord searches for.
        const std::string path = bin + "/" + name;
        fs::copy_file(kRecorder, path, fs::copy_options::overwrite_existing);
        // Replaces whatever mode the copy brought along with 0750, so the fake can be executed
        // even if the script in the source folder cannot.
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        return path;
    }

    // The record of the first run of `name`, waiting for it to be written.
    Record waitForRecord(const std::string& name) {
        // The limit is wide for slow machines and costs nothing when all goes well, as the loop
        // returns with the first match. The steady clock keeps a change of the system time from
        // shortening or stretching it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(records)) {
                const std::string file = entry.path().filename().string();
                // The dot after the name keeps "tool" from matching a record of "toolbox". A name
                // ending in .part belongs to a record still being written, which could be read
                // half done, so it is left for a later round.
                if (file.starts_with(name + ".") && !file.ends_with(".part")) return readRecord(entry.path());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Marks the test as failed but lets it go on with an empty record, so the caller needs no
        // check of its own.
        ADD_FAILURE() << name << " was not started";
        return {};
    }

    // Looks once and does not wait, unlike waitForRecord. A .part file counts as well, so a
    // recorder that has merely begun to write is noticed too.
    bool anyRecord() const { return !fs::is_empty(records); }

    // Reads key=value lines. A repeated arg, env or fd line adds to its list, a repeated single
    // value replaces the earlier one, and unknown keys are passed over.
    Record readRecord(const fs::path& file) {
        Record record;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            // The first equals sign parts key from value, so an environment entry keeps its own:
            // "env=HOME=/elsewhere" gives the key "env" and the value "HOME=/elsewhere".
            const std::size_t equals = line.find('=');
            const std::string key = line.substr(0, equals);
            const std::string value = line.substr(equals + 1);
            if (key == "name") record.name = value;
            if (key == "cwd") record.cwd = value;
            if (key == "pid") record.pid = std::stoi(value);
            if (key == "session") record.session = std::stoi(value);
            if (key == "arg") record.args.push_back(value);
            if (key == "env") record.env.push_back(value);
            if (key == "fd") record.fds.push_back(value);
        }
        return record;
    }

    void launch(const ItemPosition& at) {
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    }

    // The order of these members counts. The three folders are built from sandbox and the
    // variables from the folders; on the way out the variables are restored first and the sandbox
    // goes last.
    test::TempFolder sandbox;
    const std::string bin = sandbox / "bin";
    const std::string records = sandbox / "records";
    const std::string work = sandbox / "work";
    // Reaches the recorder through the environment that started programs inherit, and tells it
    // where to write.
    ScopedEnv recordDir{"PENNANT_RECORD_DIR", records};
    // The test's own folder comes first, so a fake dosbox, wine or xdg-open is found ahead of an
    // installed one.
    ScopedEnv path{"PATH", bin + ":/usr/bin:/bin"};
    // Cleared so that the terminal chosen by whoever runs the tests does not decide the outcome;
    // tests that need one set it themselves.
    ScopedEnv terminal{"TERMINAL", std::nullopt};
    // Must stay above the two services, which are constructed with it.
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService realSessions{starter};
    pm::posix::PosixObjectService realObjects{starter};
    pm::gio::GioDesktopEntryService desktopEntries;
};

// The item's arguments hold one quoted word and the prompt [Words]. The typed answer takes the
// prompt's place and is split at blanks outside quotes: "c d" stays together, while $(touch p);x|y
// becomes the two words $(touch and p);x|y with their signs untouched.
TEST_F(RealStartTest, ProgramGetsItsWordsWithoutAShellInTheItemsFolder) {
    const std::string tool = installFake("tool");
    // HOME is set in the bar's environment as well, so this line shows that the file's value wins
    // over an inherited one.
    test::WriteWholeFile(work + "/SETTINGS.INI", "PENNANT_FROM_SETTINGS=yes\nHOME=/elsewhere\n");
    ScopedEnv inherited("PENNANT_INHERITED", "1");
    const std::string before = currentFolder();
    prompts.answers = {PromptAnswer{"\"c d\" $(touch p);x|y"}};
    launch(addItem(0, "Tool", tool, work, "'a b' [Words]"));

    const Record record = waitForRecord("tool");
    EXPECT_EQ(record.args, (std::vector<std::string>{"a b", "c d", "$(touch", "p);x|y"}));
    EXPECT_EQ(record.cwd, work);
    EXPECT_TRUE(record.hasEnv("PENNANT_FROM_SETTINGS=yes"));
    EXPECT_TRUE(record.hasEnv("HOME=/elsewhere"));
    EXPECT_TRUE(record.hasEnv("PENNANT_INHERITED=1"));
    // A shell would have carried out the $(touch p) and left a file p in the work folder.
    EXPECT_FALSE(fs::exists(work + "/p"));
    // The item's folder is for the started program; the bar's own current folder must be the same
    // afterwards.
    EXPECT_EQ(currentFolder(), before);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(RealStartTest, ProgramInheritsNoDescriptorOfTheBar) {
    const std::string tool = installFake("tool");
    const int barFile = open("/dev/null", O_RDONLY);  // no close-on-exec
    // The copy gets a number known beforehand, and dup2 leaves close-on-exec off on it. Both
    // descriptors would therefore pass into the program unless the launch closes them.
    ASSERT_GE(dup2(barFile, 77), 0);
    launch(addItem(0, "Tool", tool));
    const Record record = waitForRecord("tool");
    // Closed after the record has arrived, so that both were open for certain at the moment of the
    // start.
    close(77);
    close(barFile);
    // Shows that the recorder did list descriptors; with an empty list the two checks below would
    // prove nothing.
    EXPECT_FALSE(record.fds.empty());
    EXPECT_EQ(std::find(record.fds.begin(), record.fds.end(), "77"), record.fds.end());
    EXPECT_EQ(std::find(record.fds.begin(), record.fds.end(), std::to_string(barFile)), record.fds.end());
}

// Started independently: the program leads a session of its own, so the
// bar's end, its terminal's hang-up or a signal to its group never reach it.
TEST_F(RealStartTest, ProgramRunsInASessionOfItsOwnApartFromTheBar) {
    const std::string tool = installFake("tool");
    launch(addItem(0, "Tool", tool));
    const Record record = waitForRecord("tool");
    // Rules out an unfilled record, in which pid and session would both be 0 and so equal.
    EXPECT_GT(record.pid, 0);
    // The leader of a session is the process whose pid is the session's id. The next line compares
    // with the session of the test itself, which plays the bar.
    EXPECT_EQ(record.session, record.pid);
    EXPECT_NE(record.session, getsid(0));
}

// The terminal gets -e, then the program, then the item's arguments already split, so 'y z'
// arrives as one word. No title option comes first, because fake-terminal is not a terminal whose
// options are known.
TEST_F(RealStartTest, TextModeProgramRunsInTheTerminal) {
    ScopedEnv term("TERMINAL", installFake("fake-terminal"));
    const std::string tool = installFake("tool");
    launch(addItem(0, "Tool", tool, work, "x 'y z'", ITEM_OS2 | ITEM_WINDOWED));
    const Record record = waitForRecord("fake-terminal");
    EXPECT_EQ(record.args, (std::vector<std::string>{"-e", tool, "x", "y z"}));
    EXPECT_EQ(record.cwd, work);
}

// The launch has to check the program before it starts the terminal. Otherwise the terminal would
// start without trouble, and the failure would show up inside its window instead of in a message
// box.
TEST_F(RealStartTest, TextModeProgramThatCannotRunNeverReachesTheTerminal) {
    ScopedEnv term("TERMINAL", installFake("xterm"));
    // This file gets no execute permission and the folder below is no program at all; both are
    // expected to give error 5, access denied.
    test::WriteWholeFile(work + "/notes;id", "text");
    fs::create_directories(work + "/folder");
    for (const char* program : {"./notes;id", "./folder"}) {
        // Emptied for each program, so that the count of one below speaks of this round alone.
        boxes.shown.clear();
        launch(addItem(0, "Tool", program, work, "", ITEM_OS2 | ITEM_WINDOWED));
        ASSERT_EQ(boxes.shown.size(), 1u) << program;
        EXPECT_EQ(boxes.shown[0].title, "Pennant Error code #5") << program;
    }
    EXPECT_FALSE(anyRecord());
}

// Fixes the order of the words: title, window state, then -e and the program. Everything after -e
// belongs to the command, so an option placed there would go to the program instead of xterm.
TEST_F(RealStartTest, FullScreenTextModeProgramAsksXtermForFullScreen) {
    ScopedEnv term("TERMINAL", installFake("xterm"));
    launch(addItem(0, "Tool", "/bin/true", "", "", ITEM_OS2 | ITEM_FULLSCREEN));
    EXPECT_EQ(waitForRecord("xterm").args, (std::vector<std::string>{"-T", "Tool", "-fullscreen", "-e", "/bin/true"}));
}

// One terminal and the words expected ahead of -e. An empty list stands for a terminal that is
// given no title.
struct TerminalTitleCase {
    const char* terminal;
    std::vector<std::string> titleWords;
};
// GoogleTest finds this through the argument's type, so it has to stand in the same namespace as
// the struct.
void PrintTo(const TerminalTitleCase& c, std::ostream* out) { *out << c.terminal; }

class TerminalTitleTest : public RealStartTest, public testing::WithParamInterface<TerminalTitleCase> {};

// The window and its Task List entry read as the item's name, not the
// terminal's own; a terminal whose title option is not known gets none.
TEST_P(TerminalTitleTest, TerminalWindowIsTitledWithTheItemsName) {
    ScopedEnv term("TERMINAL", installFake(GetParam().terminal));
    // The tilde marks the mnemonic letter in a Presentation Manager menu text. It is not part of
    // the name, so the title reads "My Tool".
    launch(addItem(0, "My ~Tool", "/bin/true", "", "", ITEM_OS2 | ITEM_WINDOWED));
    std::vector<std::string> expected = GetParam().titleWords;
    expected.insert(expected.end(), {"-e", "/bin/true"});
    EXPECT_EQ(waitForRecord(GetParam().terminal).args, expected);
}

INSTANTIATE_TEST_SUITE_P(
    KnownAndUnknownTerminals, TerminalTitleTest,
    testing::Values(TerminalTitleCase{"xterm", {"-T", "My Tool"}}, TerminalTitleCase{"uxterm", {"-T", "My Tool"}},
                    TerminalTitleCase{"urxvt", {"-T", "My Tool"}},
                    TerminalTitleCase{"xfce4-terminal", {"-T", "My Tool"}}, TerminalTitleCase{"st", {"-t", "My Tool"}},
                    TerminalTitleCase{"mate-terminal", {"-t", "My Tool"}}, TerminalTitleCase{"fake-terminal", {}}),
    [](const testing::TestParamInfo<TerminalTitleCase>& info) {
        // GoogleTest takes letters, digits and underscores in a test name, so mate-terminal has to
        // become mate_terminal.
        std::string name = info.param.terminal;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(RealStartTest, CommandShellIsATerminalInTheItemsFolder) {
    // Without $TERMINAL: x-terminal-emulator, a link to the terminal whose
    // options it takes.
    fs::create_symlink(installFake("xterm"), bin + "/x-terminal-emulator");
    // With no program the item means a command shell, and even the DOS flag leads to a terminal
    // rather than DOSBox. There is no -e, as there is no command to hand over.
    launch(addItem(0, "Shell", "", work, "", ITEM_DOS | ITEM_WINDOWED | ITEM_MAXIMIZED));
    // The record carries the link's name, while the options in it are those of xterm, the link's
    // target.
    const Record record = waitForRecord("x-terminal-emulator");
    EXPECT_EQ(record.args, (std::vector<std::string>{"-T", "Shell", "-maximized"}));
    EXPECT_EQ(record.cwd, work);
}

// Without arguments the program's name is enough, as DOSBox takes a program to run as its first
// word. The -exit makes DOSBox close when that program ends.
TEST_F(RealStartTest, DosProgramRunsInDosBox) {
    installFake("dosbox");
    test::WriteWholeFile(work + "/GAME.EXE", "MZ");
    launch(addItem(0, "Game", "GAME.EXE", work, "", ITEM_DOS | ITEM_WINDOWED));
    const Record record = waitForRecord("dosbox");
    EXPECT_EQ(record.args, (std::vector<std::string>{"GAME.EXE", "-exit"}));
    EXPECT_EQ(record.cwd, work);
}

// Arguments cannot follow the program's name on DOSBox's own command line, so the current folder
// is given as "." and the whole DOS command goes into one word after -c. There 'two words' is
// written with double quotes.
TEST_F(RealStartTest, DosProgramWithArgumentsGetsThemOnDosBoxsCommandLine) {
    installFake("dosbox");
    test::WriteWholeFile(work + "/GAME.EXE", "MZ");
    launch(addItem(0, "Game", "GAME.EXE", work, "/l 'two words'", ITEM_DOS | ITEM_FULLSCREEN));
    EXPECT_EQ(waitForRecord("dosbox").args,
              (std::vector<std::string>{".", "-c", "GAME.EXE /l \"two words\"", "-fullscreen", "-exit"}));
}

// The DOS command line is read by DOSBox's shell, where a>b would write to a file b. The launch
// refuses with error 87, invalid parameter, and DOSBox is not started.
TEST_F(RealStartTest, DosArgumentsThatDosBoxWouldRedirectAreRefused) {
    installFake("dosbox");
    test::WriteWholeFile(work + "/GAME.EXE", "MZ");
    launch(addItem(0, "Game", "GAME.EXE", work, "a>b", ITEM_DOS | ITEM_WINDOWED));
    // Stops the test here when no box was shown, since the next line reads the first one.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Pennant Error code #87");
    EXPECT_FALSE(anyRecord());
}

// A maximized window needs Wine's start command with /max in front of the program. APP.EXE is not
// created in the work folder: its name goes to Wine as it stands.
TEST_F(RealStartTest, WinOs2ProgramRunsThroughWineInTheCommandFilesFolder) {
    installFake("wine");
    launch(addItem(0, "Win", "APP.EXE", work, "x", ITEM_WINOS2 | ITEM_WINDOWED | ITEM_MAXIMIZED));
    const Record record = waitForRecord("wine");
    EXPECT_EQ(record.args, (std::vector<std::string>{"start", "/max", "APP.EXE", "x"}));
    EXPECT_EQ(record.cwd, work);
}

// Full screen adds no window option for Wine, so the program follows directly without start. The
// item names no folder, and HOME points to a folder apart from the sandbox so that the working
// folder can be told from the others.
TEST_F(RealStartTest, WinOs2ProgramWithoutWindowStateRunsStraightInWineAtHome) {
    test::TempFolder home;
    ScopedEnv userHome("HOME", home.path());
    installFake("wine");
    launch(addItem(0, "Win", "/srv/APP.EXE", "", "", ITEM_WINOS2 | ITEM_FULLSCREEN));
    const Record record = waitForRecord("wine");
    EXPECT_EQ(record.args, (std::vector<std::string>{"/srv/APP.EXE"}));
    EXPECT_EQ(record.cwd, home.path());
}

// Wine runs a batch file through its cmd, where & joins two commands: x&calc would start calc as
// well.
TEST_F(RealStartTest, BatchFileArgumentsThatWinesCmdWouldCarryOutAreRefused) {
    installFake("wine");
    launch(addItem(0, "Win", "RUN.BAT", work, "x&calc", ITEM_WINOS2 | ITEM_WINDOWED));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kDriveErrorText);
    // Has to come before the second launch, whose record would count here too. That launch shows
    // that harmless arguments, quoted blanks included, still reach a batch file.
    EXPECT_FALSE(anyRecord());
    launch(addItem(0, "Win", "RUN.BAT", work, "plain 'two words'", ITEM_WINOS2 | ITEM_WINDOWED));
    EXPECT_EQ(waitForRecord("wine").args, (std::vector<std::string>{"RUN.BAT", "plain", "two words"}));
}

// The flags and the program choose the road a launch takes; helper and package are pieces of text
// that the message must contain.
struct MissingHelperCase {
    const char* what;
    std::string program;
    std::int16_t flags;
    std::string helper;
    std::string package;
};
// Test listings show the case's name rather than its bytes.
void PrintTo(const MissingHelperCase& c, std::ostream* out) { *out << c.what; }

class MissingHelperTest : public RealStartTest, public testing::WithParamInterface<MissingHelperCase> {};

// A helper that is not installed is named with the Debian package that
// brings it, on every road that needs one.
TEST_P(MissingHelperTest, NamesTheHelperAndItsPackage) {
    // The bin folder is empty in this test and is the whole of PATH, so a helper installed on the
    // machine is not found.
    ScopedEnv onlyBin("PATH", bin);
    test::WriteWholeFile(work + "/GAME.EXE", "MZ");
    launch(addItem(0, "Thing", GetParam().program, work, "", GetParam().flags));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0].text, testing::HasSubstr(GetParam().helper));
    EXPECT_THAT(boxes.shown[0].text, testing::HasSubstr("Debian package \"" + GetParam().package + "\""));
    EXPECT_EQ(boxes.shown[0].title, "Pennant Error!");
    EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_ERROR | MB_MOVEABLE);
    EXPECT_FALSE(anyRecord());
}

// The program /bin/true exists, so it is the missing terminal that stops the first case. Both
// shell cases have no program and ask for a terminal, the DOS one included, though its flag would
// otherwise lead to DOSBox.
INSTANTIATE_TEST_SUITE_P(
    Helpers, MissingHelperTest,
    testing::Values(MissingHelperCase{"terminal", "/bin/true", ITEM_OS2 | ITEM_WINDOWED, "terminal emulator", "xterm"},
                    MissingHelperCase{"dosbox", "GAME.EXE", ITEM_DOS | ITEM_WINDOWED, "DOSBox", "dosbox"},
                    MissingHelperCase{"shell_terminal", "", ITEM_OS2 | ITEM_FULLSCREEN, "terminal emulator", "xterm"},
                    MissingHelperCase{"dos_shell_terminal", "", ITEM_DOS | ITEM_WINDOWED, "terminal emulator", "xterm"},
                    MissingHelperCase{"wine", "APP.EXE", ITEM_WINOS2 | ITEM_WINDOWED, "Wine", "wine"}),
    [](const testing::TestParamInfo<MissingHelperCase>& info) { return std::string(info.param.what); });

// With content, the file is made in the work folder and given the mode; without it, the mode is
// unused and nothing is created, so the program stays missing.
struct FailedStartCase {
    const char* what;
    std::string program;  // relative names count from the work folder
    std::string content;  // written there first when not empty
    unsigned mode;
    ULONG error;
};
void PrintTo(const FailedStartCase& c, std::ostream* out) { *out << c.what; }

class FailedStartTest : public RealStartTest, public testing::WithParamInterface<FailedStartCase> {};

// The number in the title comes from the error constant: ERROR_FILE_NOT_FOUND is 2, so a missing
// program must show "Pennant Error code #2".
TEST_P(FailedStartTest, ShowsTheErrorNumber) {
    const FailedStartCase& c = GetParam();
    if (!c.content.empty()) {
        test::WriteWholeFile(work + "/" + c.program, c.content);
        // Sets the exact mode whatever the umask is. The junk file gets 0755 so that it passes the
        // permission check and fails over its content, while data.txt with 0644 fails over
        // permission.
        chmod((work + "/" + c.program).c_str(), c.mode);
    }
    // The "./" makes a created file a path, found in the work folder. A bare name without content
    // goes in unchanged, as no-such-program-anywhere must fail as a name.
    launch(addItem(0, "Tool", c.content.empty() ? c.program : "./" + c.program, work));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Pennant Error code #" + std::to_string(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FailedStartTest,
    testing::Values(FailedStartCase{"missing_path", "/no/such/program", "", 0, ERROR_FILE_NOT_FOUND},
                    FailedStartCase{"missing_name", "no-such-program-anywhere", "", 0, ERROR_FILE_NOT_FOUND},
                    FailedStartCase{"not_executable", "data.txt", "text", 0644, ERROR_ACCESS_DENIED},
                    FailedStartCase{"not_a_program", "junk", "\x01\x02junk", 0755, ERROR_BAD_EXE_FORMAT}),
    [](const testing::TestParamInfo<FailedStartCase>& info) { return std::string(info.param.what); });

// Folder and file name are joined into one absolute path. The folder already ends in a slash, and
// the path must not get a second one.
TEST_F(RealStartTest, FileObjectOpensWithXdgOpen) {
    installFake("xdg-open");
    test::WriteWholeFile(work + "/notes.txt", "hello");
    launch(addItem(0, "Notes", "notes.txt", work + "/", "", ITEM_WPS_OBJECT));
    EXPECT_EQ(waitForRecord("xdg-open").args, (std::vector<std::string>{work + "/notes.txt"}));
    EXPECT_TRUE(boxes.shown.empty());
}

// The item holds a desktop file id without its ending. A hyphen in an id can stand for a folder,
// so pennant-test-tool leads to pennant/test-tool.desktop under applications. The Exec line in the
// other group must not count.
TEST_F(RealStartTest, DesktopEntryRunsItsOwnCommandWithItsFieldCodesFilled) {
    const std::string tool = installFake("tool");
    const std::string data = sandbox / "data";
    fs::create_directories(data + "/applications/pennant");
    const std::string file = data + "/applications/pennant/test-tool.desktop";
    test::WriteWholeFile(file,
                         "[Desktop Entry]\nType=Application\nName=Tool\nName[fr]=Outil\nIcon=tool-icon\nExec=" + tool +
                             " --flag %U \"a b\" 100%% %i %c %k\nPath=" + work + "\n[Other Group]\nExec=wrong\n");
    ScopedEnv dataHome("XDG_DATA_HOME", data);
    ScopedEnv language("LANGUAGE", "fr:de");
    launch(addItem(0, "Tool", "pennant-test-tool", "", "", ITEM_WPS_SETTINGS));
    const Record record = waitForRecord("tool");
    // Word by word: %U vanishes without files, "a b" is one word, 100%% becomes 100%, %i becomes
    // --icon and the icon's name, %c the name translated for fr, and %k the path of the entry's
    // file.
    EXPECT_EQ(record.args, (std::vector<std::string>{"--flag", "a b", "100%", "--icon", "tool-icon", "Outil", file}));
    EXPECT_EQ(record.cwd, work);
}

// GIO reads its own list of every installed entry before a launch, and
// followed links in the applications folders for ever.
TEST_F(RealStartTest, LinksLoopingInTheApplicationsFoldersDoNotHoldALaunch) {
    const std::string tool = installFake("tool");
    const std::string data = sandbox / "data";
    fs::create_directories(data + "/applications");
    // Each link leads back to the folder it lies in, so a walk that follows links meets
    // here/here/here without end. With two links the number of paths doubles at each level.
    fs::create_directory_symlink(".", data + "/applications/here");
    fs::create_directory_symlink(".", data + "/applications/here-too");
    test::WriteWholeFile(data + "/applications/tool.desktop",
                         "[Desktop Entry]\nType=Application\nName=Tool\nExec=" + tool + " --once\n");
    ScopedEnv dataHome("XDG_DATA_HOME", data);
    launch(addItem(0, "Tool", "tool.desktop", "", "", ITEM_WPS_SETTINGS));
    EXPECT_EQ(waitForRecord("tool").args, std::vector<std::string>{"--once"});
}

// Each launch of an entry that takes part in start-up notification carries
// a start-up id of its own, for the program to end its start-up notice with;
// the bar's own start's id is never handed on.
TEST_F(RealStartTest, EachDesktopEntryLaunchCarriesAStartupIdOfItsOwn) {
    const std::string tool = installFake("tool");
    const std::string other = installFake("other");
    test::WriteWholeFile(work + "/tool.desktop",
                         "[Desktop Entry]\nType=Application\nName=Tool\nStartupNotify=true\nExec=" + tool + "\n");
    test::WriteWholeFile(work + "/other.desktop",
                         "[Desktop Entry]\nType=Application\nName=Other\nExec=" + other + "\n");
    std::vector<std::string> begun;
    // Collects the ids the service reports, to be compared with those the programs found in their
    // environment.
    realObjects.startupBegun = [&begun](const std::string& id, const std::string&) { begun.push_back(id); };
    // Stands in the environment that programs inherit, so a launch that left it alone would hand
    // this id on.
    ScopedEnv barStart("DESKTOP_STARTUP_ID", "the-bars-own-start");
    test::TempFolder home;
    ScopedEnv userHome("HOME", home.path());
    const ItemPosition item = addItem(0, "Tool", "tool.desktop", work + "/", "", ITEM_WPS_OBJECT);
    launch(item);
    const Record first = waitForRecord("tool");
    // The record of the first run has to go, or waitForRecord would return it again for the second
    // launch.
    fs::remove_all(records);
    fs::create_directories(records);
    launch(item);
    const Record second = waitForRecord("tool");
    auto startupId = [](const Record& record) {
        // "DESKTOP_STARTUP_ID=" is 19 characters long, so substr(19) leaves the id. A program
        // without the variable yields an empty string.
        for (const std::string& line : record.env)
            if (line.starts_with("DESKTOP_STARTUP_ID=")) return line.substr(19);
        return std::string();
    };
    EXPECT_THAT(startupId(first), testing::StartsWith("pennant-"));
    EXPECT_THAT(startupId(second), testing::StartsWith("pennant-"));
    EXPECT_NE(startupId(first), startupId(second));
    EXPECT_EQ(first.cwd, home.path());  // no Path: the home folder
    // The desktop is told of each launch, under the id the program has.
    EXPECT_EQ(begun, (std::vector<std::string>{startupId(first), startupId(second)}));

    launch(addItem(0, "Other", "other.desktop", work + "/", "", ITEM_WPS_OBJECT));
    // This entry does not ask for StartupNotify. The empty id shows that it gets no new one and
    // that the bar's own was removed.
    EXPECT_EQ(startupId(waitForRecord("other")), "");
    EXPECT_EQ(begun.size(), 2u);  // nor is the desktop told of it
}

// An entry that says it is DBusActivatable is activated over the session
// bus under its id, with the launch's start-up id; its Exec is not run.
TEST_F(RealStartTest, ADBusActivatableEntryIsActivatedOverTheSessionBus) {
    test::ApplicationMock viewer("org.example.Viewer");
    PENNANT_REQUIRE_SERVICE(viewer.unavailable().empty(), viewer.unavailable());
    const std::string tool = installFake("tool");
    const std::string data = sandbox / "data";
    fs::create_directories(data + "/applications");
    // The file is named after the bus name, as D-Bus activation requires: the name to call is the
    // id without .desktop.
    test::WriteWholeFile(data + "/applications/org.example.Viewer.desktop",
                         "[Desktop Entry]\nType=Application\nName=Viewer\nDBusActivatable=true\nStartupNotify=true\n"
                         "Exec=" +
                             tool + "\n");
    ScopedEnv dataHome("XDG_DATA_HOME", data);
    launch(addItem(0, "Viewer", "org.example.Viewer.desktop", "", "", ITEM_WPS_SETTINGS));
    const std::vector<std::string> calls = viewer.waitForCalls("Activate");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0], testing::HasSubstr("desktop-startup-id"));
    EXPECT_THAT(calls[0], testing::HasSubstr("pennant-"));
    // Exec names a fake that would run and leave a record, so the absence of one shows that the
    // bus call took its place.
    EXPECT_FALSE(anyRecord());
    EXPECT_TRUE(boxes.shown.empty());
}

// The value goes into the file unchanged, so it is written with the file's escapes; args are the
// words that must reach the program.
struct ExecCase {
    const char* what;
    std::string value;  // after the program, as it stands in the file
    std::vector<std::string> args;
};
void PrintTo(const ExecCase& c, std::ostream* out) { *out << c.what; }

class EntryExecTest : public RealStartTest, public testing::WithParamInterface<ExecCase> {};

// A file code standing alone leaves no word, but inside a word it leaves the rest: "%U --x=%f %F"
// gives the single word "--x=". In a\sb the \s becomes a blank before the words are split, giving
// a and b.
TEST_P(EntryExecTest, GivesTheProgramItsWords) {
    const std::string tool = installFake("tool");
    test::WriteWholeFile(work + "/tool.desktop",
                         "[Desktop Entry]\nType=Application\nName=Tool\nExec=" + tool + " " + GetParam().value + "\n");
    launch(addItem(0, "Tool", "tool.desktop", work + "/", "", ITEM_WPS_OBJECT));
    EXPECT_EQ(waitForRecord("tool").args, GetParam().args);
    EXPECT_TRUE(boxes.shown.empty());
}

// In the file a backslash is written "\\\\" in a quoted argument: the string
// value's escape first, then the quoting's.
INSTANTIATE_TEST_SUITE_P(Rules, EntryExecTest,
                         testing::Values(ExecCase{"file_codes_without_files", "%U --x=%f %F", {"--x="}},
                                         ExecCase{"percent_kept", "100%%", {"100%"}},
                                         ExecCase{"dollar_in_quotes", R"("echo \\$HOME")", {"echo $HOME"}},
                                         ExecCase{"backtick_in_quotes", R"("echo \\`date\\`")", {"echo `date`"}},
                                         ExecCase{
                                             "quote_and_backslash_in_quotes", R"("a \\" b \\\\ c")", {R"(a " b \ c)"}},
                                         ExecCase{"string_escapes", R"(a\sb)", {"a", "b"}}),
                         [](const testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.what); });

// An entry is a few KiB: a file far larger is no entry and is not read
// into the bar.
TEST_F(RealStartTest, AnEntryLargerThanAnEntryCanBeIsNotLaunched) {
    const std::string tool = installFake("tool");
    const std::string entry = "[Desktop Entry]\nType=Application\nName=Tool\nExec=" + tool + "\n";
    // The padding is one comment line, so both entries are well formed and differ in size alone.
    // 70 KiB must be refused and 60 KiB accepted, which puts the limit between them.
    test::WriteWholeFile(work + "/huge.desktop", entry + std::string(70 * 1024, '#') + "\n");
    launch(addItem(0, "Huge", "huge.desktop", work + "/", "", ITEM_WPS_OBJECT));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kObjectNotFoundText);

    test::WriteWholeFile(work + "/large.desktop", entry + std::string(60 * 1024, '#') + "\n");
    launch(addItem(0, "Large", "large.desktop", work + "/", "", ITEM_WPS_OBJECT));
    // Exec has no words after the program, so the list is empty; waitForRecord itself fails the
    // test if the program did not start.
    EXPECT_TRUE(waitForRecord("tool").args.empty());
}

// Covers two ways to be missing: the program in Exec is not found, or TryExec names a file that
// does not exist although the command in Exec could run.
TEST_F(RealStartTest, AnEntryWhoseProgramIsMissingIsNotLaunched) {
    test::WriteWholeFile(work + "/gone.desktop",
                         "[Desktop Entry]\nType=Application\nName=Gone\nExec=pennant-no-such-program %f\n");
    test::WriteWholeFile(work + "/tried.desktop",
                         "[Desktop Entry]\nType=Application\nName=Tried\nTryExec=/no/such/program\nExec=true\n");
    launch(addItem(0, "Gone", "gone.desktop", work + "/", "", ITEM_WPS_OBJECT));
    launch(addItem(0, "Tried", "tried.desktop", work + "/", "", ITEM_WPS_OBJECT));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, kObjectNotFoundText);
}

// A desktop entry dropped on an item is stored as its folder and file name.
TEST_F(RealStartTest, DroppedDesktopEntryRunsItsOwnCommandRatherThanOpeningTheFile) {
    // Present so that opening the file instead would succeed and show up as a missing record of
    // tool. A notes.txt stored in the same way does go to xdg-open.
    installFake("xdg-open");
    const std::string tool = installFake("tool");
    test::WriteWholeFile(work + "/viewer.desktop",
                         "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + tool + " --open %f\n");
    launch(addItem(0, "Viewer", "viewer.desktop", work + "/", "", ITEM_WPS_OBJECT));
    EXPECT_EQ(waitForRecord("tool").args, std::vector<std::string>{"--open"});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(RealStartTest, NameThatIsNeitherPathNorEntryIsNoObject) {
    // Both variables point to a folder that is not created, which keeps entries installed on the
    // machine out of the search.
    ScopedEnv dataHome("XDG_DATA_HOME", sandbox / "empty");
    ScopedEnv dataDirs("XDG_DATA_DIRS", sandbox / "empty");
    launch(addItem(0, "Nothing", "no-such-thing-here", "", "", ITEM_WPS_SETTINGS));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kObjectNotFoundText);
}

}  // namespace
}  // namespace pennant
