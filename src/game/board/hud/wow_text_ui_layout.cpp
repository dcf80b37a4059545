// The look of the judgement text: one word per judgement in the result screen's colours.
#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/board/hud/wow_text_ui.h"
#include "game/style/palette.h"
#include "game/style/particle_builder.h"
#include "game/style/word_picture.h"

namespace Cadenzo {

namespace {

/// Pixels of a word's square picture; a long word fills this share of its width.
constexpr int kPictureSide = 256;
constexpr float kWordShare = 0.9f;
constexpr float kLife = 0.55f;
/// The largest size over a word's life, relative to its own.
constexpr float kSwell = 1.08f;

Engine::ParticleSystem& Word(Engine::GameObject& parent, const char* name, const char* word, Engine::Color colour,
                             int sortingLayer, float size) {
    ParticleBuilder p(parent, name, Style::WordPicture(word, Style::Weight::Bold, kPictureSide, colour), sortingLayer);
    p.Burst(1, kLife).Lifetime(kLife).Speed(0).Size(size);
    auto& s = p.Settings();
    s.maxParticles = 1;
    s.gravity = {0, 1.6f};
    s.sizeOverLifetime.keys = {{0, 0.7f}, {0.18f, kSwell}, {0.35f, 1.0f}, {1, 1.0f}};
    s.colorOverLifetime.keys = {
        {0, Engine::Color::White()}, {0.65f, Engine::Color::White()}, {1, Engine::Color::White().WithAlpha(0)}};
    p.System().SetMaterial(&Engine::Material::Default());
    return p;
}

}  // namespace

float WowTextUI::HalfWidthAtSwell(float wordSize) { return wordSize * kWordShare * kSwell / 2; }

WowTextUI& WowTextUI::Build(Engine::GameObject& parent,
                            RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring, int sortingLayer,
                            float wordSize) {
    Engine::GameObject& root = parent.CreateChild("Judgement");
    std::vector<Engine::ParticleSystem*> words{
        &Word(root, "PerfectPlus", "PERFECT+", Style::Gold, sortingLayer, wordSize),
        &Word(root, "Perfect", "PERFECT", Style::Cyan, sortingLayer, wordSize),
        &Word(root, "Great", "GREAT", Style::Green, sortingLayer, wordSize)};
    auto& text = root.AddComponent<WowTextUI>();
    text.Setup(std::move(scoring), std::move(words));
    return text;
}

}  // namespace Cadenzo
