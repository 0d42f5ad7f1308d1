// The praise overlay's shows: pictures and sound by count, the "Open" animation, then the close.
#ifndef NDEBUG
#include "debug/CongratulationUI.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/util/YarvResManager.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {
// What one count shows and plays. The word is only logged; the word's picture is chosen by the
// count itself, which is why two rows can share "AWESOME" and still differ on screen.
struct Praise {
    int background;
    const char* word;
    const char* sound;
};
// By count 1 to 5.
constexpr Praise kPraise[] = {{1, "GOOD", "word_good"},
                              {1, "GREAT", "word_great"},
                              {2, "AMAZING", "word_amazing"},
                              {3, "AWESOME", "word_awesome"},
                              {3, "AWESOME", "word_excellent"}};

// A missing image is skipped. The native size is taken after the sprite is set, since it depends
// on that sprite.
void ShowSprite(Engine::Image* image, const std::string& path) {
    if (!image) return;
    image->setSprite(YarvResManager::Instance().LoadSprite(path));
    image->SetNativeSize();
}
} // namespace

void CongratulationUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto* request = dynamic_cast<UIOpenEventParams*>(data);
    // The cast gives null for a null `data` as well as for another type, so both throw; the base
    // has been initialised by then.
    if (!request) throw std::invalid_argument("CongratulationUI.Init: the data is not an open request");
    Init(request->Param);
}

void CongratulationUI::Init(int continueNum) {
    Engine::RunOwned(*this, [this, continueNum] { return Show(continueNum); }).Forget();
}

// Shows may overlap: they share the images, so a later one replaces the pictures of an earlier
// one, and the counter lets the last to finish do the closing. With two running, the first to end
// reads 2 and leaves 1, then the second reads 1 and closes.
Engine::Task<void> CongratulationUI::Show(int continueNum) {
    ++sameTimeCount;
    // A count outside the table takes the nearest row: 0 shows "GOOD" and 9 the fifth row with
    // picture 5.
    const int n = std::clamp(continueNum, 1, 5);
    const Praise& praise = kPraise[n - 1];
    Engine::Debug::Log(praise.word);
    AudioMng::Instance().PlaySound(praise.sound, 0.02f);
    ShowSprite(Bg.get(), "Congratulations/BG" + std::to_string(praise.background));
    ShowSprite(WordImage.get(), "Congratulations/Congratulations_" + std::to_string(n));
    if (Startimage) Startimage->gameObject()->SetActive(false);
    co_await AsyncHelp::PlayAnim(GetAnimator(), "Open", true);
    const bool last = sameTimeCount <= 1;
    // Counted out before the close is awaited, so that a show started meanwhile does not count
    // this one as running.
    --sameTimeCount;
    if (last) co_await Close();
}

void CongratulationUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::CongratulationUI), [] {
        ScreenTemplate t(UIName::CongratulationUI);
        auto* ui = t.root->AddComponent<CongratulationUI>();
        ui->IsPlaySound = false;
        t.AddAnimator(1.0f, 0.25f);
        ui->Bg = ScreenTemplate::AddImage(t.root, "Bg", {0, 0}, {900, 400});
        ui->WordImage = ScreenTemplate::AddImage(ui->Bg->gameObject(), "WordImage", {0, 0}, {700, 200});
        ui->Startimage = ScreenTemplate::AddImage(ui->Bg->gameObject(), "Startimage", {0, 180}, {120, 120});
        return t.root;
    });
}
#endif
