#include "BattleFixture.h"

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterInfoHealth.h"
#include "game/battle/PlayerNameSaver.h"
#include "game/levels/StatisticsManager.h"
#include "game/ui/widgets/TextUniversal.h"

namespace battle_test {
namespace {

struct PresentationFixture : BattleFixture {
    CharacterBase* Live(float startHealth, CharacterTeam team = CharacterTeam::Player) {
        FighterOptions o;
        o.team = team;
        o.startHealth = startHealth;
        return Fighter("Fighter", o, GameObject::Create("Arena")->GetTransform());
    }
    // A bar of two filled images under the fighter, wired to its info controller.
    CharacterInfoHealth* Bar(CharacterBase* character, float delay, float fillTime) {
        GameObject* object = engine::ui::CreateUIObject("HealthBar", character->GetTransform());
        auto* bar = object->AddComponent<CharacterInfoHealth>();
        auto image = [&](const char* name) {
            auto* img = engine::ui::CreateUIObject(name, object->GetTransform())->AddComponent<engine::ui::Image>();
            img->SetType(engine::ui::Image::Type::Filled);
            return img;
        };
        bar->_fallingHealthBar = image("Falling");
        bar->_currentHealthBar = image("Current");
        bar->_changeFillDelay = delay;
        bar->_changeFillTime = fillTime;
        CharacterInfoController* info = character->InfoController();
        info->_character = character;
        info->_characterInfoHealth = bar;
        return bar;
    }
    static float Current(CharacterInfoHealth* bar) { return bar->_currentHealthBar->FillAmount(); }
    static float Falling(CharacterInfoHealth* bar) { return bar->_fallingHealthBar->FillAmount(); }
};

}  // namespace

// A second hit while the Hit face shows does not lengthen it: the face goes back at the end of
// the first hit's time. A face set without a time cancels the pending return.
TEST_F(PresentationFixture, TwoQuickHitsLeaveTheHitFaceForTheFirstHitsTimeOnly) {
    CharacterBase* fighter = Live(10.0f);
    fighter->_healthComponent->_damageDuration = 0.5f;
    fighter->Initialize();
    FaceController* face = fighter->GetFaceController();
    ASSERT_EQ(face->CurrentFaceType(), FaceType::Idle);

    fighter->GetHealthComponent()->TryDamage(Hit(1.0f));
    Seconds(0.3f);
    fighter->GetHealthComponent()->TryDamage(Hit(1.0f));
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Hit);
    Seconds(0.25f);  // 0.55 s after the first hit, 0.25 s after the second
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);
    Seconds(0.5f);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);

    face->RefreshFace(FaceType::Hit, 0.5f);
    face->RefreshFace(FaceType::Win);
    Seconds(1.0f);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Win) << "an untimed face is not undone by an old timer";
}

TEST_F(PresentationFixture, TheTimedFaceRunsInGameTime) {
    CharacterBase* fighter = Live(10.0f);
    fighter->Initialize();
    FaceController* face = fighter->GetFaceController();
    face->RefreshFace(FaceType::Stun, 0.5f);
    engine::Time::SetTimeScale(0.5f);
    Seconds(0.8f);  // 0.4 game seconds
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Stun);
    Seconds(0.3f);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);
    engine::Time::SetTimeScale(1.0f);
}

// The legs of one change: the bar that moves at once, the other after the real-time delay and
// the fill time, as a table of health changes from a start health of 10.
TEST_F(PresentationFixture, TheBarsFillLegs) {
    struct Case {
        const char* name;
        float before, after;
        float currentAtOnce, fallingAtOnce;  // right after the change
        float currentAtEnd, fallingAtEnd;    // once the delay and the fill have run
    };
    const Case cases[] = {
        {"a loss cuts the health bar, the trailing bar follows", 10, 4, 0.4f, 1.0f, 0.4f, 0.4f},
        {"a gain lifts the trailing bar, the health bar fills after", 4, 9, 0.4f, 0.9f, 0.9f, 0.9f},
        {"health below 0 empties both", 10, -5, 0.0f, 1.0f, 0.0f, 0.0f},
        {"a gain above the start stays full", 5, 15, 0.5f, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterBase* fighter = Live(10.0f);
        CharacterInfoHealth* bar = Bar(fighter, 0.5f, 0.25f);
        fighter->Initialize();
        EXPECT_FLOAT_EQ(bar->StartHealth, 10.0f);
        EXPECT_FLOAT_EQ(Current(bar), 1.0f);
        EXPECT_FLOAT_EQ(Falling(bar), 1.0f);
        bar->RefreshHealth(c.before, false);
        int completed = 0;
        // The fighter's change (animated, without a callback), then the same change with one: it
        // replaces the first and finds the bars where the first left them.
        fighter->GetHealthComponent()->SetCurrentHealth(c.after);
        bar->RefreshHealth(c.after, true, [&] { ++completed; });
        EXPECT_NEAR(Current(bar), c.currentAtOnce, 1e-4f);
        EXPECT_NEAR(Falling(bar), c.fallingAtOnce, 1e-4f);
        // The delay and the fill run in real time: a stopped game does not hold them.
        engine::Time::SetTimeScale(0.0f);
        Seconds(0.45f);
        EXPECT_NEAR(Current(bar), c.currentAtOnce, 1e-4f) << "still waiting for the delay";
        EXPECT_NEAR(Falling(bar), c.fallingAtOnce, 1e-4f);
        Seconds(0.4f);
        EXPECT_NEAR(Current(bar), c.currentAtEnd, 1e-4f);
        EXPECT_NEAR(Falling(bar), c.fallingAtEnd, 1e-4f);
        EXPECT_EQ(completed, 1);
        engine::Time::SetTimeScale(1.0f);
        fighter->Dispose();
        engine::Object::DestroyImmediate(fighter->GetGameObject()->GetTransform()->Parent()->GetGameObject());
    }
}

TEST_F(PresentationFixture, ANewChangeStopsTheRunningFillAndDisposeStopsThePendingOne) {
    CharacterBase* fighter = Live(10.0f);
    CharacterInfoHealth* bar = Bar(fighter, 0.2f, 0.5f);
    fighter->Initialize();
    HealthComponent* health = fighter->GetHealthComponent();
    health->SetCurrentHealth(5);
    Seconds(0.45f);  // the trailing bar is halfway down to 0.5
    EXPECT_GT(Falling(bar), 0.55f);
    EXPECT_LT(Falling(bar), 0.95f);
    health->SetCurrentHealth(2);
    const float held = Falling(bar);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Falling(bar), held) << "the old fill was killed; the new one waits for its delay";
    Seconds(1.0f);
    EXPECT_NEAR(Falling(bar), 0.2f, 1e-4f);

    health->SetCurrentHealth(1);
    bar->Dispose();
    Seconds(1.0f);
    EXPECT_NEAR(Current(bar), 0.1f, 1e-4f);
    EXPECT_NEAR(Falling(bar), 0.2f, 1e-4f) << "disposed: the pending trailing fill never starts";
    health->SetCurrentHealth(0);
    EXPECT_NEAR(Current(bar), 0.1f, 1e-4f) << "disposed: health changes are no longer followed";
}

TEST_F(PresentationFixture, AStartHealthOfZeroShowsEmptyBars) {
    CharacterBase* fighter = Live(10.0f);
    CharacterInfoHealth* bar = Bar(fighter, 0.0f, 0.0f);
    bar->Target = fighter;
    bar->RefreshHealth(5.0f, false);  // StartHealth is still 0: never initialized
    EXPECT_FLOAT_EQ(Current(bar), 0.0f);
    EXPECT_FLOAT_EQ(Falling(bar), 0.0f);
}

// The nameplate writes its name and shows the flag image only with a flag; an enemy drawn from a
// names list without flags shows its name with the flag hidden.
TEST_F(PresentationFixture, TheNameplateShowsTheFlagOnlyWhenThereIsOne) {
    GameObject* plateObject = engine::ui::CreateUIObject("Nameplate");
    auto* plate = plateObject->AddComponent<CharacterCoutryUi>();
    GameObject* labelObject = engine::ui::CreateUIObject("Name", plateObject->GetTransform());
    labelObject->SetActive(false);  // the label finds its text when it wakes, as in a template
    auto* label = labelObject->AddComponent<TextUniversal>();
    label->SetComponents(labelObject->AddComponent<engine::ui::Text>(), nullptr);
    labelObject->SetActive(true);
    auto* flag = engine::ui::CreateUIObject("Flag", plateObject->GetTransform())->AddComponent<engine::ui::Image>();
    plate->_name = label;
    plate->_country = flag;

    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = "Stripes";
    plate->Initialize("Rex", sprite);
    EXPECT_EQ(label->Text(), "Rex");
    EXPECT_TRUE(flag->GetGameObject()->ActiveSelf());
    EXPECT_EQ(flag->GetSprite(), sprite);
    plate->Initialize("Bo", nullptr);
    EXPECT_EQ(label->Text(), "Bo");
    EXPECT_FALSE(flag->GetGameObject()->ActiveSelf());

    auto* countries = engine::ScriptableObject::CreateInstance<CharacterCountrySettings>();
    countries->_names = {"Vex"};
    CharacterBase* enemy = Live(10.0f, CharacterTeam::Enemy);
    enemy->_coutryUi = plate;
    auto* side = static_cast<EnemyImplementation*>(enemy->GetCharacterImplementation());
    side->_countrySettings = countries;
    side->_botStateTransition = nullptr;  // the plate is all this needs
    plate->Initialize("Old", sprite);
    side->Initialize();
    EXPECT_EQ(label->Text(), "Vex");
    EXPECT_FALSE(flag->GetGameObject()->ActiveSelf());

    countries->_availableCountries = {sprite, nullptr};
    EXPECT_EQ(countries->CountryByName("Stripes"), sprite);
    EXPECT_EQ(countries->CountryByName("Dots"), nullptr);
    engine::RandomGenerator random(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(countries->RandomInfo(random).Name, "Vex");
}

// The field shows the stored name, empty while that is the default; an emptied field stores the
// default name, and showing the screen again shows an empty field.
TEST_F(PresentationFixture, AnEmptiedNameFieldStoresTheDefaultName) {
    StatisticsManager& stats = *StatisticsManager::Instance();
    GameObject* object = engine::ui::CreateUIObject("NameField");
    auto* field = object->AddComponent<engine::ui::InputField>();
    auto* saver = object->AddComponent<PlayerNameSaver>();
    ASSERT_EQ(saver->_inputField.Get(), field) << "found on its own object";
    int changes = 0;
    const engine::EventToken token = stats.OnPlayerNameChanged.Subscribe([&] { ++changes; });

    saver->Show();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(changes, 0) << "showing does not store";
    field->SetText("Kai");
    EXPECT_EQ(stats.PlayerName(), "Kai");
    saver->Hide();
    saver->Show();
    EXPECT_EQ(field->GetText(), "Kai");
    field->SetText("");
    EXPECT_EQ(stats.PlayerName(), "Player");
    EXPECT_EQ(changes, 2);
    saver->Hide();
    field->SetText("Ignored");
    EXPECT_EQ(stats.PlayerName(), "Player") << "a hidden screen does not store";
    saver->Show();
    EXPECT_EQ(field->GetText(), "");
    stats.OnPlayerNameChanged.Unsubscribe(token);
}

}  // namespace battle_test
