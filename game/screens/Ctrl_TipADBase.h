#pragma once
// Ctrl_TipADBase: a dialog whose action button asks for a rewarded advert and hands the outcome
// to playADResult.
//
// One reward per watched advert: while an advert asked for here has not answered, further taps
// on the button ask for nothing (on Android the answer comes frames later), and an answer is
// taken once; a repeated answer, or one for an earlier request, pays nothing. An unrewarded
// answer lets the player ask again. Each opening of the dialog starts afresh, so an advert that
// never answers does not lock the button for good. An answer that arrives after the dialog was
// closed (its back button) pays nothing either: no count, no event, no view opened or closed.
#include <cstdint>

#include "game/data/Game_AD_Type.h"
#include "game/screens/Ctrl_TipBase.h"

namespace hotfix {

class Ctrl_TipADBase : public Ctrl_TipBase {
 public:
  // The advert button: sound, then the advert (see above).
  void playADClick();
  // The advert's outcome, at most once per request with true.
  virtual void playADResult(bool rewarded) = 0;

  // An advert asked for by this dialog has not answered yet.
  bool waitingAD() const { return m_waiting; }

 protected:
  virtual Game_AD_Type adType() const = 0;
  void actionClick() override { playADClick(); }
  void onOpen() override;
  // The reward of the hint and time adverts: counted, announced with a Game_AD_Event of the
  // dialog's type (its handlers run before the dialog closes), then the dialog closes.
  void announceReward();

 private:
  bool m_waiting = false;
  std::uint64_t m_request = 0;  // the request whose answer is awaited
};

}  // namespace hotfix
