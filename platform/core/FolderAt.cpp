// Folders read and removed through descriptors, never following a link.
#include "core/FolderAt.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace wyb::platform {

namespace {

// The mount an open file lies on: its filesystem's device and, where the kernel tells it, the
// mount itself, since a folder bound from the same filesystem has the same device.
struct Mount
{
    dev_t device = 0;
    std::uint64_t id = 0;
    bool knowsId = false;
};

int mountOf(int fd, Mount &mount)
{
    struct statx info
    {
    };
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &info) != 0)
        return -errno;
    mount.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    mount.knowsId = (info.stx_mask & STATX_MNT_ID) != 0;
    mount.id = info.stx_mnt_id;
    return 0;
}

bool sameMount(const Mount &a, const Mount &b)
{
    return a.device == b.device && (!a.knowsId || !b.knowsId || a.id == b.id);
}

// Removes the entry `name` of the open folder `folder`: a subfolder with all it holds, anything
// else (a file, a link) by its own name. An entry already gone (another sweep took it) is no
// failure.
int removeEntry(int folder, const char *name)
{
    struct stat entry
    {
    };
    if (::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : -errno;
    if (!S_ISDIR(entry.st_mode))
        return ::unlinkat(folder, name, 0) == 0 || errno == ENOENT ? 0 : -errno;
    // A subfolder swapped for a link since the look above is refused here, not followed.
    const int sub = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0)
        return errno == ENOENT ? 0 : -errno;
    const int result = removeFolderAt(folder, name, sub);
    ::close(sub);
    return result == -ENOENT ? 0 : result;
}

} // namespace

int listFolderAt(int folder, std::vector<QByteArray> &names)
{
    // "." of an open folder is that folder, with no link on the way; closedir closes this
    // descriptor.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return -errno;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        const int error = -errno;
        ::close(listing);
        return error;
    }
    int result = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            result = -errno;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return result;
}

int removeFolderAt(int parent, const char *name, int folder)
{
    // A folder mounted on (or bound to) the name is another filesystem's, or lies outside the
    // folder being removed: neither it nor anything it holds is ours to remove.
    Mount outer;
    Mount inner;
    int result = mountOf(parent, outer);
    if (result == 0)
        result = mountOf(folder, inner);
    if (result != 0)
        return result;
    if (!sameMount(outer, inner))
        return -EXDEV;
    std::vector<QByteArray> entries;
    result = listFolderAt(folder, entries);
    // The first failure is answered; the rest is still removed.
    for (const QByteArray &entry : entries) {
        const int removed = removeEntry(folder, entry.constData());
        if (result == 0)
            result = removed;
    }
    if (result != 0)
        return result;
    struct stat opened
    {
    };
    struct stat named
    {
    };
    if (::fstat(folder, &opened) != 0 || ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
        return -errno;
    if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return -ESTALE;
    // rmdir takes nothing but an empty folder and never follows a link: a swap in this last
    // moment costs at most an empty folder put in the name's place.
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 ? 0 : -errno;
}

} // namespace wyb::platform
