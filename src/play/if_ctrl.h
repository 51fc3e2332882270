#pragma once

namespace trm {

/// A control panel at the bottom of the play screen.
class IFCtrl {
public:
    virtual ~IFCtrl() = default;

    virtual void _init() = 0;
    virtual void _remove() = 0;
    /// Once in every frame in which the play is not paused.
    virtual void play_loop() = 0;
    virtual void _open() = 0;
    virtual void _close() = 0;
    /// True only while it is fully open.
    virtual bool _isActive() const = 0;
};

}  // namespace trm
