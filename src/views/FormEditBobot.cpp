/*
 * Handles the weight dialog's opening and closing. Showing copies the integer weights into the
 * field texts; CanClose parses them back and shows one message per field that fails.
 */
#include "views/FormEditBobot.h"

#include "core/NumberText.h"
#include "views/UserPrompts.h"
#include "views/ViewMessages.h"

namespace nilara {

void TFEditBobot::Showing() {
    Cancelled = false;
    EBobotJwbBenar = FormatInt(BobotBetul);
    EBobotJwbSalah = FormatInt(BobotSalah);
}

bool TFEditBobot::CanClose(UserPrompts& prompts) {
    if (Cancelled) return true;
    bool ok = true;
    if (!ParseWholeNumber(EBobotJwbBenar, BobotBetul)) {
        prompts.ShowMessage(msg::kBobotBenarSalah);
        ok = false;
    }
    if (!ParseWholeNumber(EBobotJwbSalah, BobotSalah)) {
        prompts.ShowMessage(msg::kBobotSalahSalah);
        ok = false;
    }
    return ok;
}

}  // namespace nilara
