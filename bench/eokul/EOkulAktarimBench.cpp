// e-Okul's staged data on a school of 2,000 students (in memory when /dev/shm is there), in
// one run each:
//
// - the transfer of 2,000 ticked staged students (one transaction per student, the staged
//   row read for each, the photo folder looked at) against the same UPDATE statements of the
//   same values run in one transaction; within 3 times;
// - the attendance listing of the working month (e-Okul's strings merged, every student's
//   month computed and rolled back) against OgrenciAyiniHesapla called directly on every
//   student in one transaction rolled back; within 1.5 times.
//
// Measured in pairs within each iteration (PairedRatio.h).
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/DevamsizlikAktarimi.h"
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000;

struct Ogrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString sinif;
    QString tc;
};

class Okul {
public:
    Okul() : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("eokul")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        o.gOgrenciResimYolu = m_klasor.path() + QStringLiteral("/Resimler/");
        doldur();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        SabitBilgileriYukle();
        m_liste = eokul::EOkulOgrencileriniListele(ogrenciDb(), {});
    }
    const std::vector<Ogrenci>& ogrenciler() const { return m_ogrenciler; }
    const std::vector<eokul::EOkulOgrenciSatiri>& liste() const { return m_liste; }
    QString resimKlasoru() const { return m_klasor.path() + QStringLiteral("/ResimEOkul/"); }

private:
    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        db.execute(QStringLiteral(
            "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
            "VALUES ('ÇCP', 'Çarşamba Perşembe Cuma', '0011100')"));
        db.execute(QStringLiteral("INSERT INTO EOkulKurum (EOKUL_KURUM_KODU, EOKUL_KURUM_ADI) "
                                  "VALUES (1, 'Atatürk MTAL')"));
        for (int i = 0; i < kOgrenci; ++i) {
            const Ogrenci o{QString::number(1000 + i).rightJustified(10, u' '),
                            QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                            QStringLiteral("11-%1").arg(QChar(u'A' + i % 10)),
                            QString::number(10000000000LL + i)};
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                    "ogr_dogum_tarihi, Ogr_IsletmeGunKodu) "
                    "VALUES (?, ?, ?, ?, ?, ?, '01092023', '15032007', 'ÇCP')"),
                {o.no, o.adi, o.soyadi, o.sinif, o.tc, QStringLiteral("İŞLETME %1").arg(i % 40)});
            QString okul(31, u' ');
            okul[4 + i % 20] = u'X';
            db.execute(QStringLiteral(
                           "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                           "D_Ogr_Adi, D_Ogr_Soyadi, d_okul_devamsizlik, D_toplam_devamsizlik) "
                           "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?, ?)"),
                       {o.no, o.adi, o.soyadi, okul, okul});
            db.execute(
                QStringLiteral(
                    "INSERT INTO EOkulOgrenci (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_MernisNo, ogr_bolumu, ogr_dali, ogr_nufus_cinsiyet, "
                    "Ogr_Nufus_Dogum_Tarih, Ogr_Veli_Adi, Ogr_Veli_Ev_Telefon, "
                    "ogr_nufus_kan_grubu, Ogr_Nufus_Dini, ogr_nufus_uyrugu, EOKUL_KURUM_KODU) "
                    "VALUES (?, ?, ?, ?, ?, 'Bilişim', 'Yazılım', 'E', '20070315', 'Veli', "
                    "'0312 555 12 34', 'A Rh(+)', 'İslam', 'T.C.', 1)"),
                {o.no.trimmed(), o.adi, o.soyadi, o.sinif, o.tc});
            QString sabah(31, u' ');
            QString ogle(31, u' ');
            sabah[3 + i % 3] = u'D';
            ogle[10 + i % 3] = u'd';
            sabah[10 + i % 3] = u'y';
            db.execute(QStringLiteral("INSERT INTO EOkulDevam (D_Ogr_Numarasi, D_Ogr_Adi, "
                                      "D_OGR_SOYADI, D_Sabah, D_Ogle, D_YIL, D_AY, "
                                      "D_Ogr_MernisNo) VALUES (?, ?, ?, ?, ?, 2024, 3, ?)"),
                       {o.no.trimmed(), o.adi, o.soyadi, sabah, ogle, o.tc});
            m_ogrenciler.push_back(o);
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    std::vector<Ogrenci> m_ogrenciler;
    std::vector<eokul::EOkulOgrenciSatiri> m_liste;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void sinir(benchmark::State& state, double en, const char* ne)
{
    const double oran = state.counters["ratio"];
    if (oran > en)
        state.SkipWithError((std::string(ne) + std::to_string(oran)).c_str());
}

// The same values the transfer writes, as plain updates of the students' rows.
double dogrudanGuncelleme()
{
    return bench::secondsOf([] {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        for (const eokul::EOkulOgrenciSatiri& s : okul().liste())
            db.execute(
                QStringLiteral(
                    "UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?, Ogr_Adi = ?, ogr_soyadi = ?, "
                    "ogr_sinif = ?, ogr_bolum_adi = ?, ogr_cinsiyeti = ?, ogr_dogum_tarihi = ?, "
                    "ogr_ise_baslama_durumu = 'İ', Ogr_dali = ?, Ogr_AktifOkulAdi = ?, "
                    "Ogr_Veli_Adi = 'Veli', ogr_veli_ev_tel = '0312 555 12 34', "
                    "ogr_veli_is_tel = '', Ogr_VeliEMail = '', ogr_nufus_dogum_tarihi = "
                    "'15032007', ogr_nufus_cinsiyeti = '1', ogr_nufus_kangrubu = '1', "
                    "ogr_nufus_uyrugu = '0', ogr_nufus_dini = '1', Ogr_Mernis = ? "
                    "WHERE Ogr_Mernis = ?"),
                {s.numara, s.adi, s.soyadi, s.sinif, s.alan, s.cinsiyet, QStringLiteral("15032007"),
                 s.dal, s.okulAdi, s.tcKimlikNo, s.tcKimlikNo});
        islem.commit();
    });
}

void BM_OgrenciAktarimi(benchmark::State& state)
{
    okul();
    eokul::EOkulAktarimSonucu sonuc;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                sonuc = eokul::EOkulOgrencileriniAktar(ogrenciDb(), okul().liste(),
                                                      okul().resimKlasoru(),
                                                      oturum().gOgrenciResimYolu);
            });
        },
        [] { return dogrudanGuncelleme(); });
    state.counters["students"] = sonuc.aktarilan;
    if (sonuc.aktarilan != kOgrenci)
        state.SkipWithError("the students were not transferred");
    sinir(state, 3, "more than three times the plain updates: ");
}

double motorDogrudan()
{
    return bench::secondsOf([] {
        SGKAyarlariniOku(QString());
        SigortaHesabi& h = sigortaHesabi();
        h.gBordroHesabi = false;
        db::Transaction deneme(ogrenciDb());
        for (const Ogrenci& o : okul().ogrenciler()) {
            h.gHesapOgrNo = o.no;
            h.gHesapOgrAdi = o.adi;
            h.gHesapOgrSoyadi = o.soyadi;
            h.gHesapOgrSinif = o.sinif;
            h.gHesapTcKimlikNo = o.tc;
            h.gHesapYil = QStringLiteral("2024");
            h.gHesapAy = QStringLiteral("3");
            h.gHesapSurekliDevamsiz = 0;
            benchmark::DoNotOptimize(OgrenciAyiniHesapla());
        }
    });
}

void BM_DevamListesi(benchmark::State& state)
{
    okul();
    size_t adet = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                adet = eokul::EOkulDevamsizliklariniListele(false).satirlar.size();
            });
        },
        [] { return motorDogrudan(); });
    state.counters["students"] = double(adet);
    if (adet != size_t(kOgrenci))
        state.SkipWithError("the students were not listed");
    sinir(state, 1.5, "more than 1.5 times the engine alone: ");
}

} // namespace

BENCHMARK(BM_OgrenciAktarimi)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_DevamListesi)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
