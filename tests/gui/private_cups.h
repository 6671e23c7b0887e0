#pragma once

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// A CUPS scheduler of the test's own: its configuration, spool and logs in a private folder, a
// free port on the loopback interface, and one cups-pdf queue. Nothing of the machine's own
// printing set-up is changed beyond the two folders cups-pdf makes at its first job.
//
// cups-pdf reads its settings from the fixed folder /etc/cups (a private copy is never looked
// at), so the PDF lands where the packaged default puts it: in the folder "PDF" of the job
// owner's home folder (/root/PDF for root). The backend refuses to run unless the scheduler
// runs as root, so the queue works only for root. The test finds its file there by time and
// content and removes it.
//
// cups-pdf makes its spool folder and the owner's output folder at its first job, and two
// backends doing that at once (two test processes, each with its scheduler) race: the loser
// fails its job. The set-up therefore makes both folders beforehand, as cups-pdf would.
namespace rg4gui::test {

// Runs program with args (no shell); returns its exit code, -1 when it could not start.
inline int RunProgram(const std::vector<std::string>& args, std::string* output = nullptr,
                      int seconds = 30) {
  std::string outFile;
  if (output) {
    char name[] = "/tmp/rg4-run-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return -1;
    ::close(fd);
    outFile = name;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.empty() ? "/dev/null" : outFile.c_str(),
                                   O_WRONLY | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (output) {
    std::ifstream in(outFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    *output = s.str();
    std::filesystem::remove(outFile);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PrivateCups {
 public:
  static constexpr const char* kQueue = "rg4pdf";

  ~PrivateCups() { Stop(); }

  // Starts the scheduler and adds the queue. An empty text on success, else why not.
  std::string Start() {
    if (!std::filesystem::exists("/usr/sbin/cupsd")) return "cupsd is not installed";
    if (!std::filesystem::exists(Backend())) return "the cups-pdf backend is not installed";
    if (::geteuid() != 0) return "the cups-pdf backend runs only under a scheduler run by root";
    if (std::string why = PrepareCupsPdfFolders(); !why.empty()) return why;
    char folder[] = "/tmp/rg4-cups-XXXXXX";
    if (!::mkdtemp(folder)) return "no private folder";
    root_ = folder;
    // The scheduler's helpers run as user lp and read the spool through this folder.
    ::chmod(root_.c_str(), 0755);
    for (const char* sub : {"spool", "cache", "state", "log", "tmp"})
      std::filesystem::create_directories(root_ + "/" + sub);
    // The filters run as user lp and write their work files here.
    if (const group* lp = ::getgrnam("lp")) {
      if (::chown((root_ + "/tmp").c_str(), 0, lp->gr_gid) != 0) return "cannot hand tmp to lp";
    }
    ::chmod((root_ + "/tmp").c_str(), 0770);
    port_ = FreePort();
    if (port_ == 0) return "no free port on the loopback interface";
    WriteConfig();

    std::vector<std::string> args = {"/usr/sbin/cupsd",     "-f", "-c",
                                     root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = root_ + "/log/stderr";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT, 0600);
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ == 0) return "cupsd could not be started";
    if (!WaitForPort(std::chrono::seconds(15))) {
      const std::string why = "cupsd did not answer on port " + std::to_string(port_) + ": " +
                              ReadFile(log) + ReadFile(root_ + "/log/error_log");
      Stop();
      return why;
    }
    server_ = "127.0.0.1:" + std::to_string(port_);
    ::setenv("CUPS_SERVER", server_.c_str(), 1);
    // The library keeps the server it looked up first; a print test earlier in this process
    // must not send the jobs to the machine's own scheduler.
    if (void* cups = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL)) {
      using SetServer = void (*)(const char*);
      if (auto set = reinterpret_cast<SetServer>(::dlsym(cups, "cupsSetServer")))
        set(server_.c_str());
    }
    queueError_.clear();
    std::string out;
    const int rc = RunProgram({"/usr/sbin/lpadmin", "-h", server_, "-p", kQueue, "-E", "-v",
                               "cups-pdf:/", "-P", Ppd(), "-o",
                               // The default renderer of pdftops loses the text of Qt's fonts.
                               "pdftops-renderer-default=pdftocairo"},
                              &out);
    if (rc != 0) queueError_ = "lpadmin failed (" + std::to_string(rc) + "): " + out;
    return {};
  }

  // Why the queue could not be added (empty when it was).
  const std::string& QueueError() const { return queueError_; }
  const std::string& Server() const { return server_; }

  void Stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
      pid_ = 0;
    }
    if (!root_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(root_, ec);
      root_.clear();
    }
  }

  // The folder cups-pdf writes into for this process's user.
  static std::string OutputFolder() {
    const passwd* pw = ::getpwuid(::geteuid());
    return std::string(pw && pw->pw_dir ? pw->pw_dir : "/root") + "/PDF";
  }

  // The PDF files in the output folder with their modification times.
  static std::map<std::string, std::filesystem::file_time_type> OutputFiles() {
    std::map<std::string, std::filesystem::file_time_type> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(OutputFolder(), ec)) {
      if (e.path().extension() == ".pdf") files[e.path().string()] = e.last_write_time(ec);
    }
    return files;
  }

  // Waits for a PDF whose name holds token (cups-pdf names the file after the job title), new
  // or changed against before, that pdfinfo reads completely; empty after the timeout. Test
  // processes running side by side share the output folder, so each looks for its own title.
  static std::string WaitForOutput(
      const std::map<std::string, std::filesystem::file_time_type>& before,
      const std::string& token, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      for (const auto& [path, time] : OutputFiles()) {
        const auto old = before.find(path);
        if (old != before.end() && old->second == time) continue;
        if (std::filesystem::path(path).filename().string().find(token) == std::string::npos)
          continue;
        std::string info;
        if (RunProgram({"/usr/bin/pdfinfo", path}, &info) == 0) return path;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
  }

 private:
  static std::string Backend() { return "/usr/lib/cups/backend/cups-pdf"; }

  // A setting of cups-pdf's configuration ("Spool", "Grp"), or fallback when it is not set.
  static std::string CupsPdfSetting(const std::string& key, const std::string& fallback) {
    std::ifstream in("/etc/cups/cups-pdf.conf");
    std::string line;
    std::string value = fallback;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string name;
      if (words >> name && name == key) std::getline(words >> std::ws, value);
    }
    return value;
  }

  // Makes a folder as cups-pdf would (mode, then group) unless it is there; another process
  // making it at the same time is no failure. False when it cannot be made.
  static bool MakeFolder(const std::string& path, mode_t mode, gid_t group) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (::mkdir(path.c_str(), mode) != 0) return errno == EEXIST;
    ::chmod(path.c_str(), mode);
    if (group != static_cast<gid_t>(-1) && ::chown(path.c_str(), static_cast<uid_t>(-1), group))
      return false;
    return true;
  }

  // The spool folder (mode 0751, cups-pdf's group) and the job owner's output folder (0700).
  static std::string PrepareCupsPdfFolders() {
    const std::string spool = CupsPdfSetting("Spool", "/var/spool/cups-pdf/SPOOL");
    const group* grp = ::getgrnam(CupsPdfSetting("Grp", "lp").c_str());
    if (!MakeFolder(spool, 0751, grp ? grp->gr_gid : static_cast<gid_t>(-1)))
      return "cannot make the cups-pdf spool folder " + spool;
    if (!MakeFolder(OutputFolder(), 0700, static_cast<gid_t>(-1)))
      return "cannot make the cups-pdf output folder " + OutputFolder();
    return {};
  }
  static std::string Ppd() { return "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"; }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str().substr(0, 2000);
  }

  static int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
      port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
  }

  bool WaitForPort(std::chrono::seconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) return false;  // it ended
      const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in addr{};
      addr.sin_family = AF_INET;
      addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      addr.sin_port = htons(static_cast<uint16_t>(port_));
      const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
      ::close(fd);
      if (up) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  void WriteConfig() const {
    std::ofstream files(root_ + "/cups-files.conf");
    files << "ServerRoot " << root_ << "\n"
          << "RequestRoot " << root_ << "/spool\n"
          << "CacheDir " << root_ << "/cache\n"
          << "StateDir " << root_ << "/state\n"
          << "TempDir " << root_ << "/tmp\n"
          << "AccessLog " << root_ << "/log/access_log\n"
          << "ErrorLog " << root_ << "/log/error_log\n"
          << "PageLog " << root_ << "/log/page_log\n"
          << "SystemGroup root\n"
          << "Sandboxing relaxed\n";
    std::ofstream conf(root_ + "/cupsd.conf");
    conf << "Listen 127.0.0.1:" << port_ << "\n"
         << "Browsing No\n"
         << "LogLevel warn\n"
         << "DefaultAuthType None\n"
         << "WebInterface No\n"
         << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
         << "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
         << "  </Limit>\n</Policy>\n";
  }

  std::string root_;
  std::string server_;
  std::string queueError_;
  int port_ = 0;
  pid_t pid_ = 0;
};

}  // namespace rg4gui::test
