// SettingLogic: starting the audio from the settings record.
#include "data/SettingLogic.h"

#include "core/util/AudioMng.h"
#include "data/DataMng.h"

void SettingLogic::StartAudioBySetting() {
    const SettingData& settings = *DataMng::Instance().SettingData;
    AudioMng& audio = AudioMng::Instance();
    audio.SetMusicMute(!settings.Music);
    audio.PlayMusic("bgm");
    audio.SetSoundMute(!settings.Sound);
}
