// ParticlePlayer: play, stop and recycle.
#include "ui/ParticlePlayer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void ParticlePlayer::RemapReferences(const Engine::CloneMap& map) { MainParticle = map.Map(MainParticle.get()); }

void ParticlePlayer::Play() {
    Acting = true;
    if (Engine::ParticleSystem* p = MainParticle.get()) p->Play();
}

void ParticlePlayer::PlayWithoutParent() {
    if (Engine::ParticleSystem* p = MainParticle.get()) p->transform()->SetParent(nullptr, true);
    Play();
}

void ParticlePlayer::SoftStop() {
    if (Acting) DoStop();
}

void ParticlePlayer::HardStop() {
    if (!Acting) return;
    DoStop();
    DoRecycle();
}

void ParticlePlayer::DoStop() {
    if (Engine::ParticleSystem* p = MainParticle.get()) p->Stop();
}

void ParticlePlayer::Update() {
    if (Acting) DoRecycleControl();
}

void ParticlePlayer::DoRecycleControl() {
    // A system that is gone has nothing left to play either.
    Engine::ParticleSystem* p = MainParticle.get();
    if (!p || !p->isPlaying()) DoRecycle();
}

void ParticlePlayer::DoRecycle() {
    if (!CreatedFromPool) {
        Acting = false;
        Engine::Destroy(gameObject());
        return;
    }
    // Handing the copy back to the pool is the spawner's business.
    if (Engine::ParticleSystem* p = MainParticle.get()) p->setTime(0);
    Acting = false;
    transform()->SetParent(nullptr, true);
}
