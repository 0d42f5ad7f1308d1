// Tween shortcuts: value tweens wired to transforms, and the shake and path movements.
#include "core/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/tween/Tweens.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace Tweening {
namespace {

using Engine::Quaternion;
using Engine::Ref;

// p is not clamped: 1.1 gives a point a tenth of the distance past b, so an overshooting ease is
// not cut off.
Vector3 Lerp(Vector3 a, Vector3 b, float p) { return a + (b - a) * p; }

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; negating b when the dot product is negative makes the turn
    // take the shorter way.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // For nearly equal rotations sin(theta) is close to 0 and dividing by it is unstable. Over so
    // small an angle plain linear weights are close enough, and the normalising below restores
    // unit length.
    if (dot > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float theta = std::acos(std::min(dot, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 1e-9f ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

// A tween of a transform value through a getter and setter that do nothing once it is gone.
template <class T, class Get, class Set, class L>
std::shared_ptr<Tweener> OnTransform(Transform* t, Get get, Set set, T end, float duration, L lerp) {
    Ref<Transform> ref(t);
    auto tween = Tweener::Make<T>([ref, get] { return ref ? get(ref.get()) : T{}; },
                                  [ref, set](T v) { if (ref) set(ref.get(), v); }, end, duration, lerp);
    // The transform pointer becomes the target, which is what DOKill looks for.
    tween->SetTarget(t)->SetLifeCheck([ref] { return static_cast<bool>(ref); });
    return Tweens::Register(tween);
}

std::shared_ptr<Tweener> Vec(Transform* t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                             Vector3 end, float duration) {
    return OnTransform<Vector3>(
        t, [get](Transform* x) { return (x->*get)(); }, [set](Transform* x, Vector3 v) { (x->*set)(v); }, end,
        duration, Lerp);
}

std::shared_ptr<Tweener> Axis(Transform* t, int axis, Vector3 (Transform::*get)() const,
                              void (Transform::*set)(Vector3), float end, float duration) {
    // Any axis other than 0 and 1 means z.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return OnTransform<float>(
        t, [get, component](Transform* x) { Vector3 v = (x->*get)(); return component(v); },
        [get, set, component](Transform* x, float f) {
            // The whole vector is read afresh on each write and one component replaced, so tweens
            // on different axes of the same transform can run side by side.
            Vector3 v = (x->*get)();
            component(v) = f;
            (x->*set)(v);
        },
        end, duration, [](float a, float b, float p) { return a + (b - a) * p; });
}

std::shared_ptr<Tweener> Rotation(Transform* t, bool world, Vector3 euler, float duration) {
    auto get = [world](Transform* x) { return world ? x->rotation() : x->localRotation(); };
    auto set = [world](Transform* x, Quaternion q) {
        if (world) x->setRotation(q);
        else x->setLocalRotation(q);
    };
    // The end is a quaternion, so whole turns are lost and Slerp goes the short way: from no
    // rotation, 270 degrees about one axis runs as 90 degrees the other way.
    return OnTransform<Quaternion>(t, get, set, Quaternion::Euler(euler), duration,
                                   [](Quaternion a, Quaternion b, float p) { return Slerp(a, b, p); });
}

// A random direction from the engine's shared generator (uniform over the sphere by rejection).
Vector3 RandomUnit() {
    for (int tries = 0; tries < 16; ++tries) {
        Vector3 v{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                  Engine::Random::Range(-1.0f, 1.0f)};
        float m = v.Magnitude();
        // Keeping only points inside the unit ball drops the cube's corners, which would favour
        // the diagonals. Very short vectors are refused because dividing by their length magnifies
        // rounding. About half of the draws pass, so the fixed direction after 16 misses is very
        // rare.
        if (m > 1e-3f && m <= 1.0f) return v / m;
    }
    return Vector3{1, 0, 0};
}

// Samples of a path, with the distance along it at each sample.
struct Polyline {
    // The two vectors run in parallel and grow only through Add. The lengths start at 0 and never
    // fall, which the binary search in At depends on.
    std::vector<Vector3> points;
    std::vector<float> lengths;

    void Add(Vector3 p) {
        lengths.push_back(points.empty() ? 0 : lengths.back() + Vector3::Distance(points.back(), p));
        points.push_back(p);
    }
    // Takes p as a share of the distance, not of the sample count, so uneven sample spacing does
    // not change the speed. With lengths 0, 1 and 4, p = 0.5 gives d = 2, i = 2 and a point one
    // third of the way from sample 1 to sample 2. Needs at least one point.
    Vector3 At(float p) const {
        if (points.size() == 1 || lengths.back() <= 0) return points.back();
        float d = std::clamp(p, 0.0f, 1.0f) * lengths.back();
        size_t i = static_cast<size_t>(std::upper_bound(lengths.begin(), lengths.end(), d) - lengths.begin());
        // At p = 1 no length is greater than d, so the search runs off the end and the last point
        // is the answer.
        if (i >= points.size()) return points.back();
        if (i == 0) return points.front();
        float span = lengths[i] - lengths[i - 1];
        return span > 0 ? Lerp(points[i - 1], points[i], (d - lengths[i - 1]) / span) : points[i];
    }
};

Polyline BuildPath(Vector3 start, const std::vector<Vector3>& wps, PathType type, int resolution) {
    Polyline line;
    line.Add(start);
    // At least one step per segment; with none, the curved paths would get no samples beyond the
    // start.
    int res = std::max(1, resolution);
    if (type == PathType::CubicBezier) {
        Vector3 a = start;
        for (size_t i = 0; i + 2 < wps.size(); i += 3) {
            Vector3 b = wps[i], c1 = wps[i + 1], c2 = wps[i + 2];
            // Starts at 1 because the segment's first point is already in the line. At k = res, u
            // is 0 and the sample falls on b itself.
            for (int k = 1; k <= res; ++k) {
                float s = static_cast<float>(k) / res, u = 1 - s;
                line.Add(a * (u * u * u) + c1 * (3 * u * u * s) + c2 * (3 * u * s * s) + b * (s * s * s));
            }
            a = b;
        }
        return line;
    }
    std::vector<Vector3> pts{start};
    pts.insert(pts.end(), wps.begin(), wps.end());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        if (type == PathType::Linear) {
            line.Add(pts[i + 1]);
            continue;
        }
        // A Catmull-Rom segment from p1 to p2, bent by the neighbours p0 and p3. Where the path
        // has no neighbour its end point is used twice: segment 0 has p0 = p1 = start.
        Vector3 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, pts.size() - 1)];
        for (int k = 1; k <= res; ++k) {
            float s = static_cast<float>(k) / res, s2 = s * s, s3 = s2 * s;
            line.Add((p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 + (p1 * 3 - p0 - p2 * 3 + p3) * s3) *
                     0.5f);
        }
    }
    return line;
}

} // namespace

std::shared_ptr<Tweener> DOMove(Transform* t, Vector3 to, float duration) {
    return Vec(t, &Transform::position, &Transform::setPosition, to, duration);
}
std::shared_ptr<Tweener> DOLocalMove(Transform* t, Vector3 to, float duration) {
    return Vec(t, &Transform::localPosition, &Transform::setLocalPosition, to, duration);
}
std::shared_ptr<Tweener> DOLocalMoveX(Transform* t, float to, float duration) {
    return Axis(t, 0, &Transform::localPosition, &Transform::setLocalPosition, to, duration);
}
std::shared_ptr<Tweener> DOLocalMoveY(Transform* t, float to, float duration) {
    return Axis(t, 1, &Transform::localPosition, &Transform::setLocalPosition, to, duration);
}
std::shared_ptr<Tweener> DOLocalMoveZ(Transform* t, float to, float duration) {
    return Axis(t, 2, &Transform::localPosition, &Transform::setLocalPosition, to, duration);
}
std::shared_ptr<Tweener> DORotate(Transform* t, Vector3 eulerAngles, float duration) {
    return Rotation(t, true, eulerAngles, duration);
}
std::shared_ptr<Tweener> DOLocalRotate(Transform* t, Vector3 eulerAngles, float duration) {
    return Rotation(t, false, eulerAngles, duration);
}
std::shared_ptr<Tweener> DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vector3{to, to, to}, duration);
}
std::shared_ptr<Tweener> DOScale(Transform* t, Vector3 to, float duration) {
    return Vec(t, &Transform::localScale, &Transform::setLocalScale, to, duration);
}
std::shared_ptr<Tweener> DOScaleX(Transform* t, float to, float duration) {
    return Axis(t, 0, &Transform::localScale, &Transform::setLocalScale, to, duration);
}

std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                         float randomness, bool snapping, bool fadeOut) {
    Ref<Transform> ref(t);
    struct State {
        Vector3 origin;
        std::vector<Vector3> offsets;
    };
    // Shared by the three closures below: startup fills it, while apply and end read it.
    auto state = std::make_shared<State>();
    auto place = [ref, snapping](Vector3 v) {
        if (!ref) return;
        // Rounds the final local position, not the offset, so an origin off the whole units is
        // rounded as well.
        if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        ref->setLocalPosition(v);
    };
    auto startup = [ref, state, duration, strength, vibrato, randomness, fadeOut] {
        if (!ref) return;
        state->origin = ref->localPosition();
        // One entry per swing plus a closing one, and at least 2 because apply blends a pair. A
        // vibrato of 10 over 0.5 seconds gives 5 + 1 = 6 entries.
        int n = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)) + 1);
        state->offsets.assign(static_cast<size_t>(n), Vector3{});
        Vector3 dir = RandomUnit();
        float turn = std::fabs(randomness);
        // The last entry keeps its zero offset, so the shake runs back to the origin. With 6
        // entries and fadeOut, the others are scaled by 1, 0.8, 0.6, 0.4 and 0.2.
        for (int i = 0; i + 1 < n; ++i) {
            float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
            state->offsets[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * fade;
            // The next swing goes to the opposite side, turned by a random angle about a random
            // axis. A randomness of 0 leaves a plain back and forth along one line.
            dir = Quaternion::AngleAxis(Engine::Random::Range(-turn, turn), RandomUnit()) * -dir;
        }
    };
    auto apply = [state, place](float p) {
        // The offsets are still empty if the transform was already gone at startup, and the index
        // arithmetic below needs at least two.
        if (state->offsets.empty()) return;
        float run = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(state->offsets.size() - 1);
        // At p = 1, run equals the last index; the cap keeps k + 1 in range. With 6 entries, run =
        // 5 gives k = 4 and a blend of 1, which is the last offset.
        size_t k = std::min(static_cast<size_t>(run), state->offsets.size() - 2);
        place(state->origin + Lerp(state->offsets[k], state->offsets[k + 1], run - static_cast<float>(k)));
    };
    // Ignores the progress it is given, so the shake ends on the origin whatever the ease.
    auto end = [state, place](float) { place(state->origin); };
    auto tween = std::make_shared<Tweener>(duration, startup, apply, end);
    tween->SetTarget(t)->SetLifeCheck([ref] { return static_cast<bool>(ref); });
    // Progress selects the offset pair, so Linear spaces the swings evenly in time. The caller can
    // still set another ease on the returned tween.
    Tweens::Register(tween)->SetEase(Ease::Linear);
    return tween;
}

std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                         bool snapping, bool fadeOut) {
    return DOShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping,
                           fadeOut);
}

std::shared_ptr<Tweener> DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                                int resolution) {
    if (type == PathType::CubicBezier && waypoints.size() % 3 != 0)
        throw std::invalid_argument("DOPath: Bezier waypoints must come in threes (end, control, control)");
    Ref<Transform> ref(t);
    auto line = std::make_shared<Polyline>();
    // Must be read before the waypoints are moved into startup. A Bezier group lists its end point
    // first, so with 6 waypoints the path ends at index 3.
    Vector3 last = waypoints.empty() ? Vector3{} : (type == PathType::CubicBezier ? waypoints[waypoints.size() - 3]
                                                                                   : waypoints.back());
    auto startup = [ref, line, waypoints = std::move(waypoints), type, resolution] {
        // The path is built when the tween starts, from the world position at that moment, so a
        // delay or a place in a sequence is allowed for.
        if (ref) *line = BuildPath(ref->position(), waypoints, type, resolution);
    };
    auto apply = [ref, line](float p) {
        if (ref && !line->points.empty()) ref->setPosition(line->At(p));
    };
    auto end = [ref, line, last](float p) {
        if (!ref || line->points.empty()) return;
        // The exact waypoint avoids the rounding of the samples, but fits only a progress of 1;
        // any other end value, such as the 0 of an even flash count, is looked up on the line.
        // With no waypoints the line has one point and `last` is just a zero vector, so it must
        // not be used.
        ref->setPosition(p == 1.0f && line->points.size() > 1 ? last : line->At(p));
    };
    auto tween = std::make_shared<Tweener>(duration, startup, apply, end);
    tween->SetTarget(t)->SetLifeCheck([ref] { return static_cast<bool>(ref); });
    return Tweens::Register(tween);
}

// Matches by the target the shortcuts set; a tween given another target with SetTarget is no
// longer found through its transform.
int DOKill(Transform* t, bool complete) { return Tweens::Kill(t, complete); }

} // namespace Tweening
