// DoNotDestory: marks its object to survive scene loads.
#include "core/util/DoNotDestory.h"

#include "engine/GameObject.h"

void DoNotDestory::Awake() { Engine::DontDestroyOnLoad(gameObject()); }
