// CrossPromotionTAEventTracker: the four promotion events and their properties.
#include "ads/CrossPromotionTAEventTracker.h"

#include "ads/IPromotionAnalytics.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "engine/Debug.h"

namespace {
// Turns promotion events from the tracking bus into named analytics events. RegisterEvents binds
// one handler per event type; each handler casts the event to its concrete record, logs an error
// if that fails, and passes the fields to PromotionAnalytics::Track. That sends them to the
// attached provider or writes them to the log. The provider is held by a weak pointer, so
// attaching does not keep it alive and its owner may drop it without detaching.
std::weak_ptr<IPromotionAnalytics> g_analytics;
}

void PromotionAnalytics::Attach(const std::shared_ptr<IPromotionAnalytics>& provider) { g_analytics = provider; }

// Null detaches whoever is attached. Otherwise the link is cleared only if the given provider is
// the current one, so an old provider that detaches late cannot remove its successor.
void PromotionAnalytics::Detach(const IPromotionAnalytics* provider) {
    if (!provider || g_analytics.lock().get() == provider) g_analytics.reset();
}

void PromotionAnalytics::Track(const std::string& eventName, const nlohmann::ordered_json& properties) {
    // The locked pointer keeps the provider alive until its Track call returns.
    if (auto provider = g_analytics.lock()) {
        provider->Track(eventName, properties);
        return;
    }
    Engine::Debug::Log("TA Track " + eventName + " " + properties.dump());
}

// The event type here and the cast inside the handler must agree: a handler bound to another type
// would only log its error and send nothing.
void CrossPromotionTAEventTracker::RegisterEvents() {
    using Orvane::Track::TrackEventMng;
    using Orvane::Track::TrackEventType;
    using P = TrackEventMng::Priority;
    auto& bus = TrackEventMng::Instance();
    bus.AddEventListener(TrackEventType::CrossPromotionMainImpression,
                         {this, &CrossPromotionTAEventTracker::OnCrossPromotionMainImpression}, P::Low);
    bus.AddEventListener(TrackEventType::CrossPromotionMainClick,
                         {this, &CrossPromotionTAEventTracker::OnCrossPromotionMainClick}, P::Low);
    bus.AddEventListener(TrackEventType::CrossPromotionClearImpression,
                         {this, &CrossPromotionTAEventTracker::OnCrossPromotionClearImpression}, P::Low);
    bus.AddEventListener(TrackEventType::CrossPromotionClearClick,
                         {this, &CrossPromotionTAEventTracker::OnCrossPromotionClearClick}, P::Low);
}

void CrossPromotionTAEventTracker::OnCrossPromotionMainImpression(const Orvane::Track::TrackEvent& e) {
    // The bus hands over the base type, and the pointer cast gives null instead of throwing when
    // the record is of another class. Nothing is sent then.
    auto* r = dynamic_cast<const CrossPromotionMainImpressionTrackEvent*>(&e);
    if (!r) return Engine::Debug::LogError("OnCrossPromotionMainImpression Error Type:" + e.Type());
    PromotionAnalytics::Track("ad_cp_main_impression", {{"app", r->AppName}, {"ad_name", r->AdName}});
}

void CrossPromotionTAEventTracker::OnCrossPromotionMainClick(const Orvane::Track::TrackEvent& e) {
    auto* r = dynamic_cast<const CrossPromotionMainClickTrackEvent*>(&e);
    if (!r) return Engine::Debug::LogError("OnCrossPromotionMainClick Error Type:" + e.Type());
    PromotionAnalytics::Track("ad_cp_main_click", {{"app", r->AppName}, {"ad_name", r->AdName}});
}

void CrossPromotionTAEventTracker::OnCrossPromotionClearImpression(const Orvane::Track::TrackEvent& e) {
    auto* r = dynamic_cast<const CrossPromotionClearImpressionTrackEvent*>(&e);
    if (!r) return Engine::Debug::LogError("OnCrossPromotionClearImpression Error Type:" + e.Type());
    // The clear strip reports its apps and ad names together in one event. dump() turns each value
    // into JSON text, so both properties arrive as strings and not as nested arrays.
    PromotionAnalytics::Track("ad_cp_clear_impression", {{"apps", nlohmann::json(r->AppNames).dump()},
                                                         {"ad_names", nlohmann::json(r->AdNames).dump()}});
}

void CrossPromotionTAEventTracker::OnCrossPromotionClearClick(const Orvane::Track::TrackEvent& e) {
    auto* r = dynamic_cast<const CrossPromotionClearClickTrackEvent*>(&e);
    if (!r) return Engine::Debug::LogError("OnCrossPromotionClearClick Error Type:" + e.Type());
    // Unlike the impression, a click concerns a single entry, so it carries one app, one ad name
    // and the position.
    PromotionAnalytics::Track("ad_cp_clear_click",
                              {{"app", r->AppName}, {"ad_name", r->AdName}, {"ad_pos", r->AdPos}});
}
