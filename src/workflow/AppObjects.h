// The application-wide objects, created in their fixed order and, by member
// order, destroyed in reverse. Each data object registers with the save/load
// engine as soon as it exists.
#pragma once

#include "core/AnalButirSoal.h"
#include "core/DataKesukaran.h"
#include "core/DataKorelasiButir.h"
#include "core/DataMentah.h"
#include "core/DataPembeda.h"
#include "core/DataPengecoh.h"
#include "core/DataReliabilitas.h"
#include "core/DataSkor.h"
#include "core/Global.h"
#include "core/KopLaporan.h"
#include "core/PaketSoal.h"
#include "core/PetaKd.h"
#include "core/TeksPilihan.h"
#include "report/CetakSG.h"
#include "report/ReportText.h"
#include "storage/SaveLoadEngine.h"

namespace nilara {

// Wraps one data object so that it is registered with the save/load engine as soon as it is built:
// the member `object` is constructed before the constructor body runs, so Register always receives
// a fully built object, and registration follows the declaration order below.
template <class T>
struct Registered {
    Registered(TSaveLoadEngine& engine) { engine.Register(object); }
    T object;
};

class AppObjects {
  public:
    // Copying is deleted because the public references and the engine's registrations name this
    // instance's own members, which a copy would not carry over.
    AppObjects() = default;
    AppObjects(const AppObjects&) = delete;
    AppObjects& operator=(const AppObjects&) = delete;

  private:
    // Creation order; the references below only name them.
    TGlobal global_;
    TCetakSG cetakSG_{global_};
    // The engine must be declared before every Registered member, since each of those registers
    // with it while being constructed; placed lower, it would be used before it exists.
    TSaveLoadEngine engine_;
    Registered<TDataMentah> mentah_{engine_};
    Registered<TDataPengecoh> pengecoh_{engine_};
    Registered<TDataKorelasiButir> korelasi_{engine_};
    Registered<TDataKesukaran> kesukaran_{engine_};
    Registered<TDataPembeda> pembeda_{engine_};
    Registered<TDataReliabilitas> reliabilitas_{engine_};
    // Declared after the five analysis objects it is given, so each reference it takes names an
    // object that is already constructed.
    TAnalButirSoal analyses_{reliabilitas_.object, pembeda_.object, kesukaran_.object,
                             korelasi_.object, pengecoh_.object};
    Registered<TDataSkor> skor_{engine_};
    Registered<TKopLaporan> kop_{engine_};
    Registered<TTeksPilihan> teksPilihan_{engine_};
    Registered<TPetaKd> petaKd_{engine_};
    Registered<TPaketSoal> paketSoal_{engine_};
    // The raw answer set's item rules, saved in a section of their own.
    struct RulesSection {
        // Registers the raw answer set's item rules through a pointer to `raw.Rules`, so mentah_
        // must be declared earlier than this section.
        RulesSection(TSaveLoadEngine& engine, TDataMentah& raw) : object(&raw.Rules) {
            engine.Register(object);
        }
        TAturanButir object;
    } aturanButir_{engine_, mentah_.object};
    TCetakMultiSG cetakMultiSG_{global_};

  public:
    // These references are initialized after all the private members above, because they are
    // declared later; they only name those members and own nothing.
    TGlobal& Global = global_;
    TSaveLoadEngine& Engine = engine_;
    TDataMentah& Mentah = mentah_.object;
    TDataPengecoh& Pengecoh = pengecoh_.object;
    TDataKorelasiButir& Korelasi = korelasi_.object;
    TDataKesukaran& Kesukaran = kesukaran_.object;
    TDataPembeda& Pembeda = pembeda_.object;
    TDataReliabilitas& Reliabilitas = reliabilitas_.object;
    TAnalButirSoal& Analyses = analyses_;
    TDataSkor& Skor = skor_.object;
    TKopLaporan& Kop = kop_.object;
    TTeksPilihan& TeksPilihan = teksPilihan_.object;
    TPetaKd& PetaKd = petaKd_.object;
    TPaketSoal& PaketSoal = paketSoal_.object;
    TCetakMultiSG& CetakMultiSG = cetakMultiSG_;
    TCetakSG& CetakSG = cetakSG_;
};

}  // namespace nilara
