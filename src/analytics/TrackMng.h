// The tracker owner (least form: no tracker subscribes yet).
#pragma once

class TrackMng {
public:
    static TrackMng& Instance();
    /// Starts the trackers; they subscribe to the tracking bus.
    void Init();
    int initCount = 0;
};
