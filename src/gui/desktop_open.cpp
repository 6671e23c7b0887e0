#include "gui/desktop_open.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace rg4gui {

namespace {

// xdg-open fails within a fraction of a second when no program is found; a program it found
// may keep it running (a terminal browser), so a longer run counts as started.
constexpr int kVerdictMs = 3000;

}  // namespace

bool OpenOnDesktop(const QString& target) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  const bool isFile = QFileInfo(target).isAbsolute();
  if (opener.isEmpty())
    return QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(target)
                                            : QUrl::fromUserInput(target));
  auto* process = new QProcess(qApp);
  process->setProgram(opener);
  process->setArguments({target});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->start();
  if (!process->waitForStarted()) {
    process->deleteLater();
    return false;
  }
  if (!process->waitForFinished(kVerdictMs)) return true;  // still running: a program took it
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace rg4gui
