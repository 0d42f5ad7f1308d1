// Tracking records: the log line and the hand-over to the tracking bus.
#include "core/track/TrackEvent.h"

#include "core/track/TrackEventMng.h"
#include "engine/Debug.h"

namespace Orvane::Track {

nlohmann::ordered_json TrackEvent::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    WriteProperties(json);
    json["Type"] = type_;
    return json;
}

void TrackEvent::Trigger() const {
    // Text from outside (conversion data, names) may hold broken UTF-8; the log line must not throw.
    std::string text = ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Engine::Debug::Log("<color=yellow>" + type_ + ": " + text + "</color>");
    TrackEventMng::Instance().DispatchEvent(*this);
}

} // namespace Orvane::Track
