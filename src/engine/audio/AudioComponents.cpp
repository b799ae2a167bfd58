/*
 * Registers one component type in two steps. The first lambda reads the prefab fields into a plain
 * struct and reports bad values without having an object in hand; the second adds the AudioSource
 * to an object and passes the values through its setters.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {

void RegisterAudioComponents() {
    struct Fields {
        std::string clip, output;
        float volume, pitch;
        bool loop, mute, playOnAwake;
    };
    ComponentRegistry::Register<Fields>(
        "AudioSource",
        [](FieldReader& r) {
            Fields f{r.String("clip", ""),        r.String("output", ""), r.Float("volume", 1),
                     r.Float("pitch", 1),         r.Bool("loop", false),  r.Bool("mute", false),
                     r.Bool("playOnAwake", false)};
            if (!f.clip.empty()) {
                // An empty clip is allowed and skips the path check; the source then simply has no
                // sound.
                if (std::string why = Resources::CheckPath(f.clip); !why.empty()) r.Fail("clip", why);
            }
            // These bounds match the setters' own clamping. Without them a pitch of 4 would become
            // 3 with just a warning in SetPitch.
            if (f.volume < 0 || f.volume > 1) r.Fail("volume", "must be within 0..1");
            if (f.pitch < 0.1f || f.pitch > 3) r.Fail("pitch", "must be within 0.1..3");
            return f;
        },
        [](GameObject& o, const Fields& f) {
            auto* s = o.AddComponent<AudioSource>();
            if (!s) return;
            // The clip is loaded with the prefab, so every copy shares it.
            if (!f.clip.empty()) s->SetClipByPath(f.clip);
            s->SetOutputGroup(f.output);
            s->SetVolume(f.volume);
            s->SetPitch(f.pitch);
            s->SetLoop(f.loop);
            s->SetMute(f.mute);
            s->SetPlayOnAwake(f.playOnAwake);
        });
}

} // namespace engine
