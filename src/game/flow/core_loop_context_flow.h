#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "game/flow/game_result_context.h"
#include "game/flow/playable_song.h"
#include "game/flow/song_session_context.h"

#include <memory>
#include <string>

namespace Cadenzo {

class ContentLoaderModule;

/// Moves the game between the home scene, the gameplay scene and the result screen, and owns the run in
/// progress: every start of a song makes a new run, fetches its content, loads the gameplay scene and hands the
/// content to its loader. A game-wide object, bound to its own lifetime.
class CoreLoopContextFlow final : public Engine::Lifetime {
public:
    CoreLoopContextFlow(std::shared_ptr<ContentLoaderModule> contentLoaderModule, std::string gameplaySceneName,
                        std::string homeSceneName);
    ~CoreLoopContextFlow() override;

    /// Raised at the start of every result road.
    Engine::Event<> OnGameEndedEvt;

    static CoreLoopContextFlow* Instance() { return _instance.get(); }
    /// A second registration keeps the first and logs an error.
    static void SetInstance(std::shared_ptr<CoreLoopContextFlow> instance);
    static void ResetInstance() { _instance.reset(); }

    /// The current run, or nullptr before the first start of a song.
    Cadenzo::SongSessionContext* SongSessionContext() const { return _songSessionContext.get(); }
    const std::shared_ptr<ContentLoaderModule>& GetContentLoaderModule() const { return _contentLoaderModule; }

    /// Starts a run; nullptr (and an error line) without a song. The caller may adjust the run at once: the
    /// load reads it one frame later.
    Cadenzo::SongSessionContext* PlaySong(std::shared_ptr<const IPlayableSong> songConfig,
                                          GameMode gameMode = GameMode::Single);
    /// A run under the tutorial rule, without hearts.
    void PlayTutorialSong(std::shared_ptr<const IPlayableSong> songConfig, GameMode gameMode);
    /// The interstitial when the rules allow, the tune box when due, then the result screen.
    Engine::Task<> GotoResultScreen(std::shared_ptr<GameResultContext> resultContext);
    Engine::Task<> GotoHome();

    /// The song start of the last load; the catalogue and tests read it.
    int LoadCount() const { return _loadCount; }

private:
    Engine::Task<> DoPlayCurrentSongAsync();
    Engine::Task<> LoadSceneAsync(std::string sceneName);
    void ShowResultScreen(std::shared_ptr<GameResultContext> resultContext);
    void ShowLoadFailure(const std::string& message);

    static inline std::shared_ptr<CoreLoopContextFlow> _instance;
    std::shared_ptr<Cadenzo::SongSessionContext> _songSessionContext;
    std::shared_ptr<ContentLoaderModule> _contentLoaderModule;
    std::string _gameplaySceneName;
    std::string _homeSceneName;
    int _loadCount = 0;
};

}  // namespace Cadenzo
