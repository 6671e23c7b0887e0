#pragma once

#include <sys/stat.h>

// What a replaced file hands on to the file that takes its place.
namespace rg4 {

// The mode of a new file under the process's umask (0666 without the masked bits).
mode_t DefaultFileMode();

// Gives the open file fd the group and mode of replaced when replaced belongs to the user running
// this process: a member may set the group, and the mode comes last because a change of group
// clears the set-id bits. A file of somebody else's hands on nothing: the new file stays this
// user's, with DefaultFileMode(), so that a file another user prepared (say, world-writable)
// cannot make this user's results theirs or everybody's. Returns 0, or -1 with errno when the
// mode could not be set (a group that cannot be set is not a failure).
int TakeOverFileAttributes(int fd, const struct stat& replaced);

}  // namespace rg4
