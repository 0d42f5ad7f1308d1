// HomeServices: the provider nobody installed offers nothing.
#include "home/HomeServices.h"

Engine::Task<bool> IHomeServices::Buy(std::string) { co_return false; }

Engine::Task<void> IHomeServices::PassCollectAnim(std::function<Engine::Task<void>(int)>) { co_return; }

IHomeServices& HomeServices::Get() {
    static IHomeServices none;
    return installed_ ? *installed_ : none;
}
