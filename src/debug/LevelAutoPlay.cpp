#ifndef NDEBUG
#include "debug/LevelAutoPlay.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/HintItem.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTime.h"
#include "data/records/DataMng.h"
#include "debug/DebugOptions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "home/CheckPopupLogic.h"
#include "home/MainPage.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearBaseUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/OutOfUI.h"
#include "play/guide/GuideLogic.h"
#include "play/guide/GuideUI.h"
#include "play/screen/GameUI.h"
#include "play/screen/GroundBottomView.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

using Orvane::UI::BaseUI;
using Orvane::UI::UIManager;

std::string Top() {
    UIManager* m = UIManager::Instance.get();
    return m ? m->GetTopUIName() : std::string();
}

BaseUI* TopScreen(std::string_view name) {
    UIManager* m = UIManager::Instance.get();
    return m && m->GetTopUIName() == name ? m->GetUIByName(name) : nullptr;
}

bool IsLevelStart(const std::string& top) {
    return top == UIName::LevelStartUI || top == UIName::LevelStartWithWinContinuityUI;
}
bool IsClear(const std::string& top) { return top == UIName::LevelClearUI || top == UIName::LevelClearStarMultiUI; }

/// Runs the button's click listeners as a tap would: only on an active, interactable button.
bool Press(Engine::Button* b) {
    if (!b || !b->IsActive() || !b->IsInteractable()) return false;
    b->onClick.Invoke();
    return true;
}

Engine::Button* NamedButton(BaseUI* screen, std::string_view name) {
    if (!screen) return nullptr;
    for (Engine::Button* b : screen->gameObject()->GetComponentsInChildren<Engine::Button>())
        if (b->gameObject()->name() == name) return b;
    return nullptr;
}

void SetCanPop(bool on) {
    if (auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic)) popups->IsCanPop = on;
}

PlayerData& Player() { return *DataMng::Instance().PlayerData; }

Engine::Task<void> NextFrame() {
    auto now = [] { return true; };
    co_await AsyncHelp::WaitUntil(now);
}

Engine::Task<void> Pause() { co_await AsyncHelp::Delay(1.0f); }

GuideUI* OpenGuide() {
    UIManager* m = UIManager::Instance.get();
    auto* guide = m ? dynamic_cast<GuideUI*>(m->GetUIByName(UIName::GuideUI)) : nullptr;
    return guide && guide->gameObject()->activeInHierarchy() ? guide : nullptr;
}

/// A tutorial step that covers the screens under it: only the controls it lifts take taps.
bool GuideCovers() {
    GuideUI* guide = OpenGuide();
    return guide && !guide->IsClosing() && (!guide->canvasGroup || guide->canvasGroup->blocksRaycasts);
}

/// A screen's button pressed as a tap would reach it: not while a tutorial step covers it.
bool PressUncovered(Engine::Button* b) { return !GuideCovers() && Press(b); }

/// Passes the open tutorial step as a player would: its toy, its lifted button, or its OK or mask.
/// Declining a level, a step that can be tapped away is tapped away rather than its booster picked.
bool PassGuide(bool dismissFirst = false) {
    GuideUI* guide = OpenGuide();
    if (!guide) return false;
    if (dismissFirst && (Press(guide->WithButtonOKBtn) || Press(guide->MaskBtn))) return true;
    for (const auto& ref : guide->chooseObjs) {
        Engine::GameObject* go = ref.get();
        if (!go) continue;
        if (Toy* toy = go->GetComponent<Toy>()) {
            GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
            if (!board || !GameCtrl::Instance().isGamingTouch) return false;
            board->onSelectToy(toy);
            return true;
        }
        if (Press(go->GetComponent<Engine::Button>())) return true;
    }
    return Press(guide->WithButtonOKBtn) || Press(guide->MaskBtn);
}

/// Taps three toys of one goal kind still wanted, one a frame, as a player would.
Engine::Task<void> PickGoalTriple(int level) {
    MatchLogic* rules = MatchLogic::instance;
    GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
    if (!rules || !board) co_return;
    std::string id;
    for (const auto& [goal, left] : rules->goalsDic)
        if (left > 0) id = goal;
    if (id.empty()) co_return;
    GameCtrl& ctrl = GameCtrl::Instance();
    for (int index : rules->FindFromGround(id, 3)) {
        if (!ctrl.isGaming || ctrl.PlayingLevel != level || !ctrl.isGamingTouch) co_return;
        if (Toy* toy = board->FindToy(index)) board->onSelectToy(toy);
        co_await NextFrame();
        co_await NextFrame();
    }
}

/// Screens between a level's end and the next step that the run closes: the piggy bank, the
/// ad-removal offer after an interstitial, and the win-streak notice the home screen opens once the
/// streak unlocks.
void CloseInTheWay() {
    if (BaseUI* piggy = TopScreen(UIName::PiggyBankUI)) Press(NamedButton(piggy, "CloseBtn"));
    if (BaseUI* removeAd = TopScreen(UIName::RemoveAdUI)) Press(NamedButton(removeAd, "CloseBtn"));
    if (BaseUI* streak = TopScreen(UIName::WinContinuityInfoUI)) Press(NamedButton(streak, "CloseBtn"));
}

std::string LossReason(FAIL_TYPE type) { return type == FAIL_TYPE::TIME ? "time-out" : "full row"; }

bool LevelLost() {
    const std::string top = Top();
    return GameCtrl::Instance().failType != FAIL_TYPE::NONE || top == UIName::OutOfUI || top == UIName::LevelFailUI;
}

/// A level the run saw lost, with the reason the controller gave.
struct Lost : std::runtime_error {
    std::string reason;
    explicit Lost(std::string why) : std::runtime_error("the level was lost: " + why), reason(std::move(why)) {}
};
/// A check's wait that ran past its limit.
struct Stuck : std::runtime_error {
    explicit Stuck(const std::string& step) : std::runtime_error(step) {}
};

bool PressHomePlay() {
    BaseUI* home = GuideCovers() ? nullptr : TopScreen(UIName::MainUI);
    MainPage* page = home ? home->gameObject()->GetComponentInChildren<MainPage>() : nullptr;
    // While a win streak runs the crowned play button stands in for the plain one.
    return page && (Press(page->playBtn) || Press(page->winPlayBtn));
}

/// The home screen's play button, once a tutorial step over the home screen is passed and the
/// screens its opening puts over it are closed.
Engine::Task<void> PressPlay(double limit) {
    const double since = Engine::Time::time();
    while (true) {
        CloseInTheWay();
        const bool homeOnTop = !GuideCovers() && Top() == UIName::MainUI;
        BaseUI* home = homeOnTop ? TopScreen(UIName::MainUI) : nullptr;
        MainPage* page = home ? home->gameObject()->GetComponentInChildren<MainPage>() : nullptr;
        // The home screen takes taps once its opening has settled.
        if (page && page->canClick && PressHomePlay()) co_return;
        if (Engine::Time::time() - since > limit) {
            if (!homeOnTop) throw Stuck("passing the tutorial on the home screen");
            if (page && page->canClick) throw Stuck("the home screen's play button did not take the press");
            throw Stuck("waiting for the home screen to take taps");
        }
        if (!homeOnTop) PassGuide();
        co_await Pause();
    }
}

std::string Format(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& a : args) {
        const std::string key = "{" + std::to_string(i++) + "}";
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), a);
    }
    return text;
}

} // namespace

int LevelAutoPlay::Report::Count(std::string_view outcome) const {
    int n = 0;
    for (const LevelResult& r : levels) n += r.outcome == outcome;
    return n;
}

std::optional<std::pair<int, int>> LevelAutoPlay::ParseRange(std::string_view text) {
    auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return v;
    };
    auto from = number(text.substr(0, dash));
    auto to = number(text.substr(dash + 1));
    if (!from || !to || *from < 1 || *to < *from) return std::nullopt;
    return std::make_pair(*from, *to);
}

std::filesystem::path LevelAutoPlay::LogFilePath(const std::string& stamp) {
    return Engine::Application::persistentDataPath() / "ArchiveData" / ("AutoPlay" + stamp + ".log");
}

std::shared_ptr<LevelAutoPlay::Report> LevelAutoPlay::Start(int from, int to, Mode mode) {
    auto report = std::make_shared<Report>();
    Run(from, to, mode, report).Forget();
    return report;
}

Engine::Task<void> LevelAutoPlay::Run(int from, int to, Mode mode, std::shared_ptr<Report> report) {
    const bool check = mode == Mode::Check;
    GameCtrl& ctrl = GameCtrl::Instance();
    const std::string startError = "Level Auto Play : 开始、结束Level异常！！！";
    if (from < 1 || (check ? to < from : from >= to)) {
        DebugOptions::LogError(startError);
        report->error = startError;
        report->done = true;
        co_return;
    }
    // A check starts with the game: the home screen, or the first level a fresh install enters. A
    // level other than the first to check is left for the home screen, as its clear screen's home
    // button would.
    bool entered = false;
    if (check) {
        const double since = Engine::Time::time();
        double leftAt = -1;
        while (true) {
            if (GameStart::failure || Engine::Time::time() - since > 600) {
                report->error = "the game reached neither the home screen nor level " + std::to_string(from);
                report->done = true;
                co_return;
            }
            const bool running = ctrl.isGaming && Top() == UIName::GameUI;
            if (leftAt < 0 && running && ctrl.PlayingLevel == from) break;
            if (leftAt < 0 && running) {
                leftAt = Engine::Time::time();
                ctrl.Quit();
                UIHelp::Open(UIName::MainUI);
            }
            // The left level's tutorial goes with it (the check plays from `from` on), also one that
            // was about to begin.
            if (leftAt >= 0)
                if (auto guide = LogicMng::Live(&LogicMng::GuideLogic); guide && guide->isGuiding())
                    guide->stopGuide(guide->curType);
            if (Top() == UIName::MainUI && (leftAt < 0 || Engine::Time::time() - leftAt > 3)) break;
            co_await NextFrame();
        }
        entered = Top() == UIName::GameUI;
    } else if (Top() != UIName::MainUI) {
        DebugOptions::LogError("Level Auto Play : 需要处于主界面！！！");
        report->error = "Level Auto Play : 需要处于主界面！！！";
        report->done = true;
        co_return;
    }
    DebugOptions::LogMsg(Format("Level Auto Play : From {0} To {1}， Start！", {std::to_string(from), std::to_string(to)}));
    SetCanPop(false);

    std::string text;
    const double started = Engine::Time::time();
    int current = Player().Level;
    try {
        if (!entered) {
            Player().Level = from;
            Player().Save();
            co_await PressPlay(stuckMargin);
        }
        while (Player().Level <= to) {
            current = Player().Level;
            LevelResult result{current, "", ""};
            double since = Engine::Time::time();
            const auto limit = [&] {
                const double duration = ctrl.curLevelData ? ctrl.curLevelData->duration : 0;
                return duration + stuckMargin;
            };
            // Each frame of a wait: the tutorial, screens in the way, the check's limit.
            std::string step;
            double lastTap = -1;
            std::optional<std::string> lostReason;
            auto tick = [&] {
                CloseInTheWay();
                if (Engine::Time::time() - lastTap >= 1 && PassGuide()) lastTap = Engine::Time::time();
                if (check && Engine::Time::time() - since > limit()) throw Stuck(step);
            };
            try {
                step = "waiting for the level-start screen";
                auto running = [&] { return Top() == UIName::GameUI && ctrl.PlayingLevel == current && ctrl.isGaming; };
                while (!IsLevelStart(Top()) && !running()) {
                    tick();
                    // The clear screen of the level before still on top: its next button again. A
                    // clear that led back to the home screen: its play button.
                    if (BaseUI* clear = TopScreen(Top()); clear && IsClear(Top()) &&
                                                           Engine::Time::time() - lastTap >= 1) {
                        PressUncovered(static_cast<LevelClearBaseUI*>(clear)->nextBtn);
                        lastTap = Engine::Time::time();
                    } else if (Top() == UIName::MainUI && Engine::Time::time() - lastTap >= 1) {
                        PressHomePlay();
                        lastTap = Engine::Time::time();
                    }
                    co_await NextFrame();
                }
                auto* start = dynamic_cast<LevelStartUI*>(TopScreen(Top()));
                if (start) {
                    co_await Pause();
                    PressUncovered(start->okBtn);
                }
                if (Player().HintNum() <= 10) Player().addItemNum(ItemType::Hint, 300);
                text += Format("关卡{0}开始……", {std::to_string(current)});

                step = "waiting for the in-level screen";
                since = Engine::Time::time();
                lastTap = Engine::Time::time();
                while (!(Top() == UIName::GameUI && ctrl.PlayingLevel == current)) {
                    tick();
                    // A start the dialog did not take yet (its gates open a moment later).
                    if (start && IsLevelStart(Top()) && Engine::Time::time() - lastTap >= 1) {
                        PressUncovered(start->okBtn);
                        lastTap = Engine::Time::time();
                    }
                    co_await NextFrame();
                }
                step = "waiting for the level to take taps";
                while (!ctrl.isGamingTouch) {
                    tick();
                    co_await NextFrame();
                }
                co_await Pause();

                step = "playing the level with hints";
                while (ctrl.isGaming) {
                    if (LevelLost()) throw Lost(LossReason(ctrl.failType));
                    tick();
                    co_await Pause();
                    GameUI* game = GameUI::Current();
                    const int hints = Player().HintNum();
                    if (game && game->bottomView && game->bottomView->hintItem && ctrl.isGamingTouch)
                        PressUncovered(game->bottomView->hintItem->itemBtn);
                    // A hint still locked on this level takes nothing: the player picks a goal triple.
                    if (Player().HintNum() == hints && ctrl.isGaming && !GuideCovers()) co_await PickGoalTriple(current);
                }
                if (LevelLost()) throw Lost(LossReason(ctrl.failType));
                text += "完成";

                step = "waiting for the clear screen";
                while (!IsClear(Top())) {
                    if (LevelLost()) throw Lost(LossReason(ctrl.failType));
                    tick();
                    co_await Pause();
                }
                co_await Pause();
                if (auto* clear = dynamic_cast<LevelClearBaseUI*>(TopScreen(Top()))) PressUncovered(clear->nextBtn);
                text += "\n";
                result.outcome = "won";
                report->levels.push_back(result);
            } catch (const Lost& lost) {
                if (!check) throw;
                lostReason = lost.reason;
            }
            if (!lostReason) continue;
            result.outcome = "lost";
            result.reason = *lostReason;
            report->levels.push_back(result);
            text += "失败\n";
            // Declined as a player would, back to the home screen, and on with the next level.
            step = "declining the continue";
            since = Engine::Time::time();
            lastTap = -1;
            while (Top() != UIName::MainUI) {
                if (Engine::Time::time() - since > stuckMargin) throw Stuck(step);
                if (Engine::Time::time() - lastTap >= 1) {
                    // A tutorial on the fail dialog is passed first, as the player would.
                    if (PassGuide(true)) {
                    } else if (auto* out = dynamic_cast<OutOfUI*>(TopScreen(UIName::OutOfUI))) {
                        PressUncovered(out->closeBtn);
                    } else if (auto* fail = dynamic_cast<LevelFailUI*>(TopScreen(UIName::LevelFailUI))) {
                        PressUncovered(fail->closeBtn);
                    }
                    lastTap = Engine::Time::time();
                }
                CloseInTheWay();
                co_await NextFrame();
            }
            if (current + 1 > to) break;
            Player().Level = current + 1;
            Player().Save();
            co_await Pause();
            co_await PressPlay(stuckMargin);
        }
    } catch (const Stuck& stuck) {
        report->levels.push_back({current, "stuck", stuck.what()});
        text += "卡住：" + std::string(stuck.what()) + "\n";
    } catch (const std::exception& e) {
        DebugOptions::LogError(e.what());
        DebugOptions::LogError(Format("Level Auto Play : 关卡{0}异常！！！", {std::to_string(current)}));
        text += Format("关卡{0}异常！！！\n", {std::to_string(current)});
        report->levels.push_back({current, check ? "stuck" : "failed", e.what()});
    }
    report->gameSeconds = Engine::Time::time() - started;

    text += Format("关卡From {0} To {1}完成", {std::to_string(from), std::to_string(to)});
    const std::filesystem::path file = LogFilePath(Orvane::DateTime::Now().ToString("yyMMddHHmmss"));
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (ec || !out) DebugOptions::LogError("Level Auto Play : the log file " + file.string() + " could not be written");
    else report->logFile = file;
    // Popups come back in every ending, a failed log write included.
    SetCanPop(true);
    report->done = true;
    DebugOptions::LogMsg(Format("Level Auto Play : From {0} To {1}， End！", {std::to_string(from), std::to_string(to)}));
}
#endif
