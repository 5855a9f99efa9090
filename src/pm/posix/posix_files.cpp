/*
 * Keeps the program's own files whole and private. A replacement resolves links, writes a
 * temporary copy beside the target and renames it over the old file, so a reader sees either the
 * old contents or the new. The clean-up of leftover copies builds the same name prefix, so both
 * must agree on how a temporary is named. The privacy check and the guarded open look at a file
 * before its contents are relied on.
 */
#include "pm/posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pm/posix/home_directory.h"
#include "pm/posix/regular_file.h"

namespace pm {
namespace {

// Bounds the walk in ResolveLinks, so links that form a ring end in ELOOP.
constexpr int kMaxLinkHops = 40;

std::string ConfigHome() {
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return config;
    return posix::HomeDirectory() + "/.config";
}

// mkdir -p, each missing folder 0700.
void MakeFolders(const std::string& path) {
    // The search starts at 1 to pass over the root slash: "/home/a/b" makes "/home", then
    // "/home/a", and the last call makes the whole path. Results are ignored because existing
    // folders fail with EEXIST; a real failure shows when the folder is used.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the file they finally name, which need not exist.
// Returns the error number of a loop or unreadable link.
int ResolveLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        // A path that lstat cannot find counts as resolved, which lets a dangling link lead to a
        // file yet to be made.
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        // Some file systems report a link size of 0, so a larger buffer stands in for it.
        std::string target(st.st_size > 0 ? std::size_t(st.st_size) + 1 : 4096, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return errno;
        target.resize(std::size_t(length));
        // A relative target counts from the link's own folder: "/a/b" naming "c" becomes "/a/c".
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    return ELOOP;
}

// mkostemp puts six letters or digits in the place of the X's.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

std::string TemporaryPrefix(const std::string& target) { return "." + NameOf(target); }

// With the prefix ".x.ini", ".x.ini.aB3dE9" matches, while ".x.ini.old" fails on its length. The
// exact length and character test keep other dot files of a similar name from being deleted.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTemporarySuffix.size() || !name.starts_with(prefix)) return false;
    const std::string_view suffix = name.substr(prefix.size());
    return suffix[0] == '.' &&
           std::all_of(suffix.begin() + 1, suffix.end(), [](char c) { return std::isalnum((unsigned char)c) != 0; });
}

bool OwnedByUsOrRoot(const struct stat& st) { return st.st_uid == geteuid() || st.st_uid == 0; }

bool WritableByOthers(const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the rest is offered again until nothing is
        // left.
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

// The new file takes over the old one's permissions and, where allowed, its
// owner; a file made for the first time is private.
int CopyPermissions(int fd, const struct stat* old) {
    if (!old) return fchmod(fd, 0600) == 0 ? 0 : errno;
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Not allowed to give the file away: keep ourselves as its owner.
    }
    // The mode is set after the owner because a change of owner may clear the set-user-ID and
    // set-group-ID bits.
    return fchmod(fd, old->st_mode & 07777) == 0 ? 0 : errno;
}

// Makes a rename in the folder durable. Failure is ignored: the new file is already in place, and
// reporting an error would suggest the old one remained.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string PosixFileService::programDirectory() {
    const std::string folder = ConfigHome() + "/pennant";
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) MakeFolders(folder);
    return folder;
}

ULONG PosixFileService::replaceFile(const std::string& path, std::string_view contents) {
    std::string target = path;
    // Working on the final target keeps a symbolic link in place; renaming over `path` itself
    // would replace the link with a file.
    if (const int error = ResolveLinks(target)) return ULONG(error);

    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    // Never put a regular file in the place of a folder or a device.
    if (exists && !S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    // A file we may not write stays as it is, although the folder would let
    // us put another in its place.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return ULONG(errno);

    const std::string folder = FolderOf(target);
    // The copy lies in the target's folder because a rename cannot cross file systems.
    std::string temporary = folder + "/" + TemporaryPrefix(target) + std::string(kTemporarySuffix);
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return ULONG(errno);

    int error = CopyPermissions(fd, exists ? &old : nullptr);
    if (!error) error = WriteAll(fd, contents);
    // The contents must reach the disk before the rename, or a crash could leave the name pointing
    // at an empty or partial file.
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    // On any failure the target has not been touched, so removing the copy restores the earlier
    // state.
    if (error) {
        unlink(temporary.c_str());
        return ULONG(error);
    }
    SyncFolder(folder);
    return 0;
}

void PosixFileService::removeLeftoverCopies(const std::string& path) {
    std::string target = path;
    // Resolves links as replaceFile does, since the copies lie beside the final target and carry
    // its name.
    if (ResolveLinks(target) != 0) return;
    const std::string prefix = TemporaryPrefix(target);
    DIR* folder = opendir(FolderOf(target).c_str());
    if (!folder) return;
    const int fd = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        if (!IsTemporaryName(entry->d_name, prefix)) continue;
        struct stat st;
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Only regular files of this user are removed; a link with a matching name is not
        // followed.
        if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlinkat(fd, entry->d_name, 0);
    }
    closedir(folder);
}

// Checks the file and each folder above it, since whoever can write to a folder can swap what lies
// in it. Links are resolved first so that the real folders are climbed. Any failed lookup answers
// false.
bool PosixFileService::isPrivateFile(const std::string& path) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return false;
    std::string current = resolved;
    struct stat st;
    if (stat(current.c_str(), &st) != 0 || !OwnedByUsOrRoot(st) || WritableByOthers(st)) return false;
    for (bool ownFolder = true; current != "/"; ownFolder = false) {
        current = FolderOf(current);
        if (stat(current.c_str(), &st) != 0 || !OwnedByUsOrRoot(st)) return false;
        // A sticky folder stops others from renaming what they do not own, so it is accepted
        // higher up but not as the file's own folder: "/tmp/a/f" can pass with a sticky "/tmp",
        // "/tmp/f" cannot.
        if (WritableByOthers(st) && (ownFolder || !(st.st_mode & S_ISVTX))) return false;
    }
    return true;
}

ReadableFile PosixFileService::openRegularFile(const std::string& path) {
    const posix::OpenedRegularFile regular = posix::OpenRegularFile(path);
    ReadableFile opened;
    opened.notRegular = regular.notRegular;
    if (regular.fd < 0) return opened;
    opened.file.reset(fdopen(regular.fd, "rb"));
    // A successful fdopen takes over the descriptor; after a failed one it is still ours to close.
    if (!opened.file) close(regular.fd);
    return opened;
}

}  // namespace pm
