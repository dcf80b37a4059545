#pragma once

#include <glm/glm.hpp>

#include <map>
#include <set>

namespace Cadenzo {

class GameHost;
class PlayerController;

/// A flawless player that acts through touches alone: it drags the start hint, keeps each figure under the next
/// tile of its lanes, follows held and curved tiles, and flicks for swipe tiles. On its way it closes what a player
/// would close to go on: tutorial cards, the sensitivity and rating prompts, the tune box and ads (once they may be
/// closed), each with a tap on its own button. Called before every frame. Without `closesHomePrompts` it leaves the
/// rating prompt and the tune box to the player.
class Bot final {
public:
    explicit Bot(GameHost& host, bool closesHomePrompts = true) : _host(host), _closesHomePrompts(closesHomePrompts) {}
    void BeforeFrame();
    bool ClosesHomePrompts() const { return _closesHomePrompts; }
    /// Lifts every finger it holds.
    void Release();

private:
    struct Finger {
        int id = 0;
        bool down = false;
        glm::vec2 at{0};
    };
    /// True while a tap on a card, prompt or ad is under way: one frame down, one frame up, then a pause.
    bool CloseWhatIsInTheWay();
    void DragHint();
    void Drive(PlayerController& figure, int figureIndex, bool duet);
    Finger& FingerOf(int figureIndex);

    GameHost& _host;
    bool _closesHomePrompts = true;
    std::map<int, Finger> _fingers;
    std::set<int> _flicked;
    int _hintFrames = 0;
    const void* _session = nullptr;  ///< the run the flicks belong to
    Finger _tap;
    int _tapPause = 0;  ///< frames left before the next tap
};

}  // namespace Cadenzo
