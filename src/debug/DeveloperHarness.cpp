/*
 * Exercises the async helpers, music control, list helpers, timers and user-type draws one small
 * case at a time, mostly by logging results to be read by eye. AsyncAwaitTest::Test and
 * AudioTest::Test start a coroutine with Forget and return at once, so its effects arrive seconds
 * later. The classes keep no state of their own but act on the game's shared instances: the audio
 * run changes the real music, and the draws overwrite the bought flag on the live player record.
 */
#ifndef NDEBUG
#include "debug/DeveloperHarness.h"

#include <memory>
#include <string>
#include <vector>

#include "core/flow/AsyncHelp.h"
#include "core/flow/YarvTimer.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/AudioMng.h"
#include "core/util/ListExtension.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Debug.h"
#include "levels/UserTypeLogic.h"

namespace {
std::string LocalNow() { return DateTimeUtil::Now().ToString("yyyy-MM-dd HH:mm:ss"); }

// Counts up from 0, so 5 gives 0, 1, 2, 3, 4; a count of zero or less gives an empty list.
std::vector<int> Range(int count) {
    std::vector<int> list;
    for (int i = 0; i < count; ++i) list.push_back(i);
    return list;
}
} // namespace

void AsyncAwaitTest::Test() { TestWhenAny().Forget(); }

Engine::Task<void> AsyncAwaitTest::TestWhenAny() {
    const int64_t start = DateTimeUtil::GetCurrentMillisecondsInUTC();
    auto longer = AsyncHelp::Delay(8);
    auto shorter = AsyncHelp::Delay(3);
    // The 3 s delay ends first, so the logged time should be near 3000 ms. Both tasks are named
    // locals and live in the coroutine frame until it ends.
    co_await Engine::WhenAny(longer, shorter);
    Engine::Debug::Log("Takes " + std::to_string(DateTimeUtil::GetCurrentMillisecondsInUTC() - start) + "ms");
}

Engine::Task<void> AsyncAwaitTest::TestWhenAll() {
    const std::vector<int> l = Range(5);
    Util::PrintJsonStr(l, "l: ");
    Engine::Debug::Log("t: " + std::to_string(DateTimeUtil::GetCurrentSecondsInUTC()));
    std::vector<Engine::Task<void>> delays;
    // The delays are 0, 1, 2, 3 and 4 s. Run side by side they put the two logged times about 4 s
    // apart; one after another they would take 10 s.
    for (int t : l) delays.push_back(AsyncHelp::Delay(static_cast<float>(t)));
    co_await Engine::WhenAll(std::move(delays));
    Engine::Debug::Log("t: " + std::to_string(DateTimeUtil::GetCurrentSecondsInUTC()));
}

void AudioTest::Test() { TestNew().Forget(); }

Engine::Task<void> AudioTest::TestNew() {
    AudioMng::Instance().SetMusicMute(true);
    co_await AsyncHelp::Delay(3);
    AudioMng::Instance().PauseMusic();
    co_await AsyncHelp::Delay(3);
    AudioMng::Instance().UnPauseMusic();
}

Engine::Task<void> AudioTest::TestOld() {
    for (int i = 0; i < 10; ++i) {
        Engine::Debug::Log("AudioTest i: " + std::to_string(i));
        AudioMng::Instance().PlaySound("box_open", 0.02f);
        co_await AsyncHelp::Delay(0.2f);
    }
}

void CoreExtensionTest::Test() {
    const std::vector<int> l = Range(5);
    // Copying through reverse iterators leaves l as 0 to 4 and fills ll with 4, 3, 2, 1, 0.
    std::vector<int> ll(l.rbegin(), l.rend());  // by the key minus the value
    Util::PrintJsonStr(l, "l: ");
    Util::PrintJsonStr(ll, "ll: ");
}

void CoreExtensionTest::Test1() {
    const std::vector<int> l = Range(10);
    Util::PrintJsonStr(l, "List: ");
    Util::PrintJsonStr(ListExtension::Slice(l, 0, 5), "l.Slice(0, 5): ");
    // This call shows how the last argument is read: as an exclusive end index it gives 1 to 4, as
    // a length 1 to 5. The call from 0 looks the same either way.
    Util::PrintJsonStr(ListExtension::Slice(l, 1, 5), "l.Slice(1, 5): ");
    Util::PrintJsonStr(ListExtension::Slice(l, 5), "l.Slice(5): ");
}

void CoreExtensionTest::Test2() {
    const std::vector<int> l = Range(2);
    Util::PrintJsonStr(l, "List: ");
    // Asks for 3 elements of a list of 2, so the log shows what the helper does when the request
    // exceeds the list.
    auto a = ListExtension::GetRandomElements(l, 3);
    Util::PrintJsonStr(l, "l: ");
    Util::PrintJsonStr(a, "a: ");
}

void ListTest::Test() {
    const std::vector<int> a = Range(5);
    Util::PrintJsonStr(a, "List: ");
    Engine::Debug::Log("a.Last: " + std::to_string(a.back()));
}

void ParamTest::Test() { TestParam(-1, 2, 100, 3); }

void ParamTest::TestParam(int a, int b, int c, int d) {
    Engine::Debug::Log("a:" + std::to_string(a) + " b:" + std::to_string(b) + " c:" + std::to_string(c) +
                       " d:" + std::to_string(d));
}

void TimerTest::Test() {
    Engine::Debug::Log("Start: " + LocalNow());
    // The callbacks capture nothing, so they can run after this method has returned, and each
    // reads the clock when it fires.
    YarvTimer::RegisterIntervalTimer(
        5, 0.01f, [](float progress) { Engine::Debug::Log("Update progress: " + std::to_string(progress) + " " + LocalNow()); },
        [] { Engine::Debug::Log("Finish " + LocalNow()); });
}

Engine::Task<void> TimerTest::Test1() {
    Engine::Debug::Log("Start: " + LocalNow());
    std::shared_ptr<YarvTimer> timer = YarvTimer::RegisterOnceTime(5, [] { Engine::Debug::Log("Timer " + LocalNow()); });
    co_await AsyncHelp::Delay(6);
    // The 6 s wait outlasts the 5 s timer, so Restart is tried on one that should already have
    // fired. The shared pointer in the coroutine frame keeps the timer object alive until then.
    timer->Restart();
    YarvTimer::RegisterOnceTime(5, [] { Engine::Debug::Log("Timer2 " + LocalNow()); });
}

Engine::Task<void> UserTypeLogicTest::Test() {
    // Awaiting the table load first keeps the draws from starting before it has finished; Test2
    // and Test3 called directly do not load the tables.
    co_await Before();
    Test3();
}

Engine::Task<void> UserTypeLogicTest::Before() { co_await GameTable::Init("Table"); }

namespace {
// The getter comes in as a member pointer so both ratios share one loop. Its results are dropped,
// and the flag is set on the real record without being saved here.
void DrawBothWays(int times, float (UserTypeLogic::*draw)() const) {
    PlayerData& player = *DataMng::Instance().PlayerData;
    const UserTypeLogic& logic = UserTypeLogic::Instance();
    for (bool bought : {true, false}) {
        player.IsBought(bought);
        for (int i = 0; i < times; ++i) (logic.*draw)();
    }
}
} // namespace

void UserTypeLogicTest::Test2() { DrawBothWays(1000, &UserTypeLogic::GetDailyBonusRatio); }

void UserTypeLogicTest::Test3() { DrawBothWays(100, &UserTypeLogic::GetChapterBonusRatio); }

void UtilTest::Test() { Engine::Debug::Log("uniqueId: " + Util::GetUniqueId()); }
#endif
