/*
 * Shows one review-tape entry at a time. ReviewEnter and ReviewLeave point viewPos at the newest
 * entry, and ReviewStep moves it by one. ReviewShow wraps the position into range, loads the
 * entry's value into X, and builds the left word from the entry's sequence number and operator.
 */
#include "engine/review.h"

#include <cstdio>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "machine/state.h"
#include "numbers/chain.h"
#include "numbers/review_record.h"
#include "numbers/entry.h"
#include "machine/registers.h"

namespace jl {

void ReviewShow() {
    const int16_t held = ReviewHeld();
    // An empty tape raises before the modulo below, so `held` is never zero there.
    if (held == 0) RaiseCalcError(kMsgNone);
    int view = gReview.viewPos;
    // This wraps in both directions: with 5 entries held, -1 becomes 4 and 5 becomes 0.
    if (view < 0) view += held;
    view %= held;
    if (view < 0) view += held;
    gReview.viewPos = static_cast<int16_t>(view);
    const ReviewEntry& entry = ReviewSlot(gReview.viewPos);

    ResetEntry();
    X() = entry.Value;
    CommitResult();

    char number[8];
    // Only the last two digits show, zero-padded: sequence 123 shows "23", and 7 shows "07".
    std::snprintf(number, sizeof number, "%02d", entry.Sequence % 100);
    std::string word = number;
    int16_t op = entry.Operator;
    const bool percent = op >= 0 && (op & kPercentMark);
    // With the percent mark stripped, a trailing "%" takes the place of the space.
    if (percent) {
        op = static_cast<int16_t>(op & ~kPercentMark);
    } else {
        word += ' ';
    }
    // Operators 4 and 5 replace the sequence number. "TTL" shows only at lastTotalPos.
    if (op == 4 || op == 5) {
        word = gReview.viewPos == gReview.lastTotalPos ? "TTL" : "5UB";
        word += op == 4 ? "%" : "=";
    } else {
        switch (op) {
            case 0: word += "-"; break;
            case 1: word += "+"; break;
            case 2: word += "/"; break;
            case 3: word += "X"; break;
            case 7: word += "%"; break;
            default: word += " "; break;
        }
    }
    if (percent) word += "%";
    gPanel.gsLeftWord = word;
}

void ReviewStep(int direction) {
    gReview.viewPos = static_cast<int16_t>(gReview.viewPos + (direction > 0 ? 1 : -1));
    ReviewShow();
}

void ReviewEnter() {
    // An empty tape shows "  nonE " without holding the calculator in review.
    if (ReviewHeld() == 0) RaiseCalcError(kMsgNone);
    gKey.gbTapeReview = true;
    gReview.viewPos = static_cast<int16_t>(gReview.writePos - 1);
    ReviewShow();
}

void ReviewLeave() {
    gKey.gbTapeReview = false;
    gReview.viewPos = static_cast<int16_t>(gReview.writePos - 1);
    ReviewShow();
}
}  // namespace jl
