// Starting programs in new sessions. STARTDATA keeps the classic record's
// fields and values; the pointer fields are optional strings so that "none"
// and "empty" stay apart. On Linux a session is a process started without a
// shell: see pm/posix/README.md for how each session type is carried out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/types.h"

// Related.
inline constexpr USHORT SSF_RELATED_INDEPENDENT = 0;
inline constexpr USHORT SSF_RELATED_CHILD = 1;
// FgBg.
inline constexpr USHORT SSF_FGBG_FORE = 0;
inline constexpr USHORT SSF_FGBG_BACK = 1;
// TraceOpt.
inline constexpr USHORT SSF_TRACEOPT_NONE = 0;
// InheritOpt.
inline constexpr USHORT SSF_INHERTOPT_SHELL = 0;
inline constexpr USHORT SSF_INHERTOPT_PARENT = 1;
// SessionType.
inline constexpr USHORT SSF_TYPE_DEFAULT = 0;
inline constexpr USHORT SSF_TYPE_FULLSCREEN = 1;
inline constexpr USHORT SSF_TYPE_WINDOWABLEVIO = 2;
inline constexpr USHORT SSF_TYPE_PM = 3;
inline constexpr USHORT SSF_TYPE_VDM = 4;
inline constexpr USHORT SSF_TYPE_WINDOWEDVDM = 7;
// PgmControl bits.
inline constexpr USHORT SSF_CONTROL_VISIBLE = 0x0000;
inline constexpr USHORT SSF_CONTROL_INVISIBLE = 0x0001;
inline constexpr USHORT SSF_CONTROL_MAXIMIZE = 0x0002;
inline constexpr USHORT SSF_CONTROL_MINIMIZE = 0x0004;

// Results of DosStartSession. Failures of the process start itself are the
// classic error numbers closest to the system's errno.
inline constexpr ULONG NO_ERROR = 0;
inline constexpr ULONG ERROR_FILE_NOT_FOUND = 2;      // ENOENT: no such program
inline constexpr ULONG ERROR_PATH_NOT_FOUND = 3;      // ENOTDIR, ELOOP, ENAMETOOLONG
inline constexpr ULONG ERROR_ACCESS_DENIED = 5;       // EACCES, EPERM: not executable
inline constexpr ULONG ERROR_NOT_ENOUGH_MEMORY = 8;   // ENOMEM, EAGAIN
inline constexpr ULONG ERROR_GEN_FAILURE = 31;        // any other errno
inline constexpr ULONG ERROR_INVALID_PARAMETER = 87;  // E2BIG, EINVAL, an empty or unsafe command
inline constexpr ULONG ERROR_BAD_EXE_FORMAT = 193;    // ENOEXEC
inline constexpr ULONG ERROR_SMG_START_IN_BACKGROUND = 457;
// The helper a session type needs is not installed on this machine: the
// terminal emulator, DOSBox, Wine.
inline constexpr ULONG ERROR_SMG_TERMINAL_NOT_FOUND = 1901;
inline constexpr ULONG ERROR_SMG_DOSBOX_NOT_FOUND = 1902;
inline constexpr ULONG ERROR_SMG_WINE_NOT_FOUND = 1903;

// The size of the classic record, which Length always holds.
inline constexpr USHORT STARTDATA_LENGTH = 60;
// The largest environment block a start request carries.
inline constexpr std::size_t ENVIRONMENT_BLOCK_SIZE = 4096;

struct STARTDATA {
    USHORT Length = STARTDATA_LENGTH;
    USHORT Related = SSF_RELATED_INDEPENDENT;
    USHORT FgBg = SSF_FGBG_FORE;
    USHORT TraceOpt = SSF_TRACEOPT_NONE;
    std::optional<std::string> PgmTitle;
    std::optional<std::string> PgmName;  // none: the command processor of the session type
    std::optional<std::string> PgmInputs;
    std::optional<std::string> TermQ;
    // NUL-terminated "NAME=value" strings, then a NUL and 0x1A; none: the
    // session inherits the program's environment. The strings are set over
    // the inherited environment.
    std::optional<std::string> Environment;
    USHORT InheritOpt = SSF_INHERTOPT_SHELL;
    USHORT SessionType = SSF_TYPE_DEFAULT;
    std::optional<std::string> IconFile;
    ULONG PgmHandle = 0;
    USHORT PgmControl = SSF_CONTROL_VISIBLE;
    USHORT InitXPos = 0;
    USHORT InitYPos = 0;
    USHORT InitXSize = 0;
    USHORT InitYSize = 0;
    USHORT Reserved = 0;
    std::vector<char> ObjectBuffer;
    ULONG ObjectBuffLen = 0;
    // The folder the new session starts in (empty, or one that does not
    // exist: the program's own current folder). The program's own current
    // folder never changes.
    std::string WorkingDirectory;
};

// What a start gives back: its result and, when it started, the session's
// id (0 when unknown). Every process the session's program starts stays in
// the session unless it leaves on purpose.
struct STARTEDSESSION {
    ULONG result = NO_ERROR;
    ULONG idSession = 0;
};

namespace pm {

class SessionService {
  public:
    virtual ~SessionService() = default;
    // Starts the session; its result is NO_ERROR or an error number above.
    virtual STARTEDSESSION startSession(const STARTDATA& data) = 0;
    // Whether the process belongs to the session.
    virtual bool isSessionProcess(ULONG idSession, PID idProcess) = 0;
    // Whether any process of the session still runs; a backend that cannot
    // tell says it does.
    virtual bool isSessionRunning(ULONG idSession) { return idSession != 0; }
};

}  // namespace pm

// The start's result (NO_ERROR or an error number).
ULONG DosStartSession(const STARTDATA& data);
STARTEDSESSION DosStartSessionWithId(const STARTDATA& data);
BOOL DosIsSessionProcess(ULONG idSession, PID idProcess);
BOOL DosIsSessionRunning(ULONG idSession);
