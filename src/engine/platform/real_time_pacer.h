#pragma once

namespace Engine {

/// Keeps a virtual time line from running ahead of real time while it must: the driver runs frames as fast as it
/// can, but not while a request to a server is open, so that the server's delays and time-outs keep their meaning.
class RealTimePacer final {
public:
    /// Call before a frame of `seconds` of virtual time. While `hold` is true it sleeps until real time has caught
    /// up with the virtual time run since the hold began; a frame without it ends the hold at once.
    /// Returns the seconds slept.
    double BeforeFrame(double seconds, bool hold);

private:
    bool _holding = false;
    double _start = 0;    ///< monotonic seconds when the hold began
    double _virtual = 0;  ///< virtual seconds run since then
};

}  // namespace Engine
