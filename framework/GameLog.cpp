#include "framework/GameLog.h"

namespace FW {

void GameLog::awake() {
  // The hook holds a handle, so a destroyed GameLog quietly stops showing lines.
  engine::Handle<GameLog> self(this);
  FC::LogHook hook = [self](const std::string& message) {
    if (GameLog* g = self.get()) g->showlog(message);
  };
  FC::showlog = hook;
  if (bridgeShowlog) *bridgeShowlog = hook;
}

void GameLog::showlog(const std::string& message) {
  logmsg += message + "\n";
  logcount += 1;
  if (logcount > kMaxLines) {
    logmsg = message + "\n";
    logcount = 1;
  }
  if (engine::Text* label = log.get()) label->setText(logmsg);
}

}  // namespace FW
