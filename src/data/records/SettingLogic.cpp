// SettingLogic: starting the audio from the settings record.
#include "data/records/SettingLogic.h"

#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"

void SettingLogic::StartAudioBySetting() {
    const SettingData& settings = *DataMng::Instance().SettingData;
    AudioMng& audio = AudioMng::Instance();
    audio.SetMusicMute(!settings.Music);
    audio.PlayMusic("bgm");
    audio.SetSoundMute(!settings.Sound);
}
