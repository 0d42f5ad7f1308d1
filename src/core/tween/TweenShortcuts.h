// Tween shortcuts: tweens of a transform's position, rotation and scale, shakes and paths.
//
// Each returns a tween run by the service with the default ease, whose target is the transform
// (Tweens::Kill(transform) / DOKill stop them all). A tween whose transform is destroyed is killed.
#pragma once
#include <memory>
#include <vector>

#include "core/tween/Tweener.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Tweening {

enum class PathType {
    /// Straight lines through the waypoints.
    Linear,
    /// A smooth curve through the waypoints.
    CatmullRom,
    /// Cubic Bézier segments; the waypoints come in threes: the segment's end point, then the
    /// control point near the segment's start, then the one near its end.
    CubicBezier,
};

using Engine::Transform;
using Engine::Vector3;

std::shared_ptr<Tweener> DOMove(Transform* t, Vector3 to, float duration);
std::shared_ptr<Tweener> DOLocalMove(Transform* t, Vector3 to, float duration);
std::shared_ptr<Tweener> DOLocalMoveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener> DOLocalMoveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener> DOLocalMoveZ(Transform* t, float to, float duration);
/// To world / local Euler angles in degrees, along the shorter way.
std::shared_ptr<Tweener> DORotate(Transform* t, Vector3 eulerAngles, float duration);
std::shared_ptr<Tweener> DOLocalRotate(Transform* t, Vector3 eulerAngles, float duration);
/// Local scale, uniform or per axis, or on X only.
std::shared_ptr<Tweener> DOScale(Transform* t, float to, float duration);
std::shared_ptr<Tweener> DOScale(Transform* t, Vector3 to, float duration);
std::shared_ptr<Tweener> DOScaleX(Transform* t, float to, float duration);
/// Shakes the local position by up to `strength` per axis, `vibrato` shakes per second, each turning
/// up to `randomness` degrees away from the reverse of the last one; `snapping` rounds to whole
/// units; `fadeOut` weakens the shakes towards the end. Ends on the start position.
std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                         float randomness = 90, bool snapping = false, bool fadeOut = true);
std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                         float randomness = 90, bool snapping = false, bool fadeOut = true);
/// Moves the world position from where it is along the waypoints at an even speed; `resolution` is
/// the samples per segment that measure the curves. Throws std::invalid_argument for Bézier
/// waypoints that do not come in threes.
std::shared_ptr<Tweener> DOPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                                PathType type = PathType::Linear, int resolution = 10);
/// Kills the tweens of the transform (Tweens::Kill); returns how many.
int DOKill(Transform* t, bool complete = false);

} // namespace Tweening
