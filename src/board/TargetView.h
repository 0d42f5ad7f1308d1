// The slot row view: slot anchors, the flight of toys into their slots, the idle motion and the
// match pass that flies matched toys together, pops them and closes the gaps.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/SlotRow.h"
#include "core/tween/Ease.h"
#include "core/tween/Sequence.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"

class Toy;
struct MatchData;

class TargetView : public Engine::Component, public SlotRow {
public:
    /// Shows the row picture (screen).
    Engine::Ref<Engine::RawImage> targetRawImage;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::shared_ptr<Tweening::Sequence> moveTween;
    float moveToTargetTime = 0.2f;
    float moveSortTime = 0.2f;
    float matchAnimMoveTime = 0.2f;
    Tweening::Ease matchAnimMoveEase = Tweening::Ease::Flash;
    float matchExplodeLargeScaleRate = 1.5f;
    float matchExplodeLargeAnimTime = 0.4f;
    float matchExplodeSmallScaleRate = 0.5f;
    float matchExplodeSmallAnimTime = 0.2f;
    float matchExplodeParticleWaitTime = 0.3f;
    int moveSpeed = 1;
    float stableSpeed = 1;
    float stableRange = 0.2f;
    float stableSpace = 1;
    Engine::Vector3 rotationAngles{0, -20, 0};
    /// A match has finished its animation: its toys, the effect slot point, whether it was the last.
    std::function<void(const std::vector<Toy*>&, Engine::Vector3, bool)> matchToyAction;
    /// A change of the row has settled with no match left.
    std::function<void()> matchToyOverAction;
    int matchCount = 0;
    bool isMoving = false;
    bool isMatching = false;
    bool hasMatching = false;

    void initView();
    /// Switches on the first `count` anchors of each set (all of `slotRoot` for a negative count).
    void initSlots(int count);
    /// Where a toy at row position `index` stands: the anchor's point on the row floor plus offsets.
    Engine::Vector3 getLayoutWorldPosByIndex(int index, Engine::Vector3 toyShowOffset) const;
    void addToTargetSlot(Toy* toy);
    /// Re-lays the row; the end of the last re-lay starts a match pass.
    void RefreshSlots();
    /// One match pass; passes follow one another until none finds a match.
    Engine::Task<void> matchTargetsToy();
    void moveToTargetSlotWithOutTweenForGuide(Toy* toy);
    void clearView();
    bool IsMoving() const { return isMoving || hasMatching; }
    float GetMoveToTargetTime() const { return moveToTargetTime; }
    /// The uniform scale of a toy in the row.
    float RowScale() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void initRawImage();
    void Relay(int n);
    Engine::Task<void> MatchAnim(MatchData match);
};
