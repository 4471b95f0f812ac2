// The flags of the item and option statistics: their short codes (JSON, CSV)
// and the Indonesian labels a teacher reads, kept together here.
#pragma once

#include <cstdint>
#include <string_view>

namespace nilara {

enum class StatFlag : std::uint8_t {
    WrongKey,          // a distractor looks more like the right answer than the key
    KeyBeyondOptions,  // the key's letter lies beyond the project's options
    NegativeR,         // item-rest correlation below 0
    LowD,              // discrimination below the threshold
    Hard,              // p below the threshold
    Easy,              // p above the threshold
    Nonfunctioning,    // a distractor hardly anyone chooses (on the option)
    Blanks,            // many blanks
};

inline constexpr StatFlag kAllStatFlags[] = {StatFlag::WrongKey,       StatFlag::KeyBeyondOptions,
                                             StatFlag::NegativeR,      StatFlag::LowD,
                                             StatFlag::Hard,           StatFlag::Easy,
                                             StatFlag::Nonfunctioning, StatFlag::Blanks};

inline constexpr std::string_view FlagCode(StatFlag flag) {
    switch (flag) {
        case StatFlag::WrongKey:
            return "wrong_key";
        case StatFlag::KeyBeyondOptions:
            return "key_beyond_options";
        case StatFlag::NegativeR:
            return "negative_r";
        case StatFlag::LowD:
            return "low_d";
        case StatFlag::Hard:
            return "hard";
        case StatFlag::Easy:
            return "easy";
        case StatFlag::Nonfunctioning:
            return "nonfunctioning";
        case StatFlag::Blanks:
            return "blanks";
    }
    return "";
}

inline constexpr std::string_view FlagLabel(StatFlag flag) {
    switch (flag) {
        case StatFlag::WrongKey:
            return "Kunci mungkin salah";
        case StatFlag::KeyBeyondOptions:
            return "Kunci di luar pilihan";
        case StatFlag::NegativeR:
            return "Korelasi negatif";
        case StatFlag::LowD:
            return "Daya beda rendah";
        case StatFlag::Hard:
            return "Terlalu sukar";
        case StatFlag::Easy:
            return "Terlalu mudah";
        case StatFlag::Nonfunctioning:
            return "Pengecoh tidak berfungsi";
        case StatFlag::Blanks:
            return "Banyak kosong";
    }
    return "";
}

// A set of flags as bits, in the order of kAllStatFlags.
class StatFlagSet {
  public:
    void Add(StatFlag flag) { bits_ |= Bit(flag); }
    bool Has(StatFlag flag) const { return (bits_ & Bit(flag)) != 0; }
    bool Empty() const { return bits_ == 0; }

  private:
    static std::uint8_t Bit(StatFlag flag) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(flag));
    }
    std::uint8_t bits_ = 0;
};

}  // namespace nilara
