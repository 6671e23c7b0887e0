#pragma once

#include <sys/stat.h>

// What a replaced file hands on to the file that takes its place.
namespace rg4 {

// Gives the open file fd the owner, group and mode of replaced, as far as this user may set
// them: anyone may keep their own ownership, a member may set the group, only root the owner.
// The mode comes last because a change of owner clears the set-id bits. Returns 0, or -1 with
// errno when the mode could not be set (an owner or group that cannot be set is not a failure:
// the new file stays this user's, which is all a replacement can do).
int TakeOverFileAttributes(int fd, const struct stat& replaced);

}  // namespace rg4
