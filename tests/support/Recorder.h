#pragma once
// Test helpers: a component that records its hooks into a shared log.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

namespace test {

using Log = std::vector<std::string>;

class Recorder : public engine::MonoBehaviour {
public:
    Log* log = nullptr;
    std::string tag = "r";

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool p) override { Add(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Add("Quit"); }

    void Add(const std::string& what) {
        if (log) log->push_back(tag + ":" + what);
    }
};

// Only Update: used to check that phases are opt-in.
class UpdateOnly : public engine::MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace test
