/*
 * Plays a clip by sampling it once a frame on the view's ClipPlayer, which is added when the view
 * has none. Showing and hiding share one coroutine and differ only in the clip and the name it is
 * registered under. The view and the player are held through handles, because either may be
 * destroyed while the coroutine waits for a frame.
 */
#include "kit/views/ui_transition_animation_object.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "kit/views/ui_view.h"

#include <algorithm>

namespace Toolkit::UIView {

namespace {

// Not bound to the view: the view may be destroyed between two frames, and that is reported under the name it had
// when the play began.
Engine::Task<> PlayAnimation(Engine::Handle<UIView> view, std::string viewName, const Engine::AnimationClip* clip,
                             std::string name, Engine::CancellationToken token) {
    if (!view) {
        Engine::Log::Warning("Can not see panel view to play Animation" + viewName);
        co_return;
    }
    Engine::GameObject& object = view->GetGameObject();
    Engine::ClipPlayer* found = object.GetComponent<Engine::ClipPlayer>();
    if (!found) found = &object.AddComponent<Engine::ClipPlayer>();
    found->manual = true;
    Engine::Handle<Engine::ClipPlayer> player(found);
    if (!clip) co_return;

    player->Stop();
    // The clip is copied in under the fixed name on the first play and reused afterwards. A clip
    // the player already holds under that name is kept and played instead.
    if (!player->FindClip(name)) {
        Engine::AnimationClip registered = *clip;
        registered.name = name;
        player->AddClip(std::move(registered));
    }
    const Engine::AnimationClip* state = player->FindClip(name);
    if (!state) {
        Engine::Log::Warning("Cannot find animation state.");
        co_return;
    }
    // Puts the view in its starting pose before any time is added.
    player->Sample(name, 0);
    const float duration = state->Length();
    float timer = 0;
    while (timer < duration) {
        // A cancellation seen here ends the play normally, without sampling the final pose.
        if (token.IsCancellationRequested()) {
            player->Stop();
            co_return;
        }
        timer += Engine::Time::UnscaledDeltaTime();
        // The clamp stops a long frame from overshooting: with a 0.3 s clip and 0.2 s frames, the
        // samples fall at 0.2 and 0.3.
        player->Sample(name, std::clamp(timer, 0.0f, duration));
        co_await Engine::NextFrame(token);
        if (!view || !player) {
            Engine::Log::Warning("Can not see panel view to play Animation" + viewName);
            co_return;
        }
    }
    // A clip of zero length skips the loop and still gets its end pose here.
    player->Sample(name, duration);
    player->Stop();
    // This last wait takes no token, so cancelling the transition does not cut it short.
    co_await Engine::NextFrame();
}

}  // namespace

Engine::Task<> UITransitionAnimationObject::PlayShow(UIView& view, Engine::CancellationToken token) {
    return PlayAnimation(Engine::Handle<UIView>(view), view.GetGameObject().Name(),
                         _animationShow ? &*_animationShow : nullptr, SHOW_CLIP_NAME, std::move(token));
}

Engine::Task<> UITransitionAnimationObject::PlayHide(UIView& view, Engine::CancellationToken token) {
    return PlayAnimation(Engine::Handle<UIView>(view), view.GetGameObject().Name(),
                         _animationHide ? &*_animationHide : nullptr, HIDE_CLIP_NAME, std::move(token));
}

}  // namespace Toolkit::UIView
