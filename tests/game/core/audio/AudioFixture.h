#pragma once
// A headless run with the null audio device, a save folder of its own and helpers to make sound
// units from generated tones.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Application.h"
#include "engine/save/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "game/core/CoreTypes.h"
#include "game/core/audio/AudioSystemUnit.h"

namespace audiofixture {

// One second of a quiet square wave at 8 kHz.
inline engine::AudioClipPtr Tone(const std::string& name, float seconds = 1.0f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(8000 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 20) % 2 ? 800 : -800;
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, 8000);
}

inline Quorvin::AudioSystemUnit* MakeUnit(const std::string& name, float seconds = 1.0f) {
    auto* unit = engine::ScriptableObject::CreateInstance<Quorvin::AudioSystemUnit>();
    unit->SetName(name);
    unit->Clips.push_back(Tone(name, seconds));
    return unit;
}

// A save folder per test; `Restart` drops the application and reopens the store from the same
// folder, as a new run of the game would.
class SaveFolder {
public:
    SaveFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() / ("qb-audio-" + std::to_string(::getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        engine::DataFolder::Set(path_);
    }
    ~SaveFolder() {
        engine::SaveStore::ResetGlobal();
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class AudioRun : public ::testing::Test {
protected:
    AudioRun() { Start(); }

    void Start() {
        // The channels and the scene locator come from their templates.
        engine::RegisterEngineComponents();
        Quorvin::RegisterCoreTypes();
        app = std::make_unique<engine::Application>();
        app->AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
    }
    void Restart() {
        app.reset();
        engine::SaveStore::ResetGlobal();
        Start();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app->Step();
    }

    SaveFolder saves;
    std::unique_ptr<engine::Application> app;
};

}  // namespace audiofixture
