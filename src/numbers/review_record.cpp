#include "numbers/review_record.h"

#include "machine/registers.h"
#include "machine/state.h"

namespace jl {

ReviewEntry& ReviewSlot(int16_t slot) { return gReview.entries[static_cast<size_t>(slot & (kReviewSize - 1))]; }

int16_t ReviewHeld() { return gReview.count < kReviewSize ? gReview.count : static_cast<int16_t>(kReviewSize); }

void ReviewRecord(int r, int16_t op) {
    if (gKey.gbNoReviewRecord) return;
    ReviewEntry& entry = ReviewSlot(gReview.writePos);
    entry.Value = Reg(r);
    entry.Operator = op;
    // Past 32767 the count steps back by a multiple of 100, so the two digits
    // shown run on and the ring stays full.
    gReview.count = static_cast<int16_t>(gReview.count == 32767 ? 32668 : gReview.count + 1);
    entry.Sequence = gReview.count;
    if (op == 4 || op == 5) gReview.lastTotalPos = gReview.writePos;
    gReview.writePos = static_cast<int16_t>((gReview.writePos + 1) % kReviewSize);
}

void ReviewClear() {
    const DimValue shown = DisplayValue();
    gReview = ReviewState{};
    gKey.gbTapeReview = false;
    DisplayValue() = shown;
}

void ReviewWrite(int16_t slot, int r) { ReviewSlot(slot).Value = Reg(r); }

int16_t ReviewWritePosition() { return gReview.writePos; }

}  // namespace jl
