#include "game/theme/theme_board.h"

#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/style/palette.h"
#include "game/style/particle_builder.h"
#include "game/style/sprites.h"
#include "game/theme/theme_ap_element_sprite_rdr.h"
#include "game/theme/theme_ap_frame_light_fx.h"
#include "game/theme/theme_ap_loader_module.h"
#include "game/theme/theme_spectrum_custom.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace Cadenzo {

namespace {

using Engine::Color;
using Engine::ParticleSystem;

/// The board's pictures, back to front.
enum Order : int {
    kBackground = -200,
    kOuter = -190,
    kTopBackground = -180,
    kInner = -170,
    kSpectrum = -160,
    kFrame = -150,
    kFrameLight = -145,
    kEffects = -120,
    kScore = -110,
    kPause = -100,
    kCelebration = 3000,
};

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

/// Scales `transform` so that `sprite` covers `size` in world units; a sprite without a size leaves it as it is.
void FitToSize(Engine::Transform& transform, const Engine::Sprite& sprite, glm::vec2 size) {
    const glm::vec2 own = sprite.WorldSize();
    if (own.x > 0 && own.y > 0) transform.SetLocalScale({size / own, 1});
}

/// The kit picture as a world sprite of `pixelsPerUnit`.
Engine::Sprite KitSprite(const std::string& name, float pixelsPerUnit) {
    const auto& kit = Style::Sprite(name);
    Engine::Sprite sprite = Engine::Sprite::Whole(kit.texture, pixelsPerUnit);
    sprite.rect = kit.rect;  // the kit's small pictures share an atlas
    sprite.border = kit.frame.border;
    return sprite;
}

struct Builder {
    const ThemeBoardOptions& options;
    ThemeBoard& board;
    Engine::GameObject& root;

    /// A picture over the board's own look: a sprite renderer dressed by the slot's theme picture, on the board's
    /// sorting layer unless given another.
    Engine::SpriteRenderer& Picture(const std::string& name, ThemeSlotType slot, int order, Engine::Sprite look,
                                    Color tint, glm::vec2 at, glm::vec2 size, bool sliced,
                                    std::optional<int> sortingLayer = {}) {
        auto& renderer =
            Plain(name, order, std::move(look), tint, at, size, sliced, sortingLayer.value_or(options.sortingLayer));
        auto& object = renderer.GetGameObject();
        auto& element = object.AddComponent<ThemeAPElementSpriteRdr>();
        element._themeAPLoaderModule = options.loader;
        element._slotType = slot;
        element.currentStage = options.currentStage;
        element.stageChanged = options.stageChanged;
        element._spriteRenderer = &renderer;
        object.AddComponent<BoardPicture>(size, sliced, options.viewSize.y);
        return renderer;
    }

    /// A picture of the board that no theme slot dresses directly, fading as a board picture does.
    Engine::SpriteRenderer& Picture(std::nullptr_t, const std::string& name, int order, Engine::Sprite look, Color tint,
                                    glm::vec2 at, glm::vec2 size) {
        auto& renderer = Plain(name, order, std::move(look), tint, at, size, false, options.sortingLayer);
        renderer.GetGameObject().AddComponent<BoardPicture>(size, false, options.viewSize.y);
        return renderer;
    }

    /// A picture that does not move during a song; `show` dresses it with a stage's picture as its theme element
    /// and its board picture would, without a fade.
    StillBoardLayers::Layer StillLayer(const std::string& name, ThemeSlotType slot, int order, Engine::Sprite look,
                                       Color tint, glm::vec2 at, glm::vec2 size) {
        auto& renderer = Picture(name, slot, order, look, tint, at, size, false);
        Engine::Handle<Engine::SpriteRenderer> held(renderer);
        auto show = [held, look = std::move(look), tint, size](const Engine::Sprite* themed) {
            auto* r = held.Get();
            if (!r) return;
            r->SetSprite(themed ? *themed : look);
            FitToSize(r->GetTransform(), r->GetSprite(), size);
            r->SetColor(themed ? Color{1, 1, 1, tint.a} : tint);
        };
        return {&renderer.GetGameObject(), slot, std::move(show)};
    }

    /// A sprite renderer of the board on `sortingLayer`, stretched or sliced to `size`.
    Engine::SpriteRenderer& Plain(const std::string& name, int order, Engine::Sprite look, Color tint, glm::vec2 at,
                                  glm::vec2 size, bool sliced, int sortingLayer) {
        auto& object = root.CreateChild(name);
        object.GetTransform().SetLocalPosition({at, 0});
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(std::move(look));
        renderer.SetColor(tint);
        renderer.SetSortingLayer(sortingLayer);
        renderer.SetSortingOrder(order);
        if (sliced) {
            renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
            renderer.SetSize(size);
        } else {
            FitToSize(object.GetTransform(), renderer.GetSprite(), size);
        }
        return renderer;
    }

    /// Keeps a board picture at its measured size and drops the board's own tint once a theme dresses it: the
    /// theme's pictures come in their own colours (the alpha stays, as the frame lights fade it). A new picture
    /// cross-fades in: the old one stays on top a moment and fades out.
    class BoardPicture final : public Engine::Component {
    public:
        static constexpr float kFadeSeconds = ThemeAPElementBase::FADE_DURATION;
        BoardPicture(glm::vec2 size, bool sliced, float viewHeight)
            : _size(size), _sliced(sliced), _viewHeight(viewHeight) {}

    protected:
        void Awake() override {
            auto* r = GetGameObject().GetComponent<Engine::SpriteRenderer>();
            if (!r) return;
            _renderer = r;
            _own = _shown = r->GetSprite().texture;
            auto& ghostObject = GetGameObject().CreateChild("Fading");
            _ghost = &ghostObject.AddComponent<Engine::SpriteRenderer>();
            _ghost->SetSortingLayer(r->SortingLayer());
            _ghost->SetSortingOrder(r->SortingOrder() + 1);
            _ghost->SetDrawMode(r->DrawMode());
            _ghost->SetSize(r->Size());
            ghostObject.SetActive(false);
        }
        void LateUpdate() override {
            auto* renderer = _renderer.Get();
            if (!renderer) return;
            Fade(*renderer);
            if (renderer->GetSprite().texture == _own) return;
            if (!_sliced) FitToSize(GetTransform(), renderer->GetSprite(), _size);
            if (_sliced && renderer->GetSprite().texture.get() != _heldFor) HoldAtDrawnSize(*renderer);
            const Color c = renderer->GetColor();
            if (c.r != 1 || c.g != 1 || c.b != 1) renderer->SetColor({1, 1, 1, c.a});
        }

    private:
        /// A sliced theme picture is drawn smaller than its own pixels (its rim shrunk to the board's): the GL holds
        /// it from the smaller level that the screen samples, with room for the camera's dips and shakes.
        void HoldAtDrawnSize(const Engine::SpriteRenderer& renderer) {
            const Engine::Renderer* screen = Engine::Renderer::Current();
            const auto& texture = renderer.GetSprite().texture;
            if (!screen || !texture || _viewHeight <= 0) return;
            _heldFor = texture.get();
            constexpr float kCloser = 1.15f;
            const float texels =
                renderer.FewestTexelsPerPixel(static_cast<float>(screen->RenderSize().y) / _viewHeight) / kCloser;
            if (texels >= 2) texture->HoldFromLevel(static_cast<int>(std::floor(std::log2(texels))));
        }
        void Fade(Engine::SpriteRenderer& renderer) {
            auto* ghost = _ghost.Get();
            if (!ghost) return;
            const auto& now = renderer.GetSprite().texture;
            if (now != _shown) {
                // The theme's first picture replaces the board's own look at once; later ones fade.
                if (_shown && _shown != _own) {
                    ghost->SetSprite(_shownSprite);
                    // The parent is scaled for the new picture; the old one keeps the measured size under it.
                    // A sliced picture may have been resized since it was made.
                    if (_sliced)
                        ghost->SetSize(renderer.Size());
                    else
                        FitToSize(ghost->GetTransform(), _shownSprite, renderer.GetSprite().WorldSize());
                    _fade = 1;
                    ghost->GetGameObject().SetActive(true);
                }
                _shown = now;
                _shownSprite = renderer.GetSprite();
            }
            if (_fade <= 0) return;
            _fade -= Engine::Time::DeltaTime() / kFadeSeconds;
            Color c = renderer.GetColor();
            c.a *= std::max(0.f, _fade);
            ghost->SetColor(c);
            if (_fade <= 0) ghost->GetGameObject().SetActive(false);
        }

        glm::vec2 _size;
        bool _sliced;
        float _viewHeight;
        const Engine::Texture* _heldFor = nullptr;  ///< the picture last held at its drawn size
        std::shared_ptr<Engine::Texture> _own, _shown;
        Engine::Sprite _shownSprite;
        /// The picture's own renderer, found when the object is created.
        Engine::Handle<Engine::SpriteRenderer> _renderer;
        Engine::Handle<Engine::SpriteRenderer> _ghost;
        float _fade = 0;
    };

    /// A glow emitter, on the board's sorting layer unless given another.
    ParticleSystem& Particles(Engine::GameObject& parent, const std::string& name, glm::vec2 at, int order,
                              std::optional<int> sortingLayer = {}) {
        ParticleSystem& p = ParticleBuilder(parent, name, Style::Sprite("glow").texture,
                                            sortingLayer.value_or(options.sortingLayer), order);
        p.GetTransform().SetLocalPosition({at, 0});
        auto& s = p.GetSettings();
        s.colorOverLifetime.keys = {{0, Color::White()}, {0.7f, Color::White()}, {1, WithAlpha(Color::White(), 0)}};
        s.sizeOverLifetime.keys = {{0, 0.6f}, {0.2f, 1.f}, {1, 0.3f}};
        return p;
    }
};

SpectrumElement& SpectrumBar(Engine::GameObject& parent, int sortingLayer) {
    auto& bar = parent.CreateChild("Bar");
    auto& lookObject = bar.CreateChild("Look");
    auto& look = lookObject.AddComponent<Engine::SpriteRenderer>();
    look.SetSprite(KitSprite("pill", 1));
    look.SetSortingLayer(sortingLayer);
    look.SetSortingOrder(kSpectrum);
    look.SetMaterial(&Engine::Material::Additive());
    // Each bar is one unit square before the row's scale.
    FitToSize(lookObject.GetTransform(), look.GetSprite(), {1.f, 1.f});
    auto& beatObject = bar.CreateChild("Beat");
    auto& beat = beatObject.AddComponent<ParticleSystem>();
    beat.SetTexture(Style::Sprite("glow").texture);
    beat.SetSortingLayer(sortingLayer);
    beat.SetSortingOrder(kSpectrum + 1);
    auto& s = beat.GetSettings();
    s.playOnAwake = true;
    s.looping = true;
    s.duration = 1;
    s.rateOverTime = 0;
    s.bursts = {{0, 1}};
    s.lifetime = 0.45f;
    s.startSpeed = 0.f;
    s.startSize = 0.35f;
    s.startColor = WithAlpha(Style::Pink, 0.45f);
    s.sizeOverLifetime.keys = {{0, 0.5f}, {0.3f, 1.f}, {1, 1.3f}};
    s.colorOverLifetime.keys = {{0, Color::White()}, {1, WithAlpha(Color::White(), 0)}};
    return bar.AddComponent<SpectrumElement>();
}

ThemeSpectrumCustom& SpectrumRow(Engine::GameObject& parent, const std::string& name, glm::vec2 at, float length,
                                 int sortingLayer, Color low, Color high) {
    auto& object = parent.CreateChild(name);
    auto& row = object.AddComponent<ThemeSpectrumCustom>();
    row.barAmount = 22;
    row.barXSpacing = 0.6f;
    row.barXScale = 0.55f;
    row.barMinYScale = 0.5f;
    row.barMaxYScale = 2.8f;
    row.colorMin = low;
    row.colorMax = high;
    row.multiplier = 14;
    row.frequencyLimitLow = 50;
    row.frequencyLimitHigh = 9000;
    row.barPrefab = [sortingLayer](Engine::GameObject& p) -> SpectrumElement& { return SpectrumBar(p, sortingLayer); };
    // The row stands upright beside the frame: bars stack bottom to top and grow sideways.
    const float scale = length / ((row.barXSpacing + 1) * static_cast<float>(row.barAmount));
    object.GetTransform().SetLocalPosition({at, 0});
    object.GetTransform().SetLocalEulerAngles({0, 0, 90});
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return row;
}

/// One frame piece at `at` (its builder's local units), `size` as laid out on this screen: the frame picture, its
/// lights, and the lights' answers to frame-light notes. With a resolution module the piece is drawn at the
/// reference screen's width and its resizer widens it; the lights follow it.
void BuildFrame(Builder& b, glm::vec2 at, glm::vec2 size) {
    const ThemeBoardOptions& options = b.options;
    const bool resized = options.resolution.Value() != nullptr;
    const float reference = options.frameReferenceWidth / options.frameSize.x;
    const glm::vec2 drawn = resized ? glm::vec2(size.x * reference, size.y) : size;
    auto& frame =
        b.Picture("Frame", ThemeSlotType::Frame, kFrame, KitSprite("outline_r24", 50), Style::Violet, at, drawn, true);
    auto& light = b.Picture("FrameLight", ThemeSlotType::FrameLight, kFrameLight, KitSprite("outline_r24", 50),
                            Style::Cyan, at, drawn, true);
    light.SetMaterial(&Engine::Material::Additive());
    auto& lightDuet = b.Picture("FrameLightDuet", ThemeSlotType::FrameLight, kFrameLight, KitSprite("outline_r24", 50),
                                Style::Pink, at, drawn * glm::vec2(1.02f, 1.01f), true);
    lightDuet.SetMaterial(&Engine::Material::Additive());

    // The lights that answer frame-light notes live on the frame, and show and hide the light pictures.
    auto& frameObject = frame.GetGameObject();
    SpriteSizeByResolution* resizer = nullptr;
    if (resized) {
        resizer = &frameObject.AddComponent<SpriteSizeByResolution>();
        resizer->scaleX = true;
        resizer->SetResolution(options.resolution, ScaleType::Uniform);
    }
    auto& lane6 = frameObject.AddComponent<ThemeAPFrameLightFX>();
    lane6._frameLightSprd = &light;
    lane6._spResolution = resizer;
    auto& lane7 = frameObject.CreateChild("DuetLight").AddComponent<ThemeAPFrameLightFX>();
    lane7._frameLightSprd = &lightDuet;
    lane7._isFrameLightDuet = true;
    lane7._spResolution = resizer;
}

}  // namespace

ThemeBoard BuildThemeBoard(Engine::GameObject& parent, const ThemeBoardOptions& options) {
    ThemeBoard board;
    auto& root = parent.CreateChild("ThemeBoard");
    const bool wasActive = root.ActiveSelf();
    root.SetActive(false);
    board.root = &root;
    Builder b{options, board, root};
    const glm::vec2 view = options.viewSize, frame = options.frameSize, centre = options.frameCentre;
    const float top = centre.y + frame.y / 2;

    // The board's own look, shown until a theme dresses it. The layers that do not move during a song draw as
    // one picture.
    auto& still = b.Picture(nullptr, "StillLayers", kBackground, {}, Color::White(), {0, 0}, view);
    // It covers the view with the camera's background under it: nothing below shows through, so it is not blended.
    static const Engine::Material opaque(Engine::Shader::Sprite(), Engine::BlendMode::Opaque);
    still.SetMaterial(&opaque);
    still.GetGameObject().SetActive(false);
    auto& layers = root.AddComponent<StillBoardLayers>();
    layers.picture = &still;
    layers.loader = options.loader;
    layers.currentStage = options.currentStage;
    layers.stageChanged = options.stageChanged;
    layers.viewSize = view;
    layers.clear = options.viewBackground;
    board.stillLayers = &layers;
    layers.layers = {
        b.StillLayer("Background", ThemeSlotType::BackGround, kBackground, KitSprite("gradient_v", 100),
                     Color::Lerp(Style::Panel, Style::Violet, 0.25f), {0, 0}, view),
        b.StillLayer("Outer", ThemeSlotType::Outer, kOuter, KitSprite("glow", 100), WithAlpha(Style::Violet, 0.3f),
                     {0, 0}, view),
        b.StillLayer("TopBackground", ThemeSlotType::TopBackground, kTopBackground, KitSprite("gradient_v", 100),
                     WithAlpha(Style::Ink, 0.8f), {0, view.y / 2 - view.x * 0.25f}, {view.x, view.x * 0.5f}),
        b.StillLayer("Inner", ThemeSlotType::Inner, kInner, KitSprite("panel_r24", 100), WithAlpha(Style::Ink, 0.45f),
                     centre, frame * 0.96f),
    };
    if (options.duet) {
        // Two side pieces with a narrow gap between them, each on a holder that the duet ratio moves.
        auto& pieces = root.CreateChild("DuetFrames");
        const float gap = 0.2f * frame.x / options.frameReferenceWidth;
        const float pieceX = (frame.x + gap) / 4, holderX = options.duetFrameDistanceBase / 2;
        const glm::vec2 pieceSize{(frame.x - gap) / 2, frame.y};
        Engine::GameObject* side[2] = {};
        for (int i = 0; i < 2; ++i) {
            const float sign = i == 0 ? -1.f : 1.f;
            auto& holder = pieces.CreateChild(i == 0 ? "FrameLeft" : "FrameRight");
            holder.GetTransform().SetLocalPosition({centre.x + sign * holderX, centre.y, 0});
            Builder pieceBuilder{options, board, holder};
            BuildFrame(pieceBuilder, {sign * (pieceX - holderX), 0}, pieceSize);
            side[i] = &holder;
        }
        pieces.AddComponent<FrameDistance>().SetFrames(side[0]->GetTransform(), side[1]->GetTransform());
    } else {
        BuildFrame(b, centre, frame);
    }
    // The score panel and the pause disc keep to the top of the view, whatever the frame's height.
    const glm::vec2 disc = PauseDiscCentre(options);
    b.Picture("ScoreBG", ThemeSlotType::ScoreBG, kScore, KitSprite("panel_r24", 100), WithAlpha(Style::Panel, 0.85f),
              {0, disc.y}, {frame.x * 0.62f, 0.8f}, true, options.overSortingLayer);
    b.Picture("PauseButton", ThemeSlotType::PauseButton, kPause, KitSprite("circle", 100),
              WithAlpha(Style::Raised, 0.9f), disc, {kPauseDiscSize, kPauseDiscSize}, false, options.overSortingLayer);
    // Spectrum bars on both sides of the frame.
    auto& spectrum = root.CreateChild("Spectrum");
    const float side = frame.x / 2 + (view.x - frame.x) / 4;
    auto& left = SpectrumRow(spectrum, "Left", {-side, centre.y}, frame.y * 0.8f, options.sortingLayer,
                             WithAlpha(Style::Pink, 0.35f), Style::Pink);
    auto& right = SpectrumRow(spectrum, "Right", {side, centre.y}, frame.y * 0.8f, options.sortingLayer,
                              WithAlpha(Style::Pink, 0.35f), Style::Pink);

    // The light show.
    auto& fx = root.CreateChild("Effects");
    auto& visual = fx.AddComponent<ThemeVisualEffect>();
    board.visualEffect = &visual;
    visual._spectrumEffect = &spectrum;
    visual.spectrumLeft = &left;
    visual.spectrumRight = &right;
    auto burst = [&](ParticleSystem& p, int count) { p.GetSettings().bursts = {{0, count}}; };

    auto& mood = b.Particles(fx, "MoodChangeStage", centre, kEffects);
    {
        auto& s = mood.GetSettings();
        burst(mood, 90);
        s.maxParticles = 160;
        s.shape = Engine::ParticleShape::Circle;
        s.radius = 0.6f;
        s.startSpeed = {2.f, 6.f};
        s.lifetime = {0.6f, 1.3f};
        s.startSize = {0.12f, 0.34f};
        s.startColor = {Style::Cyan, Style::Pink};
        s.gravity = {0, -2.f};
    }
    visual._moodChangeStage = &mood;

    auto squares = [&](const char* name, float y, float speed) -> ParticleSystem& {
        auto& p = b.Particles(fx, name, {centre.x, y}, kEffects);
        auto& s = p.GetSettings();
        burst(p, 14);
        s.shape = Engine::ParticleShape::Box;
        s.boxSize = {frame.x * 0.9f, 0.2f};
        s.startSpeed = speed;
        s.lifetime = {0.8f, 1.2f};
        s.startSize = {0.1f, 0.22f};
        s.startColor = {WithAlpha(Style::Violet, 0.9f), WithAlpha(Style::Cyan, 0.9f)};
        return p;
    };
    visual._movingSquareUp = &squares("MovingSquareUp", centre.y - frame.y / 2 + 0.2f, 3.f);
    visual._movingSquareDown = &squares("MovingSquareDown", top - 0.2f, -3.f);

    auto& flashSingle = b.Particles(fx, "SquareFlashSingle", centre, kEffects);
    {
        auto& s = flashSingle.GetSettings();
        burst(flashSingle, 18);
        s.shape = Engine::ParticleShape::Box;
        s.boxSize = frame * 0.9f;
        s.startSpeed = 0.f;
        s.lifetime = {0.15f, 0.3f};
        s.startSize = {0.25f, 0.5f};
        s.startColor = {WithAlpha(Style::Text, 0.7f), WithAlpha(Style::Cyan, 0.7f)};
    }
    visual._squareFlashSingle = &flashSingle;
    auto& flashLong = b.Particles(fx, "SquareFlashLong", centre, kEffects);
    {
        auto& s = flashLong.GetSettings();
        s.rateOverTime = 24;
        s.duration = 0.6f;
        s.shape = Engine::ParticleShape::Box;
        s.boxSize = frame * 0.9f;
        s.startSpeed = 0.2f;
        s.startSize = {0.2f, 0.45f};
        s.startColor = {WithAlpha(Style::Violet, 0.7f), WithAlpha(Style::Pink, 0.7f)};
    }
    visual._squareFlashLong = &flashLong;

    auto& flash = b.Particles(fx, "FlashLight", {centre.x, top - 0.8f}, kEffects);
    {
        auto& s = flash.GetSettings();
        s.rateOverTime = 5;
        s.lifetime = {0.5f, 0.8f};
        s.startSpeed = 0.f;
        s.startSize = {frame.x * 0.9f, frame.x * 1.2f};
        s.startColor = WithAlpha(Style::Violet, 0.35f);
    }
    visual._flashLight = &flash;
    auto sparkle = [&](const char* name, Color c) -> ParticleSystem& {
        auto& p = b.Particles(flash.GetGameObject(), name, {0, 0}, kEffects + 1);
        auto& s = p.GetSettings();
        s.rateOverTime = 30;
        s.shape = Engine::ParticleShape::Box;
        s.boxSize = {frame.x * 0.9f, 0.6f};
        s.startSpeed = {-1.5f, -0.3f};
        s.lifetime = {0.6f, 1.1f};
        s.startSize = {0.06f, 0.16f};
        s.startColor = {c, Style::Text};
        return p;
    };
    visual._flashLightChild1 = &sparkle("Sparkles", Style::Cyan);
    visual._flashLightChild2 = &sparkle("Embers", Style::Gold);

    auto corner = [&](const char* name, glm::vec2 at, float angle, Color c) -> ParticleSystem& {
        auto& p = b.Particles(fx, name, at, kEffects);
        p.GetTransform().SetLocalEulerAngles({0, 0, angle});
        auto& s = p.GetSettings();
        burst(p, 26);
        s.shape = Engine::ParticleShape::Cone;
        s.coneAngle = 20;
        s.radius = 0.1f;
        s.startSpeed = {2.5f, 5.f};
        s.lifetime = {0.4f, 0.8f};
        s.startSize = {0.1f, 0.3f};
        s.startColor = {c, Style::Text};
        return p;
    };
    const float l = centre.x - frame.x / 2, r = centre.x + frame.x / 2, bottom = centre.y - frame.y / 2;
    visual._cornerLightLeftUp = &corner("CornerLeftUp", {l, top}, -135, Style::Cyan);
    visual._cornerLightLeftDown = &corner("CornerLeftDown", {l, bottom}, -45, Style::Cyan);
    visual._cornerLightRightUp = &corner("CornerRightUp", {r, top}, 135, Style::Pink);
    visual._cornerLightRightDown = &corner("CornerRightDown", {r, bottom}, 45, Style::Pink);

    // The clear celebrations: a ring of light, a fountain of confetti and slow sparkles over the whole board.
    auto celebration = [&](const char* name, std::initializer_list<Color> colours, int count) -> Engine::GameObject& {
        auto& object = fx.CreateChild(name);
        const std::vector<Color> c(colours);
        auto& glow = b.Particles(object, "Glow", centre, kCelebration, options.overSortingLayer);
        {
            auto& s = glow.GetSettings();
            s.playOnAwake = true;
            burst(glow, 1);
            s.lifetime = 2.5f;
            s.startSpeed = 0.f;
            s.startSize = frame.x * 1.6f;
            s.startColor = WithAlpha(c[0], 0.5f);
            s.sizeOverLifetime.keys = {{0, 0.2f}, {0.3f, 1.f}, {1, 1.1f}};
        }
        auto& ring = b.Particles(object, "Ring", centre, kCelebration + 1, options.overSortingLayer);
        {
            auto& s = ring.GetSettings();
            s.playOnAwake = true;
            s.bursts = {{0, count}, {0.35f, count / 2}, {0.7f, count / 3}};
            s.duration = 1;
            s.maxParticles = count * 2;
            s.shape = Engine::ParticleShape::Circle;
            s.radius = 0.3f;
            s.startSpeed = {4.f, 7.f};
            s.lifetime = {1.f, 1.8f};
            s.startSize = {0.15f, 0.4f};
            s.startColor = {c[0], c[1]};
            s.gravity = {0, -3.f};
        }
        auto& rain = b.Particles(object, "Confetti", {centre.x, top}, kCelebration + 1, options.overSortingLayer);
        {
            auto& s = rain.GetSettings();
            s.playOnAwake = true;
            s.looping = true;
            s.rateOverTime = static_cast<float>(count) / 2;
            s.maxParticles = count * 2;
            s.shape = Engine::ParticleShape::Box;
            s.boxSize = {view.x, 0.2f};
            s.startSpeed = {-2.f, -0.8f};
            s.lifetime = {2.f, 3.5f};
            s.startSize = {0.08f, 0.2f};
            s.startColor = {c.back(), c[1]};
        }
        object.SetActive(false);
        return object;
    };
    visual._allClearEffect = &celebration("AllClear", {Style::Cyan, Style::Green, Style::Text}, 120);
    visual._perfectClearEffect = &celebration("PerfectClear", {Style::Gold, Style::Pink, Style::Cyan}, 200);

    // The swipe effect: a column of light rising from the figures' line.
    auto& swipe = fx.CreateChild("SwipeVFX");
    auto& rise = b.Particles(swipe, "Rise", {centre.x, options.figureLineY}, kEffects + 2);
    {
        auto& s = rise.GetSettings();
        s.playOnAwake = true;
        burst(rise, 40);
        s.shape = Engine::ParticleShape::Box;
        s.boxSize = {frame.x * 0.8f, 0.3f};
        s.startSpeed = {5.f, 9.f};
        s.lifetime = {0.3f, 0.6f};
        s.startSize = {0.08f, 0.22f};
        s.startColor = {Style::Gold, Style::Text};
    }
    swipe.SetActive(false);
    board.fxReact = &fx.AddComponent<ThemeFXReact>();
    board.fxReact->_swipeVFX = &swipe;

    root.SetActive(wasActive);
    return board;
}

CameraShake& AddCameraShake(Engine::GameObject& cameraRig, float magnitude) {
    auto& shake = cameraRig.AddComponent<CameraShake>();
    shake._shakeMagnitude = magnitude;
    return shake;
}

}  // namespace Cadenzo
