#include "board/GroundCollider.h"

#include <string>

#include "core/util/AudioMng.h"
#include "engine/Random.h"

void GroundCollider::OnCollisionEnter(const Engine::Collision&) {
    // The exclusive time keeps a pile of toys landing at once from stacking the same sound.
    AudioMng::Instance().PlaySound("Impact" + std::to_string(Engine::Random::Range(1, 10)), 0.02f);
}
