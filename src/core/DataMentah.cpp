#include "core/DataMentah.h"

namespace nilara {

TDataMentah::TDataMentah() {
    OrderNumber = 0;
    Reset();
}

void TDataMentah::Reset() {
    items_.Clear();
    Kunci.clear();
    Rules.Clear();
    IsNeedRecalc = true;
}

void TDataMentah::ReplaceAnswers(std::string key, int items, AnswerColumns rows) {
    items_ = std::move(rows);
    Kunci = std::move(key);
    JumSubyek = items_.Count();
    JumButir = items;
    IsNeedRecalc = true;
}

std::unique_ptr<TData> TDataMentah::NewEmpty() const {
    return std::make_unique<TDataMentah>();
}

void TDataMentah::TakeFrom(TData& loaded) {
    auto& other = dynamic_cast<TDataMentah&>(loaded);
    modified_ = other.modified_;
    IsNeedRecalc = other.IsNeedRecalc;
    Kunci = std::move(other.Kunci);
    Rules = std::move(other.Rules);
    JumSubyek = other.JumSubyek;
    JumButir = other.JumButir;
    JumPilihan = other.JumPilihan;
    std::swap(items_, other.items_);
}

}  // namespace nilara
