// The base of every event-bus payload.
#pragma once

/// Payload classes derive from it and add public fields. The sender owns the payload; handlers
/// read it (downcast with dynamic_cast) and never keep or free it.
class BaseEventParams {
public:
    virtual ~BaseEventParams() = default;
};
