// Auto: the tween routines (one eased step per frame) and the Wave and Loop value functions.
#include "core/tween/Auto.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Object.h"
#include "engine/Time.h"

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Orvane::FrameRoutine;

namespace {

// Selects the transform property a routine reads and writes, so that one loop in VectorTo serves
// moves and scales, and one in BezierTo serves local and world curves.
enum class Prop { LocalPosition, Position, LocalScale };

Vector3 Read(Transform* t, Prop p) {
    switch (p) {
    case Prop::LocalPosition: return t->localPosition();
    case Prop::Position: return t->position();
    case Prop::LocalScale: return t->localScale();
    }
    return {};
}

void Write(Transform* t, Prop p, Vector3 v) {
    switch (p) {
    case Prop::LocalPosition: t->setLocalPosition(v); break;
    case Prop::Position: t->setPosition(v); break;
    case Prop::LocalScale: t->setLocalScale(v); break;
    }
}

// The public tweens pass their easer through here, so the routines can call it without testing for
// an empty one.
Easer OrLinear(Easer ease) { return ease ? std::move(ease) : AutoEase::Linear; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Normalised linear interpolation along the shorter arc.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    // An easer that overshoots, say to 1.1, is held at the end rotation here, unlike in the vector
    // tweens.
    t = Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so a negative dot product means that b's negative is nearer.
    // For a = (0,0,0,1) and b = (0,0,0,-1), s is -1 and the blend stays at a instead of passing
    // through zero.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                 a.w + (s * b.w - a.w) * t};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Guards the division below. For unit inputs the sign flip keeps the length at about 0.7 or
    // more, so this only concerns degenerate inputs such as two zero quaternions.
    if (len < 1e-9f) return b;
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// The coroutine holds a Ref, not a raw pointer, because the transform can be destroyed between two
// steps. The Ref is therefore tested at the start and again after every yield, before the next
// access.
FrameRoutine VectorTo(Engine::Ref<Transform> t, Prop prop, Vector3 target, float duration, Easer ease) {
    if (!t) co_return;
    float elapsed = 0;
    Vector3 start = Read(t.get(), prop);
    // Start and difference are fixed once, so a change made to the property by other code during
    // the tween is overwritten at the next step.
    Vector3 diff = target - start;
    while (elapsed < duration) {
        // Time is added before the write, so the first step already moves. The limit makes the
        // last progress exactly 1: with a duration of 0.1 and steps of 0.04, progress runs 0.4,
        // 0.8, 1. A duration of 0 never gets here, so the division is not by zero.
        elapsed = std::min(elapsed + Engine::Time::deltaTime(), duration);
        Write(t.get(), prop, start + diff * ease(elapsed / duration));
        co_yield nullptr;
        if (!t) co_return;
    }
    // Removes rounding error, and any gap left by an easer that does not return exactly 1 at the
    // end.
    Write(t.get(), prop, target);
}

// Same stepping as VectorTo, on the local rotation. Interpolating from the fixed start, not from
// the current rotation, keeps errors from building up over the frames.
FrameRoutine RotationTo(Engine::Ref<Transform> t, Quaternion target, float duration, Easer ease) {
    if (!t) co_return;
    float elapsed = 0;
    Quaternion start = t->localRotation();
    while (elapsed < duration) {
        elapsed = std::min(elapsed + Engine::Time::deltaTime(), duration);
        t->setLocalRotation(Nlerp(start, target, ease(elapsed / duration)));
        co_yield nullptr;
        if (!t) co_return;
    }
    t->setLocalRotation(target);
}

FrameRoutine BezierTo(Engine::Ref<Transform> t, Prop prop, Vector3 control, Vector3 target, float duration,
                      Easer ease) {
    if (!t) co_return;
    float elapsed = 0;
    Vector3 start = Read(t.get(), prop);
    while (elapsed < duration) {
        elapsed = std::min(elapsed + Engine::Time::deltaTime(), duration);
        float p = ease(elapsed / duration), q = 1.0f - p;
        // The three weights sum to 1 for any p: at 0.5 they are 0.25, 0.5 and 0.25, so a path from
        // 0 to 0 with control 10 peaks at 5. An overshooting p of 1.1 gives 0.01, -0.22 and 1.21,
        // which carries the curve on past the target.
        Write(t.get(), prop, start * (q * q) + control * (2.0f * q * p) + target * (p * p));
        co_yield nullptr;
        if (!t) co_return;
    }
    Write(t.get(), prop, target);
}

// One generator serves all shakes, seeded on the first call. The sign of the amount does not
// matter.
float Uniform(float amount) {
    static std::mt19937 generator{std::random_device{}()};
    float a = std::fabs(amount);
    // The distribution excludes its upper bound, so the bound is moved to the next float to let +a
    // itself be drawn. This also keeps the range non-empty when the amount is 0.
    return std::uniform_real_distribution<float>(-a, std::nextafter(a, a + 1.0f))(generator);
}

FrameRoutine ShakeRoutine(Engine::Ref<Transform> t, Vector3 amount, float duration) {
    if (!t) co_return;
    // Read on the first step, not when Shake is called. Each offset is added to this origin and
    // not to the last position, so the jitter cannot drift away.
    Vector3 origin = t->localPosition();
    float remaining = duration;
    while (remaining > 0) {
        // With a duration of 0.1 and steps of 0.04, remaining goes 0.06, 0.02, -0.02: three
        // jittered frames, and the origin is restored on the fourth step.
        remaining -= Engine::Time::deltaTime();
        t->setLocalPosition(origin + Vector3{Uniform(amount.x), Uniform(amount.y), Uniform(amount.z)});
        co_yield nullptr;
        if (!t) co_return;
    }
    t->setLocalPosition(origin);
}

float GameClock() { return static_cast<float>(Engine::Time::time()); }

} // namespace

// ---- moves ----

FrameRoutine Auto::MoveTo(Transform* transform, Vector3 target, float duration) {
    // The short and AutoEaseType forms only choose an easer and forward to the Easer overload, so
    // a change to the behaviour belongs there. The scale, rotation and curve groups are built the
    // same way.
    return MoveTo(transform, target, duration, AutoEase::Linear);
}
FrameRoutine Auto::MoveTo(Transform* transform, Vector3 target, float duration, Easer ease) {
    return VectorTo(transform, Prop::LocalPosition, target, duration, OrLinear(std::move(ease)));
}
FrameRoutine Auto::MoveTo(Transform* transform, Vector3 target, float duration, AutoEaseType ease) {
    return MoveTo(transform, target, duration, AutoEase::FromType(ease));
}
FrameRoutine Auto::MoveToGlobal(Transform* transform, Vector3 target, float duration, Easer ease) {
    // Start and target are both world positions, so the path stays fixed in the world even while a
    // parent moves.
    return VectorTo(transform, Prop::Position, target, duration, OrLinear(std::move(ease)));
}
FrameRoutine Auto::MoveToGlobal(Transform* transform, Vector3 target, float duration, AutoEaseType ease) {
    return MoveToGlobal(transform, target, duration, AutoEase::FromType(ease));
}
FrameRoutine Auto::MoveFrom(Transform* transform, Vector3 start, float duration) {
    return MoveFrom(transform, start, duration, AutoEase::Linear);
}
FrameRoutine Auto::MoveFrom(Transform* transform, Vector3 start, float duration, Easer ease) {
    // With no transform, the start value merely fills the target argument: the routine ends on its
    // first step without writing.
    if (!transform) return MoveTo(transform, start, duration, std::move(ease));
    // The current position must be read before the next line overwrites it, since it is the
    // tween's destination. The start is set during this call, so the object does not show at its
    // old place until the runner's first step.
    Vector3 target = transform->localPosition();
    transform->setLocalPosition(start);
    return MoveTo(transform, target, duration, std::move(ease));
}
FrameRoutine Auto::MoveFrom(Transform* transform, Vector3 start, float duration, AutoEaseType ease) {
    return MoveFrom(transform, start, duration, AutoEase::FromType(ease));
}

// ---- scales ----

FrameRoutine Auto::ScaleTo(Transform* transform, Vector3 target, float duration) {
    return ScaleTo(transform, target, duration, AutoEase::Linear);
}
FrameRoutine Auto::ScaleTo(Transform* transform, Vector3 target, float duration, Easer ease) {
    return VectorTo(transform, Prop::LocalScale, target, duration, OrLinear(std::move(ease)));
}
FrameRoutine Auto::ScaleTo(Transform* transform, Vector3 target, float duration, AutoEaseType ease) {
    return ScaleTo(transform, target, duration, AutoEase::FromType(ease));
}
FrameRoutine Auto::ScaleFrom(Transform* transform, Vector3 start, float duration) {
    return ScaleFrom(transform, start, duration, AutoEase::Linear);
}
FrameRoutine Auto::ScaleFrom(Transform* transform, Vector3 start, float duration, Easer ease) {
    if (!transform) return ScaleTo(transform, start, duration, std::move(ease));
    // Same order as in MoveFrom: the present scale becomes the target, then the start scale is
    // applied at once.
    Vector3 target = transform->localScale();
    transform->setLocalScale(start);
    return ScaleTo(transform, target, duration, std::move(ease));
}
FrameRoutine Auto::ScaleFrom(Transform* transform, Vector3 start, float duration, AutoEaseType ease) {
    return ScaleFrom(transform, start, duration, AutoEase::FromType(ease));
}

// ---- rotations ----

FrameRoutine Auto::RotateTo(Transform* transform, Quaternion target, float duration) {
    return RotateTo(transform, target, duration, AutoEase::Linear);
}
FrameRoutine Auto::RotateTo(Transform* transform, Quaternion target, float duration, Easer ease) {
    return RotationTo(transform, target, duration, OrLinear(std::move(ease)));
}
FrameRoutine Auto::RotateTo(Transform* transform, Quaternion target, float duration, AutoEaseType ease) {
    return RotateTo(transform, target, duration, AutoEase::FromType(ease));
}
FrameRoutine Auto::RotateFrom(Transform* transform, Quaternion start, float duration) {
    return RotateFrom(transform, start, duration, AutoEase::Linear);
}
FrameRoutine Auto::RotateFrom(Transform* transform, Quaternion start, float duration, Easer ease) {
    if (!transform) return RotateTo(transform, start, duration, std::move(ease));
    // The rotation found at the call is the one the tween returns to, so calling this in the
    // middle of another rotation captures that intermediate value as the target.
    Quaternion target = transform->localRotation();
    transform->setLocalRotation(start);
    return RotateTo(transform, target, duration, std::move(ease));
}
FrameRoutine Auto::RotateFrom(Transform* transform, Quaternion start, float duration, AutoEaseType ease) {
    return RotateFrom(transform, start, duration, AutoEase::FromType(ease));
}

// ---- curves ----

FrameRoutine Auto::CurveTo(Transform* transform, Vector3 control, Vector3 target, float duration) {
    return CurveTo(transform, control, target, duration, AutoEase::Linear);
}
FrameRoutine Auto::CurveTo(Transform* transform, Vector3 control, Vector3 target, float duration, Easer ease) {
    // The control point is in the same space as the target: local here, world in CurveToGlobal. It
    // is an absolute point, not an offset from the start.
    return BezierTo(transform, Prop::LocalPosition, control, target, duration, OrLinear(std::move(ease)));
}
FrameRoutine Auto::CurveTo(Transform* transform, Vector3 control, Vector3 target, float duration,
                           AutoEaseType ease) {
    return CurveTo(transform, control, target, duration, AutoEase::FromType(ease));
}
FrameRoutine Auto::CurveToGlobal(Transform* transform, Vector3 control, Vector3 target, float duration,
                                 Easer ease) {
    return BezierTo(transform, Prop::Position, control, target, duration, OrLinear(std::move(ease)));
}
FrameRoutine Auto::CurveToGlobal(Transform* transform, Vector3 control, Vector3 target, float duration,
                                 AutoEaseType ease) {
    return CurveToGlobal(transform, control, target, duration, AutoEase::FromType(ease));
}
FrameRoutine Auto::CurveFrom(Transform* transform, Vector3 control, Vector3 start, float duration) {
    return CurveFrom(transform, control, start, duration, AutoEase::Linear);
}
FrameRoutine Auto::CurveFrom(Transform* transform, Vector3 control, Vector3 start, float duration, Easer ease) {
    if (!transform) return CurveTo(transform, control, start, duration, std::move(ease));
    // Saved before the start is applied, as in MoveFrom. Only the end points swap roles; the
    // control point is passed on unchanged.
    Vector3 target = transform->localPosition();
    transform->setLocalPosition(start);
    return CurveTo(transform, control, target, duration, std::move(ease));
}
FrameRoutine Auto::CurveFrom(Transform* transform, Vector3 control, Vector3 start, float duration,
                             AutoEaseType ease) {
    return CurveFrom(transform, control, start, duration, AutoEase::FromType(ease));
}

// ---- shakes and waits ----

FrameRoutine Auto::Shake(Transform* transform, float amount, float duration) {
    // The single amount applies to all three axes, z included; the Vector3 form can leave an axis
    // at 0 to keep it still.
    return ShakeRoutine(transform, Vector3{amount, amount, amount}, duration);
}
FrameRoutine Auto::Shake(Transform* transform, Vector3 amount, float duration) {
    return ShakeRoutine(transform, amount, duration);
}

FrameRoutine Auto::Wait(float duration) {
    float remaining = duration;
    while (remaining > 0) {
        // The step's time is taken off before yielding: Wait(0.05) with steps of 0.02 yields three
        // times and ends on the fourth step.
        remaining -= Engine::Time::deltaTime();
        co_yield nullptr;
    }
}

// An empty predicate counts as not fulfilled, so the routine then keeps yielding for as long as it
// is stepped. The predicate is kept for the whole wait, so anything it captures by reference must
// live that long.
FrameRoutine Auto::WaitUntil(Predicate predicate) {
    while (!(predicate && predicate())) co_yield nullptr;
}

// ---- value functions ----

float Auto::Wave(float duration, float from, float to, float offsetPercent) {
    float half = (to - from) * 0.5f;
    // Written as a negated comparison so that NaN is caught along with 0 and negative durations;
    // the result is then the constant middle value.
    if (!(duration > 0)) return from + half;
    // From 2 to 6 the middle is 4 and half is 2: a quarter period in, the sine is 1 and the result
    // 6; at three quarters it is 2.
    return from + half + half * std::sin((GameClock() + duration * offsetPercent) / duration * 6.283185f);
}
Vector3 Auto::Wave(float duration, Vector3 from, Vector3 to, float offsetPercent) {
    // A 0 to 1 wave serves as the blend factor for all axes, so they swing in step. The clamp
    // keeps rounding from going past the end points.
    return from + (to - from) * Clamp01(Wave(duration, 0.0f, 1.0f, offsetPercent));
}
Quaternion Auto::Wave(float duration, Quaternion from, Quaternion to, float offsetPercent) {
    // No clamp is needed here, because Nlerp limits its own factor.
    return Nlerp(from, to, Wave(duration, 0.0f, 1.0f, offsetPercent));
}

float Auto::Loop(float duration, float from, float to, float offsetPercent) {
    // Without a usable period the loop counts as finished and gives its end value, where Wave
    // gives the middle.
    if (!(duration > 0)) return to;
    float phase = (GameClock() + duration * offsetPercent) / duration;
    // Subtracting the floor keeps the fraction: duration 4, clock 9 and offset 0.25 give phase
    // 2.5, so the result lies halfway. Floor also suits negative offsets, turning phase -0.25 into
    // 0.75, where truncation would leave it negative.
    return from + (to - from) * (phase - std::floor(phase));
}
Vector3 Auto::Loop(float duration, Vector3 from, Vector3 to, float offsetPercent) {
    return from + (to - from) * Clamp01(Loop(duration, 0.0f, 1.0f, offsetPercent));
}
Quaternion Auto::Loop(float duration, Quaternion from, Quaternion to, float offsetPercent) {
    // The factor jumps from near 1 back to 0 at each period, so the rotation snaps back to its
    // start unless both ends are the same rotation.
    return Nlerp(from, to, Loop(duration, 0.0f, 1.0f, offsetPercent));
}
