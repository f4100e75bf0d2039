/*
 * Turns a text of timed touches into steps and feeds them to the input queue as the frame counter
 * reaches them. Load reads a file and hands it to Parse, Install puts the steps into a system of
 * the application, and OnFrameStart walks them with an index that only moves forward. That walk
 * relies on the steps being sorted by frame, which Parse sees to; steps built by hand must come
 * sorted too.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// The whole word must be used up, so "12x" fails. from_chars also accepts "inf" and "nan", which
// isfinite turns away.
bool ReadNumber(std::string_view word, double& out) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(out);
}

bool ReadPhase(std::string_view word, TouchPhase& out) {
    if (word == "down")
        out = TouchPhase::Began;
    else if (word == "move")
        out = TouchPhase::Moved;
    else if (word == "up")
        out = TouchPhase::Ended;
    else
        return false;
    return true;
}

// The views point into `line`, so they last only as long as its text. '\r' counts as a blank,
// which lets files with CRLF line ends parse.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

}  // namespace

std::vector<InputScript::Step> InputScript::Parse(std::string_view text) {
    std::vector<Step> steps;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // With no newline left, `end` is npos and end + 1 would wrap to 0, so the last line is
        // handled apart to end the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::vector<std::string_view> w = Words(line);
        if (w.empty() || w[0].front() == '#') continue;
        Step step;
        double frame = 0, x = 0, y = 0, finger = 0;
        // Checked left to right: the word count comes first, so w[4] is read only when it exists.
        // The frame must be whole (1.5 fails), and its upper bound keeps the cast to int64 below
        // in range and exact.
        const bool ok = (w.size() == 4 || w.size() == 5) && ReadNumber(w[0], frame) && frame >= 0 &&
                        frame <= 1e12 && frame == std::floor(frame) && ReadPhase(w[1], step.phase) &&
                        ReadNumber(w[2], x) && ReadNumber(w[3], y) && x >= 0 && x <= 1 && y >= 0 && y <= 1 &&
                        (w.size() == 4 || (ReadNumber(w[4], finger) && finger >= 0 && finger <= 9 &&
                                           finger == std::floor(finger)));
        if (!ok) {
            Log::Warning("InputScript: line " + std::to_string(lineNumber) +
                         " is not '<frame> <down|move|up> <x 0..1> <y 0..1> [finger 0..9]'; skipped");
            continue;
        }
        step.frame = static_cast<std::int64_t>(frame);
        step.position = {static_cast<float>(x), static_cast<float>(y)};
        step.finger = static_cast<int>(finger);
        steps.push_back(step);
    }
    // A stable sort keeps a "down" ahead of an "up" written after it for the same frame.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return steps;
}

std::vector<InputScript::Step> InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("InputScript: cannot read " + file.string() + "; no touches are played");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

InputScript& InputScript::Install(Application& app, std::vector<Step> steps) {
    if (!app.GetSystem<InputSystem>()) app.AddSystem<InputSystem>();
    return app.AddSystem<InputScript>(std::move(steps));
}

InputScript::InputScript(std::vector<Step> steps) : steps_(std::move(steps)) {}

void InputScript::OnFrameStart() {
    const std::int64_t frame = Time::FrameCount();
    const Vector2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // `<=` also plays steps whose frame has already gone by, instead of getting stuck on them.
    // With steps at 3, 3 and 7, frame 3 injects two and leaves next_ at 2.
    while (next_ < steps_.size() && steps_[next_].frame <= frame) {
        const Step& s = steps_[next_++];
        // Scaled by the screen size read this frame: (0.5, 0.25) on 800x600 becomes (400, 150).
        Input::InjectTouch(s.finger, s.phase, s.position * size);
    }
}

}  // namespace engine
