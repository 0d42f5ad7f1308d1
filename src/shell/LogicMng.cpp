// LogicMng: creation on first use, Init and the frame forwarding through the attached builder.
#include "shell/LogicMng.h"

#include "shell/ILogicBuilder.h"

namespace {
std::unique_ptr<LogicMng>& Holder() {
    static std::unique_ptr<LogicMng> holder;
    return holder;
}
} // namespace

LogicMng::LogicMng() {
    if (auto* builder = LogicBuilder::Get()) builder->Build(*this);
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
    if (auto* builder = LogicBuilder::Get()) builder->Init(*this);
}

void LogicMng::Update() {
    if (auto* builder = LogicBuilder::Get()) builder->Update(*this);
}
