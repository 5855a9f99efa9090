/*
 * Starts sessions in two steps: a plan turns the start data into an argument list and folder or an
 * error, and only a plan without error reaches the starter. PlanSession picks the route from the
 * program name and session type: a terminal, DOSBox, Wine or the program itself. Arguments stay
 * separate words up to the start; just DOSBox gets a joined command line. The session id handed
 * back is the process id, and the later queries compare it with the system's session ids.
 */
#include "pm/posix/posix_session_service.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "pm/posix/command_file.h"
#include "pm/posix/environment_block.h"
#include "pm/posix/helper_programs.h"
#include "pm/posix/session_processes.h"
#include "pm/posix/spawn.h"
#include "pm/word_split.h"

namespace pm::posix {

namespace {

using Words = std::vector<std::string>;

// Either an error, with the request left empty, or NO_ERROR with a request ready to start.
struct Plan {
    ULONG error = NO_ERROR;
    SpawnRequest request;
};

Plan Failed(ULONG error) { return Plan{error, {}}; }

// The environment stays empty here; startSession fills it in when the caller gave one.
Plan Start(Words argv, const std::string& folder) { return Plan{NO_ERROR, SpawnRequest{std::move(argv), folder, {}}}; }

bool IsDosSession(USHORT type) { return type == SSF_TYPE_VDM || type == SSF_TYPE_WINDOWEDVDM; }
bool IsTextSession(USHORT type) { return type == SSF_TYPE_FULLSCREEN || type == SSF_TYPE_WINDOWABLEVIO; }

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The text after a command processor switch ("/C", "/K"), or nothing when
// the inputs do not start with it.
std::optional<std::string_view> AfterSwitch(std::string_view inputs, char letter) {
    while (!inputs.empty() && inputs.front() == ' ') inputs.remove_prefix(1);
    // Only the input's letter is upper-cased, so `letter` must be a capital. "/c dir" with 'C'
    // gives " dir", the blank included.
    if (inputs.size() < 2 || inputs[0] != '/' || std::toupper(static_cast<unsigned char>(inputs[1])) != letter)
        return std::nullopt;
    // The switch must stand alone: "/Cdir" is not taken as "/C".
    if (inputs.size() > 2 && inputs[2] != ' ' && inputs[2] != '\t') return std::nullopt;
    return inputs.substr(2);
}

// Folder and case do not matter: "/x/cmd.exe" counts as well as "CMD.EXE".
bool IsCommandProcessor(const std::optional<std::string>& name) { return name && Upper(BaseName(*name)) == "CMD.EXE"; }

// xterm hands a lone command it cannot run to the shell as a command line,
// so the terminal gets only a program that can be run.
bool IsRunnable(const std::string& program, const std::string& folder) {
    // A relative program is looked for from the session's folder, where the terminal will be
    // started. `program` must not be empty.
    const std::string seen = (program[0] == '/' || folder.empty()) ? program : folder + "/" + program;
    struct stat info {};
    return stat(seen.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(seen.c_str(), X_OK) == 0;
}

// An empty command opens the terminal with its own shell. A given command is checked first,
// because the terminal would start well even when its program is missing, and the caller would see
// success.
Plan InTerminal(const Words& command, const STARTDATA& data, const std::string& folder) {
    if (!command.empty()) {
        const std::optional<std::string> program = FindProgram(command[0], folder);
        if (!program) return Failed(ERROR_FILE_NOT_FOUND);
        // A name found on PATH is already known to be runnable.
        const bool named = command[0].find('/') != std::string::npos;
        if (named && !IsRunnable(*program, folder)) return Failed(ERROR_ACCESS_DENIED);
    }
    std::optional<Words> terminal = FindTerminal();
    if (!terminal) return Failed(ERROR_SMG_TERMINAL_NOT_FOUND);
    Words argv = *terminal;
    // The options depend on which terminal was found, so its path, argv[0], is passed along.
    for (std::string& option : TerminalTitleOptions(argv[0], data.PgmTitle.value_or(""))) argv.push_back(option);
    for (std::string& option : TerminalWindowOptions(argv[0], data.SessionType, data.PgmControl))
        argv.push_back(option);
    if (!command.empty()) {
        // Must come after the terminal's options, since everything behind "-e" belongs to the
        // command.
        argv.push_back("-e");
        argv.insert(argv.end(), command.begin(), command.end());
    }
    return Start(std::move(argv), folder);
}

// A DOS command line for DOSBox's own shell: blanks are quoted, and the
// characters that shell reads as redirection or pipes are refused.
std::optional<std::string> DosCommandLine(const std::string& program, const Words& arguments) {
    // The folder is left out because InDosBox passes it to DOSBox as an argument of its own.
    std::string line = BaseName(program);
    for (const std::string& word : arguments) {
        for (unsigned char c : word) {
            // A double quote is refused as well, as it would end the quoting added below.
            if (c < 0x20 || c == 0x7F || c == '"' || c == '|' || c == '<' || c == '>') return std::nullopt;
        }
        // An empty word is quoted too, or it would vanish from the line: "a b" and an empty word
        // after GO.EXE give GO.EXE "a b" "".
        const bool blank = word.empty() || word.find_first_of(" \t") != std::string::npos;
        line += blank ? " \"" + word + "\"" : " " + word;
    }
    return line;
}

// There is no shell to fall back on here, so an empty command is an error.
Plan InDosBox(const Words& command, const STARTDATA& data, const std::string& folder) {
    if (command.empty()) return Failed(ERROR_INVALID_PARAMETER);
    const std::string& program = command[0];
    const bool named = program.find('/') != std::string::npos;
    // The "./" gives a bare name a slash, so it is looked for in the session's folder and not on
    // PATH.
    if (!FindProgram(named ? program : "./" + program, folder)) return Failed(ERROR_FILE_NOT_FOUND);
    const std::optional<std::string> dosbox = FindProgram("dosbox");
    if (!dosbox) return Failed(ERROR_SMG_DOSBOX_NOT_FOUND);
    Words argv = {*dosbox};
    const Words arguments(command.begin() + 1, command.end());
    if (arguments.empty()) {
        argv.push_back(program);  // DOSBox mounts its folder as C: and runs it
    } else {
        const std::optional<std::string> line = DosCommandLine(program, arguments);
        if (!line) return Failed(ERROR_INVALID_PARAMETER);
        // "games/go.exe 1" becomes the three arguments "games", "-c" and "go.exe 1".
        argv.insert(argv.end(), {DirName(program), "-c", *line});
    }
    if (data.SessionType == SSF_TYPE_VDM) argv.push_back("-fullscreen");
    // Closes DOSBox when the program ends, so the session ends with it.
    argv.push_back("-exit");
    return Start(std::move(argv), folder);
}

// Wine runs a batch file through its cmd, which would read these in the
// arguments as command separators, pipes, redirection and variables.
bool IsBatchFile(const std::string& program) {
    const std::string upper = Upper(program);
    return upper.ends_with(".BAT") || upper.ends_with(".CMD");
}

// A single bad character refuses the whole start; nothing is escaped or dropped.
bool IsSafeBatchArgument(const std::string& word) {
    for (unsigned char c : word) {
        if (c < 0x20 || c == 0x7F || std::string_view("&|<>^%").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

// The program, arguments, folder and window state all come from the command file; the start data
// serves only as a second choice for the folder.
Plan InWine(const std::string& commandFile, const STARTDATA& data) {
    const std::optional<CommandFileStart> start = ReadCommandFile(commandFile);
    if (!start) return Failed(ERROR_FILE_NOT_FOUND);
    // Other programs do not pass through cmd, so their arguments are not restricted.
    if (IsBatchFile(start->program) &&
        !std::all_of(start->arguments.begin(), start->arguments.end(), IsSafeBatchArgument))
        return Failed(ERROR_INVALID_PARAMETER);
    const std::optional<std::string> wine = FindProgram("wine");
    if (!wine) return Failed(ERROR_SMG_WINE_NOT_FOUND);
    Words argv = {*wine};
    // Wine's "start" is used only to ask for a window state. If both are set, maximized wins.
    if (start->maximized || start->minimized) {
        argv.insert(argv.end(), {"start", start->maximized ? "/max" : "/min"});
        // Tells "start" that the name is a Unix path and not a Windows one.
        if (start->program.front() == '/') argv.push_back("/unix");
    }
    argv.push_back(start->program);
    argv.insert(argv.end(), start->arguments.begin(), start->arguments.end());
    const std::string folder = EnterableFolder(start->folder);
    // The command file's folder comes first; the session's is used when that one is missing or
    // cannot be entered.
    return Start(std::move(argv), folder.empty() ? EnterableFolder(data.WorkingDirectory) : folder);
}

// The command processor of the session type: "/C command" runs the command
// in it, anything else opens the command shell.
Plan ThroughCommandProcessor(const STARTDATA& data, const std::string& folder) {
    const std::string inputs = data.PgmInputs.value_or("");
    const std::optional<std::string_view> command = AfterSwitch(inputs, 'C');
    if (!command) return InTerminal({}, data, folder);
    const Words words = SplitWords(*command);
    // "/C" with nothing behind it is an error, while no "/C" at all opens a shell.
    if (words.empty()) return Failed(ERROR_INVALID_PARAMETER);
    if (IsDosSession(data.SessionType)) return InDosBox(words, data, folder);
    return InTerminal(words, data, folder);
}

// The order of the tests matters: CMD.EXE is recognised before the session type is looked at, so
// its command files go to Wine whatever the type, and an empty name is settled before it could
// become argv[0].
Plan PlanSession(const STARTDATA& data) {
    const std::string folder = EnterableFolder(data.WorkingDirectory);
    if (IsCommandProcessor(data.PgmName)) {
        const std::string inputs = data.PgmInputs.value_or("");
        const std::optional<std::string_view> file = AfterSwitch(inputs, 'C');
        if (!file) return InTerminal({}, data, folder);
        const Words words = SplitWords(*file);
        if (words.empty()) return Failed(ERROR_INVALID_PARAMETER);
        // Only the first word, the command file, is used; words after it are not passed on.
        return InWine(words[0], data);
    }
    if (!data.PgmName || data.PgmName->empty()) return ThroughCommandProcessor(data, folder);
    // The program name is one word even when it holds blanks; only the inputs are split.
    Words words = {*data.PgmName};
    for (std::string& word : SplitWords(data.PgmInputs.value_or(""))) words.push_back(std::move(word));
    if (IsDosSession(data.SessionType)) return InDosBox(words, data, folder);
    if (IsTextSession(data.SessionType)) return InTerminal(words, data, folder);
    // Any other session type runs the program directly, with no terminal around it.
    return Start(std::move(words), folder);
}

}  // namespace

STARTEDSESSION PosixSessionService::startSession(const STARTDATA& data) {
    Plan plan = PlanSession(data);
    if (plan.error != NO_ERROR) return {plan.error, 0};
    if (data.Environment) plan.request.environment = EnvironmentStrings(*data.Environment);
    pid_t started = 0;
    const ULONG result = ErrorNumberFromErrno(starter_.start(plan.request, started));
    // Each program starts a session of its own, named by its process id.
    return {result, result == NO_ERROR ? ULONG(started) : 0};
}

bool PosixSessionService::isSessionProcess(ULONG idSession, PID idProcess) {
    // 0 is the id of a failed start, and getsid would read process 0 as the caller itself.
    if (idSession == 0 || idProcess <= 0) return false;
    const pid_t session = getsid(pid_t(idProcess));
    // getsid gives -1 on failure, which has to be ruled out before the cast makes it a large
    // positive number.
    return session > 0 && ULONG(session) == idSession;
}

bool PosixSessionService::isSessionRunning(ULONG idSession) {
    return idSession != 0 && AnySessionProcessRuns(pid_t(idSession));
}

}  // namespace pm::posix
