#include "engine/store_or_recall.h"

#include "display/panel.h"
#include "engine/state.h"
#include "numbers/chain.h"
#include "numbers/registers.h"

namespace jl {

void StoreOrRecall(int r) {
    PushRegister(r);
    if (ModifierPending(kModRcl)) {
        gKey.giPressKind = kPressRecall;
    } else if (gKey.gbPercentResult) {
        gKey.giPressKind = kPressEnteredFromPercent;
    } else if (ModifierPending(kModStore) || ModifierPending(kModFresh)) {
        gKey.giPressKind = kPressEntered;
    } else {
        gKey.giPressKind = kPressPlain;
    }
    gKey.gbPercentResult = false;
    if (gKey.giPressKind & kPressEntered) {
        CompleteCalculation();
        CopyRegister(DisplayRegister(), r);
        Reg(r).iOperator = -1;
        LoadX(r);
    } else {
        // The key cycle commits X as the shown value at the end of the key.
        LoadX(r);
    }
    gKey.gbResultFlag = true;
    PopRegister(kY);
}

}  // namespace jl
