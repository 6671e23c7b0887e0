#pragma once

#include <string>

// The process's private work folder. Temporary folders are shared with other users and other
// instances of the program, so fixed-name work files never go there directly: each process
// makes a folder of its own beneath the shared one (mode 0700, unique name), keeps its work
// files inside, and removes it at exit and on SIGINT, SIGTERM and SIGHUP. The process holds a
// lock on its folder while it lives, so folders left behind by killed processes are told apart
// from those of running ones and removed by the next start.
namespace rg4 {

// The private folder beneath base with a closing "/", made on first need (and made again when
// base changes or the folder vanished; the previous one is removed). "" when it cannot be made.
std::string PrivateFolderBeneath(const std::string& base);

// Removes the private folder and everything in it now; the next need makes a new one.
void RemovePrivateFolder();

// Removes the private folders of this user's ended processes beneath base (folders of running
// processes and of other users stay). Returns how many were removed.
int RemoveDeadPrivateFolders(const std::string& base);

}  // namespace rg4
