// e-Okul's staged data on a school of 2,000 students (1x) and 10,000 (5x), in memory where
// /dev/shm is there, each a staged row and a staged photo per student whose photo the student
// folder holds already (a transfer made again: no photo is copied, every one is looked for):
//
// - BM_OgrenciAktarimi/1 and /5: the transfer of every staged student (one transaction per
//   student) against the floor: the staged rows and the students' identity numbers read once,
//   the same values written by one prepared UPDATE per student, each in its own transaction
//   as the program's, on the bare engine, and the same photo files looked for; within 1.5
//   times. BM_OgrenciAktarimiBuyumesi: 1x and 5x in turn, "growth" pair by pair;
// - BM_DevamListesi (1x): the attendance listing of the working month (e-Okul's strings
//   merged, every student's month computed and rolled back) against the same work the plain
//   way: its SQL recorded once and replayed on the bare engine on copies of the same files (the
//   same rows read, the same insurance rows written and rolled back; both must leave the same
//   rows), and every student's row made plainly from his stored strings and weekday pattern:
//   each day's code and colour and the workplace sheet's flag (which must be the listing's);
//   thread processor time, within 1.5 times.
//
// Measured in pairs within each iteration (PairedRatio.h).
#include "attendance/entry/DevamsizlikKurallari.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "core/lib/DateHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/DevamsizlikAktarimi.h"
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "eokul/aktarim/WebModule.h"
#include "platform/db/Database.h"
#include "platform/db/Internal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include <string>
#include <string_view>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000; // at 1x

struct Ogrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString sinif;
    QString tc;
};

class Okul {
public:
    explicit Okul(int boyut)
        : m_boyut(boyut), m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("eokul")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        baglam();
        QDir().mkpath(resimKlasoru());
        QDir().mkpath(oturum().gOgrenciResimYolu);
        doldur();
        SabitBilgileriYukle();
        m_liste = eokul::EOkulOgrencileriniListele(ogrenciDb(), {});
    }
    void etkinlestir()
    {
        bench::BenchOkulunaGec(m_klasor.path());
        baglam();
    }
    void baglam()
    {
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        o.gOgrenciResimYolu = m_klasor.path() + QStringLiteral("/Resimler/");
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
    }
    const std::vector<Ogrenci>& ogrenciler() const { return m_ogrenciler; }
    const std::vector<eokul::EOkulOgrenciSatiri>& liste() const { return m_liste; }
    QString resimKlasoru() const { return m_klasor.path() + QStringLiteral("/ResimEOkul/"); }
    int sayi() const { return kOgrenci * m_boyut; }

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
        for (int i = 0; i < sayi(); ++i) {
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
            // The staged photo, and the student's own from the transfer made before.
            for (const QString& klasor : {resimKlasoru(), oturum().gOgrenciResimYolu}) {
                QFile f(klasor + o.tc + QStringLiteral(".jpg"));
                f.open(QIODevice::WriteOnly);
                f.write("\xFF\xD8\xFF\xE0 resim");
            }
            m_ogrenciler.push_back(o);
        }
        islem.commit();
        // The photos were staged, and the students' own copied, well before this transfer.
        namespace fs = std::filesystem;
        for (const QString& klasor : {resimKlasoru(), oturum().gOgrenciResimYolu})
            fs::last_write_time(fs::path(QFile::encodeName(klasor).toStdString()),
                                fs::file_time_type::clock::now() - std::chrono::minutes(10));
    }

    int m_boyut;
    QTemporaryDir m_klasor;
    std::vector<Ogrenci> m_ogrenciler;
    std::vector<eokul::EOkulOgrenciSatiri> m_liste;
};

Okul& okul()
{
    return const_cast<Okul&>(bench::BoyuttakiOkul<Okul>(1));
}

void sinir(benchmark::State& state, double en, const char* ne)
{
    const double oran = state.counters["ratio"];
    if (oran > en)
        state.SkipWithError((std::string(ne) + std::to_string(oran)).c_str());
}

// The floor of the transfer: the staged values and the students' rows read once, the same values
// written by one UPDATE per student in its own transaction, the same photos looked for.
double dogrudanGuncelleme(const Okul& o, bool& yazildi)
{
    return bench::secondsOf([&] {
        sqlite3* vt = ogrenciDb().impl()->handle();
        struct Asama {
            QString veli, evTel, isTel, eposta, dogum, cinsiyet, kan, uyruk, din;
        };
        QHash<QString, Asama> asamalar;
        {
            bench::HamKomut oku(
                vt,
                "SELECT trim(Ogr_MernisNo), Ogr_Veli_Adi, Ogr_Veli_Ev_Telefon, "
                "Ogr_Veli_Is_Telefon, "
                "Ogr_Veli_Email, Ogr_Nufus_Dogum_Tarih, ogr_nufus_cinsiyet, ogr_nufus_kan_grubu, "
                "ogr_nufus_uyrugu, Ogr_Nufus_Dini FROM EOkulOgrenci ORDER BY rowid");
            while (oku.adim()) {
                const QString d = oku.sutun(5).trimmed();
                asamalar.insert(
                    oku.sutun(0),
                    {oku.sutun(1).trimmed().left(20), oku.sutun(2).trimmed().left(15),
                     oku.sutun(3).trimmed().left(15), oku.sutun(4).trimmed(),
                     d.mid(6, 2) + d.mid(4, 2) + d.left(4),
                     oku.sutun(6).trimmed() == u"E" ? QStringLiteral("1") : QStringLiteral("2"),
                     eokul::KanGrubuKodu(oku.sutun(7).trimmed()), QStringLiteral("0"),
                     eokul::DinKodu(oku.sutun(9).trimmed())});
            }
        }
        QHash<QString, qint64> satirlar;
        {
            bench::HamKomut oku(vt, "SELECT rowid, Ogr_Mernis FROM OgrenciBilgisi ORDER BY rowid");
            while (oku.adim())
                if (!satirlar.contains(oku.sutun(1)))
                    satirlar.insert(oku.sutun(1), sqlite3_column_int64(*oku, 0));
        }
        bench::HamKomut basla(vt, "BEGIN");
        bench::HamKomut bitir(vt, "COMMIT");
        bench::HamKomut guncelle(
            vt, "UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?, Ogr_Adi = ?, ogr_soyadi "
                "= ?, ogr_sinif = ?, "
                "ogr_bolum_adi = ?, ogr_cinsiyeti = ?, ogr_dogum_tarihi = ?, "
                "ogr_ise_baslama_durumu = ?, Ogr_dali = ?, "
                "Ogr_AktifOkulAdi = ?, Ogr_Veli_Adi = ?, ogr_veli_ev_tel = ?, "
                "ogr_veli_is_tel = ?, Ogr_VeliEMail = ?, "
                "ogr_nufus_dogum_tarihi = ?, ogr_nufus_cinsiyeti = ?, "
                "ogr_nufus_kangrubu = ?, ogr_nufus_uyrugu = ?, "
                "ogr_nufus_dini = ?, Ogr_Mernis = ? WHERE rowid = ?");
        const QString asamaResimleri = o.resimKlasoru();
        const QString resimler = oturum().gOgrenciResimYolu;
        int yazilan = 0;
        for (const eokul::EOkulOgrenciSatiri& s : o.liste()) {
            const Asama a = asamalar.value(s.tcKimlikNo);
            const QString degerler[] = {s.numara,
                                        s.adi.left(50),
                                        s.soyadi.left(50),
                                        s.sinif,
                                        s.alan,
                                        s.cinsiyet,
                                        Noktasiz_Tarih(s.dogumTarihi),
                                        QStringLiteral("İ"),
                                        s.dal,
                                        s.okulAdi,
                                        a.veli,
                                        a.evTel,
                                        a.isTel,
                                        a.eposta,
                                        a.dogum,
                                        a.cinsiyet,
                                        a.kan,
                                        a.uyruk,
                                        a.din,
                                        s.tcKimlikNo};
            basla.adim();
            basla.bitir();
            for (int i = 0; i < 20; ++i)
                guncelle.metin(i + 1, degerler[i]);
            sqlite3_bind_int64(*guncelle, 21, satirlar.value(s.tcKimlikNo));
            guncelle.adim();
            guncelle.bitir();
            bitir.adim();
            bitir.bitir();
            yazilan += sqlite3_changes(vt);
            // The staged .bmp, else the .jpg, copied only where the student has no photo.
            const QString bmp = asamaResimleri + s.tcKimlikNo + QStringLiteral(".bmp");
            const QString jpg = asamaResimleri + s.tcKimlikNo + QStringLiteral(".jpg");
            const QString kaynak = QFileInfo(bmp).isFile()   ? bmp
                                   : QFileInfo(jpg).isFile() ? jpg
                                                             : QString();
            const QString hedef = resimler + s.tcKimlikNo + QStringLiteral(".jpg");
            if (!kaynak.isEmpty() && !QFileInfo::exists(hedef))
                QFile::copy(kaynak, hedef);
        }
        yazildi = yazilan == o.sayi();
    });
}

bench::IkiSure aktarimOlc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    eokul::EOkulAktarimSonucu sonuc;
    bool tabanYazdi = false;
    bench::IkiSure sure;
    sure.konu = bench::secondsOf([&] {
        sonuc = eokul::EOkulOgrencileriniAktar(ogrenciDb(), o.liste(), o.resimKlasoru(),
                                               oturum().gOgrenciResimYolu);
    });
    sure.taban = dogrudanGuncelleme(o, tabanYazdi);
    farkli |= sonuc.aktarilan != o.sayi() || sonuc.fotograf != 0 || !tabanYazdi;
    return sure;
}

void BM_OgrenciAktarimi(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, aktarimOlc,
                              "the students were not transferred, or a photo was copied", 1.5,
                              "more than 1.5 times the plain updates");
    state.counters["students"] = kOgrenci * static_cast<double>(state.range(0));
}

void BM_OgrenciAktarimiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, aktarimOlc,
                        "the students were not transferred, or a photo was copied");
}

// The rows the floor's own work starts from, as its plain reads gave them (outside the clock,
// as the cells of a window's floor are): each segment's month rows (the number trimmed, the
// total string, whether the workplace's sheet came in) and e-Okul's rows in their order (the TC
// number trimmed, the morning and afternoon strings), and each listed student's number, TC
// number and weekday pattern.
struct DuzGirdi {
    struct AySatiri {
        QString no;
        QString toplam;
        bool geldi = false;
    };
    struct AsamaSatiri {
        QString tc;
        QString sabah;
        QString ogle;
    };
    struct Ogrenci {
        QString no;
        QString tc;
        QString desen;
    };
    std::vector<std::vector<AySatiri>> aylar;
    std::vector<std::vector<AsamaSatiri>> asamalar;
    std::vector<Ogrenci> ogrenciler;
};

DuzGirdi duzGirdi(const std::vector<eokul::EOkulDevamSatiri>& liste,
                  const std::vector<DonemParcasi>& parcalar)
{
    sqlite3* vt = ogrenciDb().impl()->handle();
    const DonemAyTablosu& t = donemAyTablosu();
    DuzGirdi g;
    for (const DonemParcasi& p : parcalar) {
        const int y = t.gYilKodu[p.aySirasi];
        const int a = t.gAyKodu[p.aySirasi];
        bench::HamKomut ay(
            vt, "SELECT trim(D_OgrNo), D_toplam_devamsizlik, trim(D_Devamsizlik_Geldimi) "
                "FROM Ogrenci_Devamsizlik WHERE D_Yil = ? AND D_Ay_Kod = ?");
        ay.metin(1, QString::number(y));
        ay.metin(2, QString::number(a));
        std::vector<DuzGirdi::AySatiri>& aylar = g.aylar.emplace_back();
        while (ay.adim())
            aylar.push_back({ay.sutun(0), ay.sutun(1), ay.sutun(2) == u"E"});
        bench::HamKomut asama(vt, "SELECT trim(D_Ogr_MernisNo), D_Sabah, D_Ogle FROM EOkulDevam "
                                  "WHERE D_YIL = ? AND D_AY = ? ORDER BY rowid");
        sqlite3_bind_int(*asama, 1, y);
        sqlite3_bind_int(*asama, 2, a);
        std::vector<DuzGirdi::AsamaSatiri>& asamalar = g.asamalar.emplace_back();
        while (asama.adim())
            asamalar.push_back({asama.sutun(0), asama.sutun(1), asama.sutun(2)});
    }
    for (const eokul::EOkulDevamSatiri& r : liste)
        g.ogrenciler.push_back(
            {r.ogrenci.numara.trimmed(), r.ogrenci.tcKimlikNo, r.ogrenci.isletmeGunDeseni});
    return g;
}

// A day's code, the plain way: e-Okul's morning and afternoon letters over the stored one, the
// strongest first (a report written "H" as "R"; an activity day keeps the stored code; a late
// or excused half day twice makes an absence).
QChar gununKodu(QChar kayitli, QChar sabah, QChar ogle)
{
    const auto rapor = [](QChar c) {
        return c == u'H' ? QChar(u'R') : c == u'h' ? QChar(u'r') : c;
    };
    sabah = rapor(sabah);
    ogle = rapor(ogle);
    if (sabah == u' ' && ogle == u' ')
        return kayitli;
    const auto biri = [&](std::u16string_view harfler) {
        return harfler.find(sabah.unicode()) != std::u16string_view::npos ||
               harfler.find(ogle.unicode()) != std::u16string_view::npos;
    };
    const auto ikisi = [&](std::u16string_view harfler) {
        return harfler.find(sabah.unicode()) != std::u16string_view::npos &&
               harfler.find(ogle.unicode()) != std::u16string_view::npos;
    };
    if (biri(u"DCXx"))
        return u'X';
    if (biri(u"R"))
        return u'R';
    if (biri(u"Iİ"))
        return u'İ';
    if (biri(u"S"))
        return u'S';
    if (biri(u"F"))
        return kayitli;
    if (biri(u"K"))
        return u'K';
    if (ikisi(u"dcYy"))
        return u'X';
    return kayitli;
}

// What the floor makes of a student: the listing's row without the engine's totals.
struct DuzSatir {
    GunMetinleri kodlar;
    GunRenkleri renkler{};
    bool geldi = false;
};

// Every student's row, made plainly from the rows read: his month rows and e-Okul's strings
// found by his number and TC number, then the code and the colour of each position of the
// period, and whether the workplace's sheet came in; the seconds of processor time it takes.
// `ayni` tells whether they are the listing's.
double duzSatirlar(const DuzGirdi& girdi, const std::vector<eokul::EOkulDevamSatiri>& liste,
                   const DonemGunleri& gunler, const std::vector<DonemParcasi>& parcalar,
                   bool& ayni)
{
    std::vector<DuzSatir> satirlar(girdi.ogrenciler.size());
    const double basla = bench::IslemciZamani();
    const int islemAyi = oturum().gIslemAySirasi;
    std::vector<QHash<QString, const DuzGirdi::AySatiri*>> aylar(parcalar.size());
    std::vector<QHash<QString, const DuzGirdi::AsamaSatiri*>> asamalar(parcalar.size());
    for (std::size_t k = 0; k < parcalar.size(); ++k) {
        for (const DuzGirdi::AySatiri& a : girdi.aylar[k])
            aylar[k].insert(a.no, &a);
        for (const DuzGirdi::AsamaSatiri& a : girdi.asamalar[k])
            if (!asamalar[k].contains(a.tc))
                asamalar[k].insert(a.tc, &a);
    }
    const QString bos(kDevamGunSayisi, u' ');
    for (std::size_t o = 0; o < girdi.ogrenciler.size(); ++o) {
        const DuzGirdi::Ogrenci& ogrenci = girdi.ogrenciler[o];
        DuzSatir& satir = satirlar[o];
        for (int i = 1; i <= kDevamGunSayisi; ++i) {
            const DonemGunu& g = gunler[std::size_t(i)];
            satir.renkler[std::size_t(i)] = g.kapali ? GunRengi::Gri
                                            : g.haftaGunu >= 1 &&
                                                    g.haftaGunu <= ogrenci.desen.size() &&
                                                    ogrenci.desen.at(g.haftaGunu - 1) != u'0'
                                                ? GunRengi::Isletme
                                                : GunRengi::Okul;
        }
        for (std::size_t k = 0; k < parcalar.size(); ++k) {
            const DuzGirdi::AySatiri* ay = aylar[k].value(ogrenci.no);
            const DuzGirdi::AsamaSatiri* asama = asamalar[k].value(ogrenci.tc);
            satir.geldi = satir.geldi || (ay && ay->geldi && parcalar[k].aySirasi == islemAyi);
            const QString& toplam = ay ? ay->toplam : bos;
            for (int i = parcalar[k].ilk; i <= parcalar[k].son; ++i) {
                if (!gunler[i].tarih.isValid())
                    continue;
                const int g = gunler[i].gunNo - 1;
                const auto harf = [g](const QString& s) {
                    return g < s.size() ? s.at(g) : QChar(u' ');
                };
                const QChar c = asama
                                    ? gununKodu(harf(toplam), harf(asama->sabah), harf(asama->ogle))
                                    : harf(toplam);
                if (c != u' ')
                    satir.kodlar[std::size_t(i)] =
                        c == u'i' ? QStringLiteral("İ") : QString(c.toUpper());
            }
        }
    }
    const double sure = bench::IslemciZamani() - basla;
    ayni = satirlar.size() == liste.size();
    for (std::size_t o = 0; ayni && o < satirlar.size(); ++o)
        ayni = satirlar[o].kodlar == liste[o].kodlar && satirlar[o].renkler == liste[o].renkler &&
               satirlar[o].geldi == liste[o].geldi;
    return sure;
}

void BM_DevamListesi(benchmark::State& state)
{
    okul();
    bench::SqlTabani taban(bench::BaglamDosyalari());
    eokul::EOkulDevamListesi liste;
    const auto listele = [&] { liste = eokul::EOkulDevamsizliklariniListele(false); };
    taban.kaydet(listele);
    const std::vector<DonemParcasi> parcalar = DonemParcalari();
    const DonemGunleri gunler = DonemGunleriniHazirla();
    const DuzGirdi girdi = duzGirdi(liste.satirlar, parcalar);
    bool ayniSatirlar = true;
    double sql = 0;
    double kod = 0;
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            liste = {}; // the list before is the caller's to free, not the listing's
            const double basla = bench::IslemciZamani();
            listele();
            return bench::IslemciZamani() - basla;
        },
        [&] {
            bool ayni = false;
            const double s = taban.oynat(bench::IslemciZamani);
            const double k = duzSatirlar(girdi, liste.satirlar, gunler, parcalar, ayni);
            ayniSatirlar = ayniSatirlar && ayni;
            sql += s;
            kod += k;
            return s + k;
        });
    state.counters["floor_sql_ms"] = 1000 * sql / double(state.iterations());
    state.counters["floor_rows_ms"] = 1000 * kod / double(state.iterations());
    state.counters["students"] = double(liste.satirlar.size());
    if (liste.satirlar.size() != size_t(kOgrenci))
        state.SkipWithError("the students were not listed");
    else if (!ayniSatirlar)
        state.SkipWithError("the floor made other rows than the listing gives");
    else if (taban.denetle(state, false))
        bench::sinirDenetle(state, 1.5,
                            "more than 1.5 times its SQL on the bare engine and its rows made "
                            "plainly");
}

} // namespace

BENCHMARK(BM_OgrenciAktarimi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(BM_OgrenciAktarimiBuyumesi)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(BM_DevamListesi)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
