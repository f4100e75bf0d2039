#pragma once
// Dropdown: shows the chosen option in its caption; a click opens a list of all options above
// everything else (its own canvas layer), with a full-screen blocker behind it that closes the
// list when clicked. Choosing an option closes the list and raises OnValueChanged.
// The list is built in code: it takes the dropdown's width (or the template's rectangle, when
// one is set) and rows of ItemHeight, scrolling when they are more than MaxListHeight.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Image;
class RectTransform;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    void Serialize(engine::Archive& ar);
    struct OptionData {
        void Serialize(engine::Archive& ar);
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Text* CaptionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* t);
    Image* CaptionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* i);
    // Style of the item labels (font, size, colour); the caption's when unset.
    Text* ItemText() const { return itemText_.Get(); }
    void SetItemText(Text* t) { itemText_ = t; }
    // Where and how large the list opens, relative to the dropdown (optional).
    RectTransform* Template() const { return template_.Get(); }
    void SetTemplate(RectTransform* t) { template_ = t; }
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h; }
    float MaxListHeight() const { return maxListHeight_; }
    void SetMaxListHeight(float h) { maxListHeight_ = h; }

    const std::vector<OptionData>& Options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int Value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Event<int>& OnValueChanged() { return onValueChanged_; }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    // The rows of the open list (empty when closed).
    std::vector<Toggle*> Items() const;
    GameObject* ListObject() const { return list_.Get(); }
    GameObject* BlockerObject() const { return blocker_.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override { Hide(); }

private:
    void Set(int v, bool sendCallback);
    void OnItemChosen(int index);

    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<RectTransform> template_;
    float itemHeight_ = 40.0f;
    float maxListHeight_ = 300.0f;
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Toggle>> items_;
    Event<int> onValueChanged_;
};

}  // namespace engine::ui
