/*
 * Checks the static event system, which keeps one handler list per event type and calls a snapshot
 * of it on Trigger. Changes made by a handler wait until the dispatch is over, and a handler that
 * throws does not stop the others. Most tests subscribe Listener objects or lambdas that write to
 * a journal, then compare it with the expected calls. The lists outlive a test while the listeners
 * are locals, so the fixture clears them before and after.
 */
#include "framework/GlobalEventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace {

using FW::EventHandler;
using FW::GlobalEventSystem;

struct PingEvent {
  int value = 0;
};
struct OtherEvent {};

// Records every event it receives under its own name.
struct Listener {
  std::string name;
  std::vector<std::string>* journal;
  void onPing(const PingEvent& e) { journal->push_back(name + ":" + std::to_string(e.value)); }
};

class GlobalEventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { GlobalEventSystem::ClearAll(); }
  void TearDown() override { GlobalEventSystem::ClearAll(); }
  std::vector<std::string> journal;
};

TEST_F(GlobalEventSystemTest, HandlersRunInSubscriptionOrderAndDuplicatesAreListedOnce) {
  Listener a{"a", &journal}, b{"b", &journal};
  GlobalEventSystem::Subscribe<PingEvent>({&a, &Listener::onPing});
  GlobalEventSystem::Subscribe<PingEvent>({&b, &Listener::onPing});
  // Equal to the first handler, same object and same method, so it is not added and a keeps its
  // place ahead of b.
  GlobalEventSystem::Subscribe<PingEvent>({&a, &Listener::onPing});
  GlobalEventSystem::Trigger(PingEvent{7});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "b:7"}));
  EXPECT_EQ(GlobalEventSystem::handlerCount<PingEvent>(), 2u);
}

TEST_F(GlobalEventSystemTest, NullHandlersAndUnknownClassesAreIgnored) {
  GlobalEventSystem::Subscribe<PingEvent>(EventHandler<PingEvent>());
  // A real method on a null object counts as a null handler too. Neither call creates an entry for
  // the event type.
  GlobalEventSystem::Subscribe<PingEvent>({static_cast<Listener*>(nullptr), &Listener::onPing});
  EXPECT_FALSE(GlobalEventSystem::hasEntry<PingEvent>());
  GlobalEventSystem::Trigger(OtherEvent{});  // nobody listens: nothing happens
  GlobalEventSystem::Unsubscribe<PingEvent>(EventHandler<PingEvent>());
}

TEST_F(GlobalEventSystemTest, SubscriptionDuringDispatchTakesEffectAfterIt) {
  Listener late{"late", &journal};
  auto subscriber = EventHandler<PingEvent>::fromCallable([&](const PingEvent&) {
    journal.push_back("first");
    // Runs on both events, but the second time the handler is already listed and nothing is added.
    GlobalEventSystem::Subscribe<PingEvent>({&late, &Listener::onPing});
  });
  GlobalEventSystem::Subscribe(subscriber);
  GlobalEventSystem::Trigger(PingEvent{1});
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  GlobalEventSystem::Trigger(PingEvent{2});
  // The first event adds "first" alone, since late joins after it. The second adds "first" and
  // then "late:2".
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "late:2"}));
}

TEST_F(GlobalEventSystemTest, UnsubscribedDuringDispatchStillReceivesTheCurrentEvent) {
  Listener victim{"victim", &journal};
  // Kept in a variable so that the lambda below can remove exactly the handler that was
  // subscribed.
  EventHandler<PingEvent> victimHandler{&victim, &Listener::onPing};
  GlobalEventSystem::Subscribe<PingEvent>(EventHandler<PingEvent>::fromCallable(
      [&](const PingEvent&) { GlobalEventSystem::Unsubscribe(victimHandler); }));
  GlobalEventSystem::Subscribe(victimHandler);
  GlobalEventSystem::Trigger(PingEvent{1});
  GlobalEventSystem::Trigger(PingEvent{2});
  // The removal comes before the victim's turn, yet event 1 still reaches it through the snapshot.
  // Event 2 does not, and removing it again then has no effect.
  EXPECT_EQ(journal, (std::vector<std::string>{"victim:1"}));
}

TEST_F(GlobalEventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  Listener after{"after", &journal};
  GlobalEventSystem::Subscribe<PingEvent>(EventHandler<PingEvent>::fromCallable(
      [](const PingEvent&) { throw std::runtime_error("boom"); }));
  GlobalEventSystem::Subscribe<PingEvent>({&after, &Listener::onPing});
  engine::LogCapture log;
  GlobalEventSystem::Trigger(PingEvent{3});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  // A search that may match only at position 0, so this tests for a prefix.
  EXPECT_EQ(log.lines()[0].text.rfind("事件处理异常: ", 0), 0u) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find("std::runtime_error: boom"), std::string::npos);
  EXPECT_EQ(journal, (std::vector<std::string>{"after:3"}));
}

TEST_F(GlobalEventSystemTest, LastUnsubscribeRemovesTheEntryButClearKeepsIt) {
  Listener a{"a", &journal};
  GlobalEventSystem::Subscribe<PingEvent>({&a, &Listener::onPing});
  GlobalEventSystem::Unsubscribe<PingEvent>({&a, &Listener::onPing});
  EXPECT_FALSE(GlobalEventSystem::hasEntry<PingEvent>());

  GlobalEventSystem::Subscribe<PingEvent>({&a, &Listener::onPing});
  // Empties the list but leaves the entry, whereas removing the last handler above took the entry
  // away as well.
  GlobalEventSystem::Clear<PingEvent>();
  EXPECT_TRUE(GlobalEventSystem::hasEntry<PingEvent>());
  GlobalEventSystem::Trigger(PingEvent{1});
  EXPECT_TRUE(journal.empty());
}

TEST_F(GlobalEventSystemTest, NestedTriggerEndsTheDispatchEarlyForTheOuterOne) {
  // The flag is a single boolean: after an inner Trigger, the rest of the outer dispatch
  // changes the lists at once, but still calls only the outer snapshot.
  Listener late{"late", &journal};
  GlobalEventSystem::Subscribe<PingEvent>(EventHandler<PingEvent>::fromCallable([&](const PingEvent& e) {
    if (e.value == 1) GlobalEventSystem::Trigger(OtherEvent{});
  }));
  GlobalEventSystem::Subscribe<OtherEvent>(
      EventHandler<OtherEvent>::fromCallable([&](const OtherEvent&) { journal.push_back("other"); }));
  GlobalEventSystem::Subscribe<PingEvent>(EventHandler<PingEvent>::fromCallable([&](const PingEvent& e) {
    if (e.value == 1) {
      GlobalEventSystem::Subscribe<PingEvent>({&late, &Listener::onPing});
      journal.push_back("count:" + std::to_string(GlobalEventSystem::handlerCount<PingEvent>()));
    }
  }));
  GlobalEventSystem::Trigger(PingEvent{1});
  // Two lambdas plus late make 3; had the change still been deferred, the count would be 2. There
  // is no "late:1", because the snapshot for this event was taken before late joined.
  EXPECT_EQ(journal, (std::vector<std::string>{"other", "count:3"}));
}

TEST_F(GlobalEventSystemTest, FreeFunctionsCompareByAddress) {
  // Static because only a lambda without captures converts to a function pointer. It outlives the
  // test body, so it is set to 0 again for a repeated run.
  static int calls = 0;
  calls = 0;
  void (*f)(const PingEvent&) = [](const PingEvent&) { ++calls; };
  GlobalEventSystem::Subscribe<PingEvent>(f);
  GlobalEventSystem::Subscribe<PingEvent>(f);
  GlobalEventSystem::Trigger(PingEvent{});
  EXPECT_EQ(calls, 1);
  GlobalEventSystem::Unsubscribe<PingEvent>(f);
  EXPECT_FALSE(GlobalEventSystem::hasEntry<PingEvent>());
}

}  // namespace
