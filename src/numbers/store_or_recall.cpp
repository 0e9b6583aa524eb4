#include "numbers/store_or_recall.h"

#include "machine/panel_fields.h"
#include "machine/state.h"
#include "numbers/chain.h"
#include "machine/registers.h"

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
