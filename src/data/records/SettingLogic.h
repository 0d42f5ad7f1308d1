// The settings logic: music and sound as the settings record says.
#pragma once

class SettingLogic {
public:
    /// Music muted unless the settings want it, the music "bgm" started, sounds muted unless wanted.
    void StartAudioBySetting();
};
