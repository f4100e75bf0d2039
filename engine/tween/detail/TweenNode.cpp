/*
 * Plays single tweens and sequences. Advance uses up the delay and calls MoveTo, which turns a
 * position over all loops into a loop index and a place in that loop, applies it through ApplyAt,
 * and then reports updates, finished loops and completion. A sequence's ApplyAt sweeps its
 * timeline and calls MoveTo on its children. Callbacks may move or kill the node in the middle of
 * a step, so the code compares the moves counter and checks Alive after running them.
 */
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace engine::detail {
namespace {
// Endless loops crossing many loops in one step announce at most this many.
constexpr int kMaxStepCallbacks = 16;
}  // namespace

double TweenNode::FullDuration() const {
    // Zero length is tested before endless loops, so an endless tween of no length still has an
    // end.
    if (duration <= 0.0) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(1, loops);
}

bool TweenNode::Alive() const {
    for (const TweenNode* n = this; n; n = n->parent)
        if (!n->active) return false;
    return true;
}

void TweenNode::Advance(double dt) {
    if (!active || paused) return;
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        delayDone = true;
        // Time beyond the delay is not lost: with a 0.5 s delay, 0.4 s waited and a 0.2 s step,
        // the tween starts 0.1 s in.
        dt = delayElapsed - delay;
        delayElapsed = delay;
        // The first step after the delay starts the node even with no time left.
        MoveTo(elapsed + dt, true);
        return;
    }
    if (complete) return;  // kept alive by SetAutoKill(false)
    // The first step passes even with no time so the tween can start; later empty steps, as at
    // time scale 0, cause no OnUpdate.
    if (started && dt <= 0.0) return;
    MoveTo(elapsed + dt, true);
}

float TweenNode::Progress(double loopPos, int loopIndex) const {
    float t = duration > 0.0 ? static_cast<float>(loopPos / duration) : 1.0f;
    // Odd loops run backwards: a quarter into loop 1 gives 0.75. The ease is applied after the
    // flip, so the way back retraces the way out.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1.0f - t;
    if (ease == Ease::INTERNAL_Custom && customEase) return customEase(std::clamp(t, 0.0f, 1.0f));
    return EaseValue(ease, t, easeParams);
}

void TweenNode::MoveTo(double position, bool fire) {
    if (!Alive()) return;
    auto keep = shared_from_this();  // callbacks may drop the last outside reference
    const unsigned serial = ++moves;
    // A callback that moved, completed or killed this node has the last word.
    auto interrupted = [&] { return !Alive() || moves != serial; };
    fire = fire && !Dead();
    if (!started) {
        // Set before OnStart runs, so a callback that moves this node does not start it a second
        // time.
        started = true;
        Startup();
        if (fire && onStart) {
            onStart();
            if (interrupted()) return;
        }
    }
    const double full = FullDuration();
    position = std::max(0.0, position);
    bool reachedEnd;
    int loopIndex;
    double loopPos;
    if (duration <= 0.0) {
        reachedEnd = true;
        loopIndex = 0;
        loopPos = 0.0;
        position = 0.0;
    } else if (loops >= 0 && position >= full) {
        // The end belongs to the last loop: 3 loops of 1 s at 3.2 s become position 3, loop 2,
        // place 1, not the start of a fourth loop.
        reachedEnd = true;
        position = full;
        loopIndex = std::max(1, loops) - 1;
        loopPos = duration;
    } else {
        reachedEnd = false;
        loopIndex = static_cast<int>(std::floor(position / duration));
        loopPos = position - loopIndex * duration;
    }
    elapsed = position;
    ApplyAt(loopPos, loopIndex, fire);
    if (interrupted()) return;

    const int completedLoops = reachedEnd ? (duration <= 0.0 ? 1 : std::max(1, loops)) : loopIndex;
    if (completedLoops > reportedLoops) {
        // Limits the callbacks, not the count: a step over 40 loops announces 16 but records 40.
        const int crossed = std::min(completedLoops - reportedLoops, kMaxStepCallbacks);
        reportedLoops = completedLoops;
        if (fire && onUpdate) {
            onUpdate();
            if (interrupted()) return;
        }
        for (int i = 0; i < crossed && fire && onStepComplete; ++i) {
            onStepComplete();
            if (interrupted()) return;
        }
    } else {
        // Moving back lowers the count, so loops that are crossed again are announced again.
        reportedLoops = completedLoops;
        if (fire && onUpdate) {
            onUpdate();
            if (interrupted()) return;
        }
    }
    if (!reachedEnd) {
        // Lets a finished tween play on after Goto took it back.
        complete = false;
        return;
    }
    if (!complete) Finish(fire);
}

void TweenNode::Finish(bool fire) {
    complete = true;
    const unsigned serial = moves;
    if (fire && onComplete) {
        onComplete();
        if (!Alive() || moves != serial || !complete) return;  // restarted by its own callback
    }
    // A nested child stays active, because its sequence may loop or rewind and need it again.
    if (autoKill && !parent) Kill(fire);
}

void TweenNode::CompleteNow(bool fire) {
    if (!active || complete || completing) return;
    auto keep = shared_from_this();
    // Stops a callback of this completion from completing the same node again.
    completing = true;
    delayDone = true;
    if (IsInfinite())
        CompleteLoop(fire);
    else
        MoveTo(FullDuration(), fire);
    completing = false;
}

// Endless tweens have no final position to move to. At 2.3 s with 1 s loops, elapsed becomes 3 and
// the end of loop 2 is applied; OnUpdate and OnStepComplete are not called on this path.
void TweenNode::CompleteLoop(bool fire) {
    // Endless: to the end of the loop under way, then done.
    ++moves;
    fire = fire && !Dead();
    if (!started) {
        started = true;
        Startup();
        if (fire && onStart) {
            onStart();
            if (!Alive()) return;
        }
    }
    const int loopIndex = static_cast<int>(std::floor(elapsed / duration));
    elapsed = (loopIndex + 1) * duration;
    ApplyAt(duration, loopIndex, fire);
    if (!Alive()) return;
    Finish(fire);
}

void TweenNode::Kill(bool fire) {
    if (!active) return;
    // Cleared before OnKill, so the callback already sees the tween as inactive and a second Kill
    // returns at once.
    active = false;
    if (fire && onKill && !Dead()) onKill();
}

void TweenNode::Rewind(bool includeDelay) {
    if (!active) return;
    ++moves;
    if (includeDelay) {
        delayDone = false;
        delayElapsed = 0.0;
    }
    paused = false;
    // Puts the start value back silently. A zero-length tween is left out, since any move on it
    // counts as reaching the end. The started flag stays set, so OnStart does not run again.
    if (started && duration > 0.0) MoveTo(0.0, false);
    complete = false;
    reportedLoops = 0;
    elapsed = 0.0;
}

void TweenNode::Release() {
    active = false;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    customEase = nullptr;
}

// ---- sequences -------------------------------------------------------------------------------

bool SequenceNode::WantsRealtime() const {
    // One real-time child is enough to run the whole timeline on unscaled time.
    if (realtime) return true;
    for (const auto& c : children)
        if (c->WantsRealtime()) return true;
    return false;
}

void SequenceNode::Release() {
    for (auto& c : children)
        c->Release();
    TweenNode::Release();
}

bool SequenceNode::Place(const std::shared_ptr<TweenNode>& child, double at) {
    if (Locked()) {
        Log::Warning("Tween sequence: cannot add to a sequence that has started or is nested");
        return false;
    }
    if (!child || !child->active || child->started || child->parent || child.get() == this) {
        Log::Warning("Tween sequence: only a fresh, unplaced tween can be added");
        return false;
    }
    if (child->loops < 0) {
        Log::Warning("Tween sequence: an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    child->parent = this;
    // The delay becomes part of the start time and is then zeroed so it is not waited for twice:
    // at 2 s with a 0.5 s delay, the child starts at 2.5 s.
    child->seqStart = std::max(0.0, at + child->delay);
    child->delay = 0.0;
    child->delayDone = true;
    lastInsert = child->seqStart;
    // An entry inserted inside the existing span leaves the length as it is.
    duration = std::max(duration, child->seqStart + child->FullDuration());
    children.push_back(child);
    return true;
}

void SequenceNode::Shift(double seconds) {
    for (auto& c : children)
        c->seqStart += seconds;
    lastInsert += seconds;
    duration += seconds;
}

double SequenceNode::LoopEnd(int loopIndex) const {
    return (loopType == LoopType::Yoyo && loopIndex % 2 == 1) ? 0.0 : duration;
}

void SequenceNode::ApplyAt(double loopPos, int loopIndex, bool fire) {
    const bool backwardsLoop = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    // On a backwards loop the timeline place is mirrored: 1 s into loop 1 of a 4 s sequence is
    // place 3.
    const double pos = backwardsLoop ? duration - loopPos : loopPos;
    if (!applied_) {
        applied_ = true;
        curLoop_ = 0;
        curPos_ = 0.0;
    }
    if (loopIndex < curLoop_) {
        // Going back (Goto, Restart): rewind everything, then replay silently to the loop start.
        ResetChildren();
        curLoop_ = loopIndex;
        curPos_ = 0.0;
        if (backwardsLoop) {
            // A backwards loop begins at the end of the timeline, so the children are first played
            // there without callbacks.
            Sweep(0.0, duration, false);
            curPos_ = duration;
        }
        fire = false;
    } else if (loopIndex > curLoop_) {
        const unsigned serial = moves;
        // Finishes the old loop before entering the new one. A 2 s restarting sequence going from
        // 1.8 to 2.3 sweeps 1.8 to 2, resets its children, then sweeps 0 to 0.3.
        Sweep(curPos_, LoopEnd(curLoop_), fire);
        if (!Alive() || moves != serial) return;
        if (loopType == LoopType::Yoyo) {
            curPos_ = LoopEnd(loopIndex - 1);
            // Skipped loops (huge steps) leave the children where the last finished loop did.
        } else {
            ResetChildren();
            curPos_ = 0.0;
        }
        curLoop_ = loopIndex;
    }
    Sweep(curPos_, pos, fire);
    curPos_ = pos;
}

// Times are offset to the outer timeline: an entry at 0.5 in a nested sequence at 1 is listed as
// 1.5. The end of the range is left out because Sweep visits it last anyway.
void SequenceNode::CollectTimes(double offset, double from, double to, std::vector<double>& out) const {
    for (const auto& c : children) {
        const double start = offset + c->seqStart;
        for (double t : {start, start + c->FullDuration()})
            if (t >= from && t < to) out.push_back(t);
        // The entries of a nested sequence that plays once forward keep their places in time too.
        if (c->kind == Kind::Sequence && c->loops == 1)
            static_cast<const SequenceNode&>(*c).CollectTimes(start, from, to, out);
    }
}

void SequenceNode::Sweep(double from, double to, bool fire) {
    const unsigned serial = moves;
    if (to >= from) {
        // One step may pass several entries (a long frame, Complete): stop at each start and end
        // on the way, so their callbacks run in time order, not in the order they were placed.
        auto sweepTo = [&](double at) {
            for (std::size_t i = 0; i < children.size(); ++i) {
                TweenNode* c = children[i].get();
                const double cs = c->seqStart;
                // A child not yet reached is left unstarted, so its start value is read when its
                // time comes.
                if (at < cs) continue;
                const double cf = c->FullDuration();
                const double local = std::min(at - cs, cf);
                // Skips a child that is already in place. One standing at its end but not complete
                // still has to move, such as a zero-length child after a reset, or it would not
                // fire again.
                if (c->started && local == c->elapsed && (c->complete || local < cf)) continue;
                c->MoveTo(local, fire);
                if (!Alive() || moves != serial) return false;
            }
            return true;
        };
        std::vector<double> stops;
        // With A from 0 to 2 and B from 0 to 1, a sweep from 0 to 3 stops at 0, 1 and 2, so B
        // completes before A even if A was placed first.
        if (fire) CollectTimes(0.0, from, to, stops);
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        for (double at : stops)
            if (!sweepTo(at)) return;
        sweepTo(to);
        return;
    }
    // Runs in reverse order of placement, so when two children write the same value, the one
    // placed first has the last word.
    for (std::size_t i = children.size(); i-- > 0;) {
        TweenNode* c = children[i].get();
        if (!c->started) continue;
        const double cs = c->seqStart;
        const double local = std::clamp(to - cs, 0.0, c->FullDuration());
        if (local != c->elapsed) c->MoveTo(local, false);
        // Before its start a child counts as not yet played, so it can complete again on the next
        // forward pass.
        if (to < cs) {
            c->complete = false;
            c->reportedLoops = 0;
        }
    }
}

void SequenceNode::ResetChildren() {
    for (std::size_t i = children.size(); i-- > 0;) {
        TweenNode* c = children[i].get();
        // Unstarted children have changed nothing and need no undoing.
        if (!c->started) continue;
        if (c->elapsed != 0.0 || c->kind == Kind::Sequence) c->MoveTo(0.0, false);
        c->complete = false;
        c->reportedLoops = 0;
    }
}

}  // namespace engine::detail
