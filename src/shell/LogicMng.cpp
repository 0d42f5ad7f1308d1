// LogicMng: creation on first use, Init and the frame forwarding through the installed wiring.
#include "shell/LogicMng.h"

namespace {
std::unique_ptr<LogicMng>& Holder() {
    static std::unique_ptr<LogicMng> holder;
    return holder;
}
} // namespace

LogicMng::LogicMng() {
    if (BuildMembers) BuildMembers(*this);
}

LogicMng& LogicMng::Instance() {
    auto& h = Holder();
    if (!h) h.reset(new LogicMng());
    return *h;
}

bool LogicMng::HasInstance() { return Holder() != nullptr; }

void LogicMng::Reset() { Holder().reset(); }

void LogicMng::Init() {
    initialised.clear();
    if (InitMembers) InitMembers(*this);
}

void LogicMng::Update() {
    if (UpdateMembers) UpdateMembers(*this);
}
