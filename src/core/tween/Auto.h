// Auto: the game's own small tweens, each a frame-stepped routine, plus time-dependent value functions.
//
// Calling a tween only builds its routine (the From forms also set the start value at once); a
// runner, as a rule a TTask, steps it once per frame. A To tween reads its start value on its first
// step, writes the eased value every frame, using the frame's scaled time step, until the duration
// is reached, and writes the exact target one step later; a duration of 0 or less writes the target
// on the first step. Moves and scales are not clamped (back and elastic curves overshoot), rotations
// interpolate normalised-linearly with the progress clamped to 0..1, curves follow the quadratic
// Bézier through start, control point and target. A routine whose transform is destroyed ends.
#pragma once
#include <functional>

#include "core/tween/AutoEase.h"
#include "core/flow/FrameRoutine.h"
#include "engine/Math.h"
#include "engine/Transform.h"

/// The condition of Auto::WaitUntil.
using Predicate = std::function<bool()>;

class Auto {
public:
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;
    using Quaternion = Engine::Quaternion;
    using Routine = Orvane::FrameRoutine;

    // Local position.
    static Routine MoveTo(Transform* transform, Vector3 target, float duration);
    static Routine MoveTo(Transform* transform, Vector3 target, float duration, Easer ease);
    static Routine MoveTo(Transform* transform, Vector3 target, float duration, AutoEaseType ease);
    // World position.
    static Routine MoveToGlobal(Transform* transform, Vector3 target, float duration, Easer ease);
    static Routine MoveToGlobal(Transform* transform, Vector3 target, float duration, AutoEaseType ease);
    static Routine MoveFrom(Transform* transform, Vector3 start, float duration);
    static Routine MoveFrom(Transform* transform, Vector3 start, float duration, Easer ease);
    static Routine MoveFrom(Transform* transform, Vector3 start, float duration, AutoEaseType ease);

    // Local scale.
    static Routine ScaleTo(Transform* transform, Vector3 target, float duration);
    static Routine ScaleTo(Transform* transform, Vector3 target, float duration, Easer ease);
    static Routine ScaleTo(Transform* transform, Vector3 target, float duration, AutoEaseType ease);
    static Routine ScaleFrom(Transform* transform, Vector3 start, float duration);
    static Routine ScaleFrom(Transform* transform, Vector3 start, float duration, Easer ease);
    static Routine ScaleFrom(Transform* transform, Vector3 start, float duration, AutoEaseType ease);

    // Local rotation.
    static Routine RotateTo(Transform* transform, Quaternion target, float duration);
    static Routine RotateTo(Transform* transform, Quaternion target, float duration, Easer ease);
    static Routine RotateTo(Transform* transform, Quaternion target, float duration, AutoEaseType ease);
    static Routine RotateFrom(Transform* transform, Quaternion start, float duration);
    static Routine RotateFrom(Transform* transform, Quaternion start, float duration, Easer ease);
    static Routine RotateFrom(Transform* transform, Quaternion start, float duration, AutoEaseType ease);

    // Local (or world) position along a quadratic Bézier curve.
    static Routine CurveTo(Transform* transform, Vector3 control, Vector3 target, float duration);
    static Routine CurveTo(Transform* transform, Vector3 control, Vector3 target, float duration, Easer ease);
    static Routine CurveTo(Transform* transform, Vector3 control, Vector3 target, float duration, AutoEaseType ease);
    static Routine CurveToGlobal(Transform* transform, Vector3 control, Vector3 target, float duration, Easer ease);
    static Routine CurveToGlobal(Transform* transform, Vector3 control, Vector3 target, float duration,
                                 AutoEaseType ease);
    static Routine CurveFrom(Transform* transform, Vector3 control, Vector3 start, float duration);
    static Routine CurveFrom(Transform* transform, Vector3 control, Vector3 start, float duration, Easer ease);
    static Routine CurveFrom(Transform* transform, Vector3 control, Vector3 start, float duration, AutoEaseType ease);

    /// Jitters the local position by up to ±amount per axis each frame for `duration` seconds, then
    /// puts back the position of its first step.
    static Routine Shake(Transform* transform, float amount, float duration);
    static Routine Shake(Transform* transform, Vector3 amount, float duration);

    /// Waits `duration` seconds of scaled time, one frame at a time; Wait(0) ends on its first step.
    static Routine Wait(float duration);
    /// Ends at the first step at which `predicate` holds (checked once per step, from the first).
    static Routine WaitUntil(Predicate predicate);

    /// Swings between `from` and `to` with a period of `duration` seconds of the game clock, starting
    /// at the middle value; `offsetPercent` shifts the phase by that share of a period.
    static float Wave(float duration, float from, float to, float offsetPercent = 0);
    static Vector3 Wave(float duration, Vector3 from, Vector3 to, float offsetPercent = 0);
    static Quaternion Wave(float duration, Quaternion from, Quaternion to, float offsetPercent = 0);
    /// Runs from `from` towards `to` over `duration` seconds of the game clock and starts over;
    /// `offsetPercent` shifts the phase by that share of a period.
    static float Loop(float duration, float from, float to, float offsetPercent = 0);
    static Vector3 Loop(float duration, Vector3 from, Vector3 to, float offsetPercent = 0);
    static Quaternion Loop(float duration, Quaternion from, Quaternion to, float offsetPercent = 0);
};
