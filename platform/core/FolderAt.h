// Folders read and removed through the descriptor of the folder that was judged, never through
// its name again, so that a name swapped for a link after the judgement leads nowhere.
#pragma once

#include <QByteArray>

#include <vector>

namespace wyb::platform {

// The names of what the open folder `folder` holds, "." and ".." left out, read through a
// descriptor of its own so that `folder` keeps its read position. 0, or -errno when the listing
// could not be read to its end (`names` then holds what was read).
int listFolderAt(int folder, std::vector<QByteArray> &names);

// Removes everything inside the open folder `folder` (a link as a link, never followed; each
// subfolder through a descriptor of its own, the same way), then the entry `name` of the open
// folder `parent`, only while that name still leads to `folder`. Never leaves the mount of
// `parent`: a folder on another (a mount point, `folder` itself or one inside it) stays with
// all it holds, and so do the folders around it. Answers 0 once the folder is gone; -ESTALE
// when `name` leads elsewhere by then (what `folder` held is gone all the same); -EXDEV when a
// mount point was left; another -errno when something could not be removed (what could be is
// gone). Reentrant.
int removeFolderAt(int parent, const char *name, int folder);

} // namespace wyb::platform
