#pragma once

#include <optional>

#include "craft/craft_host.h"
#include "engine/display/group.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/sound/sound_handle.h"

namespace tolvo::craft {

/// The breathing dot that the child drags along a piece's outline, with a grip larger than itself. It plays the
/// scissors' sound in short windows while the dot moves, one sound at a time.
class Scissor : public Group {
public:
    static constexpr double kDotScale = 0.35;
    static constexpr Size kGrip{200, 150};

    explicit Scissor(CraftHost& host);
    ~Scissor() override;

    template <std::derived_from<Scissor> T = Scissor>
    static ScissorClass classOf() {
        return [](Group& parent, CraftHost& host) -> Scissor& { return parent.add<T>(host); };
    }

    /// The dot springs up to its own scale, then breathes.
    virtual void start();
    /// Breathing is made paused at the first call, and resumes at later ones.
    void breath();
    /// A drag begins: the dot grows, half transparent, and the sound is made ready.
    virtual void startDrag();
    virtual void endDrag();
    /// The finger has gone: the dot shrinks back and breathes, and the sound pauses.
    virtual void pauseCut();
    /// The dot moved: keeps the sound going for a window of 400 ms.
    virtual void cut();
    /// Stops everything, the sound too, and removes the scissor.
    void clear();

    /// The dot's look, for subclasses. The tracing calls it with true as a drag begins and false as it ends.
    virtual void scissorVisible(bool /*shown*/) {}
    /// Called with (true, false) on every move past the start delay and at the end of a drag.
    virtual void switchLook(bool /*normal*/, bool /*warning*/) {}

    Group& tiedDot() const { return *tiedDot_; }
    bool isStartToCut() const { return isStartToCut_; }
    bool isStartToHint() const { return isStartToHint_; }
    /// The sound it holds, if any.
    const std::optional<SoundHandle>& cutSound() const { return cutSound_; }

protected:
    /// Stops the sound, however the scissor goes.
    void beforeRemove() override;

    CraftHost& host_;

private:
    void closeSoundWindow();

    TimerManager timers_{*this};
    TransitionManager tweens_{*this};
    Handle<Group> tiedDot_;
    Timer breathTimer_;
    Timer cutTimer_;
    int breathTick_ = 0;
    bool isStartToCut_ = false;
    bool isStartToHint_ = false;
    std::optional<SoundHandle> cutSound_;
};

}  // namespace tolvo::craft
