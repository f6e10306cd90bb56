#pragma once

// Times a seat's decisions: only the outermost call counts, so a question the seat answers in
// the middle of its own move is part of that move's time.

#include "ai/ComputerSeat.h"

#include <chrono>

namespace ai {

class DecisionClock {
public:
    explicit DecisionClock(ComputerSeat& seat) : timing_(seat.timing_), outer_(depth_++ == 0)
    {
        if (outer_)
            start_ = std::chrono::steady_clock::now();
    }
    ~DecisionClock()
    {
        --depth_;
        if (!outer_)
            return;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        ++timing_.Count;
        timing_.Seconds += s;
        timing_.Worst = std::max(timing_.Worst, s);
        timing_.Each.push_back(float(s));
    }
    DecisionClock(const DecisionClock&) = delete;
    DecisionClock& operator=(const DecisionClock&) = delete;

private:
    DecisionTimes& timing_;
    bool outer_;
    std::chrono::steady_clock::time_point start_;
    static thread_local int depth_;
};

} // namespace ai
