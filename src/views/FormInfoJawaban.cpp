#include "views/FormInfoJawaban.h"

#include "core/Limits.h"
#include "core/NumberText.h"
#include "views/DialogMessages.h"
#include "views/UserPrompts.h"

namespace nilara {

namespace {

// A whole number within [1, limit]; the value is taken whenever the text is
// a whole number in range, so a later failed check keeps it.
bool CheckCount(const std::string& text, int limit, int& value, const char* notANumber,
                const char* outOfRange, UserPrompts& prompts) {
    int parsed = 0;
    if (!ParseWholeNumber(text, parsed)) {
        prompts.ShowMessage(notANumber);
        return false;
    }
    if (parsed < 1 || parsed > limit) {
        prompts.ShowMessage(FormatMessage(outOfRange, FormatInt(limit)));
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

bool TFInfoJawaban::CanClose(UserPrompts& prompts) {
    if (Cancelled) return true;
    bool ok = CheckCount(EJumSubyek, kMaxJumSubyek, JumSubyek, msg::kSalahJumlahSubyek,
                         msg::kJumlahSubyekDiLuarBatas, prompts);
    ok = CheckCount(EJumButir, kMaxJumButir, JumButir, msg::kSalahJumlahButir,
                    msg::kJumlahButirDiLuarBatas, prompts) &&
         ok;
    int options = 0;
    if (ParseWholeNumber(EJumPilihan, options) && options >= 1 && options <= 5) {
        JumPilihan = options;
    } else {
        prompts.ShowMessage(msg::kJumlahPilihan);
        ok = false;
    }
    return ok;
}

}  // namespace nilara
