// The month run of one document type over the marked schools.
#include "insurance/declaration/BeyannameHesabi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SgkKodlari.h"
#include "insurance/SigortaGunu.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace nuvri {

namespace {

constexpr int kBeyannameMenuSirasi = 22;

// The caption is also the key under which BeyannameYazmaHakki looks up the user's right, so
// changing it changes which right is found.
QString beyannameMenuBasligi()
{
    const MenuOgesi* oge = menuOgesi(kBeyannameMenuSirasi);
    return oge ? oge->baslik : QStringLiteral("SGK Aylık Prim ve Hizmet Belgesi");
}

// "ddmmyyyy" → its date; invalid for anything else.
QDate noktasizTarih(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.size() != 8)
        return QDate();
    bool g = false, a = false, y = false;
    // "05092024" gives year 2024, month 9, day 5. The flags catch parts that are not numbers, and
    // QDate itself turns an impossible day such as 31 February into an invalid date.
    const QDate d(t.mid(4, 4).toInt(&y), t.mid(2, 2).toInt(&a), t.mid(0, 2).toInt(&g));
    return g && a && y ? d : QDate();
}

// "yyyymmdd" → its date; invalid for anything else.
QDate yilAyGunTarihi(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.size() != 8)
        return QDate();
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

// "dd.mm.yyyy" of a stored "ddmmyyyy" of 8 characters, else empty.
QString noktaliTarih(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.size() != 8)
        return QString();
    return t.mid(0, 2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4, 4);
}

// An empty reason is stored as the empty text, not as Null.
QString bosDegil(const QString& metin)
{
    return metin.isNull() ? QStringLiteral("") : metin;
}

// The text of a count of days or of an age. Every row repeats the same few, so those are made
// once and shared.
QString sayiMetni(int n)
{
    // The table is filled on the first call and covers 0 to 99; a negative number or one from 100
    // up gets a text of its own.
    constexpr int kSayi = 100;
    static const std::array<QString, kSayi> metinler = [] {
        std::array<QString, kSayi> m;
        for (int i = 0; i < kSayi; ++i)
            m[static_cast<std::size_t>(i)] = QString::number(i);
        return m;
    }();
    return n >= 0 && n < kSayi ? metinler[static_cast<std::size_t>(n)] : QString::number(n);
}

// Zero leaves the cell empty, so only counts that occurred show up in the row.
QString sayiBos(int n)
{
    return n == 0 ? QString() : sayiMetni(n);
}

// Zero and negative amounts give an empty cell.
QString tutarPozitif(double tutar)
{
    return tutar > 0 ? TutarFormatlaBos(tutar) : QString();
}

// One amount column of the grid: the text of its last amount is kept with it, since a run's rows
// mostly repeat the same wages and premiums. Amounts are told apart by their bits, so that the
// text is always the one its own amount gives.
class TutarMetni {
public:
    // Takes a plain function pointer, which is why the lambdas passed to it capture nothing.
    explicit TutarMetni(QString (*bicim)(double)) : m_bicim(bicim) {}
    const QString& operator()(double tutar)
    {
        const auto bitler = std::bit_cast<quint64>(tutar);
        if (!m_dolu || bitler != m_bitler) {
            m_metin = m_bicim(tutar);
            m_bitler = bitler;
            m_dolu = true;
        }
        // The reference holds only until the next differing amount, so callers copy the text at
        // once, as the row does.
        return m_metin;
    }

private:
    QString (*m_bicim)(double);
    // Needed because the bits of 0.0 are all zero, like the initial m_bitler: without the flag a
    // first amount of 0.0 would return the empty initial text instead of its formatted one.
    bool m_dolu = false;
    quint64 m_bitler = 0;
    QString m_metin;
};

// Whether a "yyyymmdd" date lies in the working period, compared as eight-digit numbers.
bool donemIcinde(const QString& tarih, const KurumAyarlari& k)
{
    const QString t = tarih.trimmed();
    if (t.isEmpty())
        return false;
    // Both ends count as inside. For a period from 20240901 to 20240930, 20240930 is in and
    // 20241001 is out. A text that is not a number reads as 0.
    const qint64 d = t.toLongLong();
    return k.gIslemDonemiBaslangic.toLongLong() <= d && d <= k.gIslemDonemiBitis.toLongLong();
}

// "20240905" gives "05.09". Called only for dates that passed donemIcinde.
QString gunAy(const QString& yyyymmdd)
{
    return yyyymmdd.mid(6, 2) + u'.' + yyyymmdd.mid(4, 2);
}

// The columns of OgrenciBilgisi the run reads.
enum Sutun {
    sNo,
    sAdi,
    sSoyadi,
    sSinif,
    sMernis,
    sSurekli,
    sSigortaYok,
    sOkulBaslama,
    sOkulBitis,
    sAyrilis,
    sAyrilisNedeni,
    sUyruk,
    sIlkSoyadi,
    sSskNo,
    sDogum,
    sIsyeri,
    sIseGiris,
    sIsletmeGunKodu
};
// The values are read by position, so this list and the Sutun enum must keep the same order; a
// column added to one has to be added at the same place in the other.
const QString kOgrenciSutunlari = QStringLiteral(
    "Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, Ogr_SurekliDevamsiz, "
    "Ogr_SigortaYatmayacak, "
    "Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_OKUL_SGK_BITIS_TARIHI, ogr_calistigi_isden_ayrilis_tarihi, "
    "ogr_istenayrilis_nedeni, ogr_nufus_uyrugu, Ogr_ilk_soyadi, ogr_ssk_no, ogr_dogum_tarihi, "
    "ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, Ogr_IsletmeGunKodu");

// The student's row as the list read it, for the engine (which need not read it again).
OkunanOgrenciSatiri okunanSatir(const QVariantList& o)
{
    // Values are matched by position, and the surname comes before the first name here, unlike in
    // the select.
    return {o.at(sNo),       o.at(sSoyadi),     o.at(sAdi),           o.at(sIsyeri),
            o.at(sIseGiris), o.at(sAyrilis),    o.at(sOkulBaslama),   o.at(sOkulBitis),
            o.at(sDogum),    o.at(sSigortaYok), o.at(sIsletmeGunKodu)};
}

// The cells follow the column order of hesaplanamayan::kolon, which SinifsizOgrenciler relies on
// when it clears some of them.
QStringList hataSatiri(const QVariantList& o, const QString& aciklama)
{
    return {NullTrim(o.at(sNo)),
            NullTrim(o.at(sAdi)),
            NullTrim(o.at(sSoyadi)),
            NullTrim(o.at(sSinif)),
            aciklama,
            noktaliTarih(NullTrim(o.at(sAyrilis))),
            noktaliTarih(NullTrim(o.at(sOkulBitis))),
            QStringLiteral("0")};
}

// The texts of a student's list row that the run uses more than once.
struct OgrenciMetinleri {
    QString no;
    QString adi;
    QString soyadi;
    QString mernis;
};

// One student's part of the run: his rows, his error rows and his share of the totals, kept
// apart until his month is stored.
struct OgrenciPayi {
    QList<QStringList> satirlar;
    QList<QStringList> hatalar;
    BelgeToplami toplam;
};

// Computes the students of one school, one call each. A new object is made for every school
// because the lock state is fixed at construction. It keeps references to the caller's selection
// and totals, so those must outlive it. In a locked month it only reads; otherwise it also stores
// the reasons it derives.
class OkulCalismasi {
public:
    OkulCalismasi(const BeyannameSecimi& secim, const SgkBelgeToplamlari& belgeler, bool kilitli)
        : m_secim(secim), m_belgeler(belgeler), m_kilitli(kilitli), m_k(kurumAyarlari()),
          m_o(oturum())
    {
    }

    // Loads the student into the shared calculation state, runs the month and turns each computed
    // period into a row. Nothing is added to the run's totals here: everything goes into the
    // returned share, so the caller can drop it if storing fails.
    OgrenciPayi ogrenci(const QVariantList& o)
    {
        OgrenciPayi pay;
        SigortaHesabi& h = sigortaHesabi();
        // The texts his rows repeat, trimmed once.
        const OgrenciMetinleri metin{NullTrim(o.at(sNo)), NullTrim(o.at(sAdi)),
                                     NullTrim(o.at(sSoyadi)), NullTrim(o.at(sMernis))};
        // The shared state has to be complete before OgrenciAyiniHesapla is called. The identity
        // number set here is used once more afterwards, as a key in nedenleriYaz.
        h.gHesapOgrNo = AnahtarNumara(metin.no);
        h.gHesapOgrAdi = metin.adi;
        h.gHesapOgrSoyadi = metin.soyadi;
        h.gHesapOgrSinif = NullTrim(o.at(sSinif));
        h.gHesapTcKimlikNo = metin.mernis.left(11);
        h.gHesapSurekliDevamsiz = static_cast<quint8>(NullToZero(o.at(sSurekli)));
        h.gHesapYil = QString::number(m_o.gIslemYili);
        h.gHesapAy = QString::number(m_o.gIslemAyi);
        h.gBordroHesabi = false;

        const SGKOgrenciAySonucu ay = OgrenciAyiniHesapla(okunanSatir(o));
        // A student of the type without any period is one of the month's students all the
        // same: counted among those not computed, listed only when the month is computed.
        if (ay.donemler.empty()) {
            ++pay.toplam.ToplamOgrenciSayisi;
            if (!m_kilitli)
                pay.hatalar << hataSatiri(o, ay.donemHatasi);
            return pay;
        }
        // Taken from the shared state after the calculation and before the next student replaces
        // it. All periods are gathered first, because the school's day count deducts those at
        // other workplaces.
        QList<OkulDonemi> donemler;
        for (const SigortaHesabi::CalismaDonemi& d : h.gCalismaDonemleri)
            donemler << OkulDonemi{d.IseGirisTarihi, d.IstenCikisTarihi, d.IsletmeAdi};

        const QString okulBaslama = NullTrim(o.at(sOkulBaslama));
        const QString okulBitis = NullTrim(o.at(sOkulBitis));
        // Counts a student once however many periods were computed: two periods give two rows, and
        // the days and earnings of both, but one insured student.
        bool sayildi = false;
        for (const SGKDonemSonucu& d : ay.donemler) {
            if (!d.hesapYapildi) {
                // An earlier workplace that was not computed leaves no error row and no count.
                if (d.oncekiIsyeri)
                    continue;
                ++pay.toplam.ToplamOgrenciSayisi;
                if (!m_kilitli) {
                    QString neden = d.hataMesaji;
                    // When the month was not stored, the first storage error explains more than
                    // the period's own message and replaces it.
                    if (!ay.yazildi && !ay.kayitHatalari.empty())
                        neden = ay.kayitHatalari.front().mesaj;
                    pay.hatalar << hataSatiri(o, neden);
                }
                continue;
            }
            // The engine's day count stands unless the period is at the school itself, the month
            // is open and the student has a school insurance date. A locked month thus keeps its
            // stored days.
            int sgkGunu = d.sgkGunu;
            if (!m_kilitli && d.isletmeAdi.trimmed() == m_o.gOkulAdi.trimmed() &&
                (!okulBaslama.isEmpty() || !okulBitis.isEmpty()))
                sgkGunu = OkulDonemiSgkGunu(m_o.gIslemYili, m_o.gIslemAyi, okulBaslama, okulBitis,
                                            d.eksikGunSayisi, m_o.gOkulAdi, donemler);
            if (!sayildi) {
                sayildi = true;
                ++pay.toplam.ToplamOgrenciSayisi;
                ++pay.toplam.SigortaliOgrenciSayisi;
                if (d.izinSayisi + d.karantinaSayisi > 0)
                    ++pay.toplam.IzinliOgrenciSayisi;
            }
            // satir also raises the entry and exit counts in pay.toplam while it fills the date
            // cells.
            pay.satirlar << satir(o, metin, d, sgkGunu, pay.toplam);
            // Sums the adjusted days, the same number the row shows, so the total agrees with the
            // listed rows.
            pay.toplam.SgkGunToplami += sgkGunu;
            pay.toplam.IzinGunToplami += d.izinSayisi + d.karantinaSayisi;
            pay.toplam.PekToplami += d.aylikUcret;
            pay.toplam.KisaVadeliMatrahi += d.aylikUcret; // no unpaid-leave earnings
        }
        return pay;
    }

private:
    // Fills one grid row for a period. In a locked month the reasons are the stored ones; in an
    // open month defaults are derived and written back to the database.
    QStringList satir(const QVariantList& o, const OgrenciMetinleri& metin, const SGKDonemSonucu& d,
                      int sgkGunu, BelgeToplami& toplam)
    {
        using namespace beyanname::kolon;
        QStringList s(Sayi);
        // The column constants count from 1 as in the grid, so column 1 is written to s[0].
        const auto yaz = [&s](int k, const QString& metin) { s[k - 1] = metin; };
        yaz(OgrenciNo, metin.no);
        yaz(TcKimlikNo, metin.mernis);
        yaz(Adi, metin.adi);
        yaz(Soyadi, metin.soyadi);
        // A stored row holds no age: a month read back counts it from the birth date as the
        // engine does, so the premium list's age groups stay right after the lock.
        yaz(Yas,
            sayiMetni(m_kilitli ? OgrenciYasi(NullTrim(o.at(sDogum)), m_o.gIslemYili, m_o.gIslemAyi)
                                : d.ogrenciYasi));
        // An entry date outside the working period leaves the cell empty and is not counted; the
        // exit date below follows the same rule.
        if (donemIcinde(d.iseGirisTarihi, m_k)) {
            yaz(IseGiris, gunAy(d.iseGirisTarihi));
            ++toplam.IseGirenSayisi;
        }
        if (donemIcinde(d.istenCikisTarihi, m_k)) {
            yaz(IstenCikis, gunAy(d.istenCikisTarihi));
            ++toplam.IstenCikanSayisi;
        }
        yaz(KurumKodu, m_o.gOkulNo);
        yaz(Isaret, QStringLiteral("1"));
        yaz(Karantina, sayiBos(d.karantinaSayisi));
        yaz(Izin, sayiBos(d.izinSayisi));
        yaz(Devamsizlik, sayiBos(d.devamsizlikSayisi));
        yaz(Rapor, sayiBos(d.raporSayisi));
        yaz(EksikGun, sayiBos(d.eksikGunSayisi));
        yaz(SgkGun, sayiMetni(sgkGunu));
        yaz(GunlukUcret, m_gunlukUcret(static_cast<double>(d.gunlukUcret)));
        yaz(PrimeEsasKazanc, m_primeEsas(d.aylikUcret));
        yaz(KisaVadeli, m_kisaVadeli(d.meslekPrimi));
        yaz(GenelSaglik, m_genelSaglik(d.saglikPrimi));
        // Both premiums are widened before the addition, so the sum itself is formed in double.
        yaz(ToplamPrim,
            m_toplamPrim(static_cast<double>(d.meslekPrimi) + static_cast<double>(d.saglikPrimi)));
        yaz(UcretsizIzin, QString());
        if (m_kilitli) {
            // Only the code is stored, so KodluGiris has to find the full entry of the list again
            // for display.
            yaz(EksikGunNedeni, KodluGiris(EksikGunNedenleri(), d.eksikGunNedeni));
            yaz(IstenCikisNedeni, KodluGiris(IstenCikisNedenleri(), d.istenCikisNedeni));
            // "E" shows entry 1 and "H" entry 2 of the list; anything else stays empty.
            const QString e = d.istirahatSuresindeCalismadi.trimmed();
            yaz(IstirahatCalismadi, e == u"E"   ? IstirahatSecenekleri().at(1)
                                    : e == u"H" ? IstirahatSecenekleri().at(2)
                                                : QString());
        } else {
            EksikGunGirdisi g;
            g.eksikGun = d.eksikGunSayisi;
            g.rapor = d.raporSayisi;
            g.izin = d.izinSayisi;
            g.devamsizlik = d.devamsizlikSayisi;
            g.karantina = d.karantinaSayisi;
            g.takvimSGun = d.takvimSGunSayisi;
            // The reason is judged by the engine's own days, not by the school-adjusted sgkGunu
            // the row displays.
            g.sgkGunu = d.sgkGunu;
            g.sadeceIzinliSecilen = m_secim.sadeceIzinliEksikGun;
            g.secilenSira = m_secim.eksikGunNedeniSirasi;
            g.yabanci = NullToZero(o.at(sUyruk)) != 0;
            // The function returns a position in the list, not a reason code; value() yields an
            // empty text for a position outside the list.
            yaz(EksikGunNedeni, EksikGunNedenleri().value(VarsayilanEksikGunNedeniSirasi(g)));
            // Reads the exit cell of this same row, so it must come after that cell was written: a
            // filled cell means the job ends in the working period.
            yaz(IstenCikisNedeni, VarsayilanIstenCikisNedeni(
                                      !s.at(IstenCikis - 1).isEmpty(),
                                      IstenCikisNedenleri().value(m_secim.istenCikisNedeniSirasi),
                                      NullTrim(o.at(sAyrilis)), NullTrim(o.at(sAyrilisNedeni)),
                                      m_o.gIslemYili, m_o.gIslemAyi));
            yaz(IstirahatCalismadi, d.raporSayisi > 0 ? IstirahatSecenekleri().at(1) : QString());
            // Has to follow the three reason cells, since it takes its values from the row.
            nedenleriYaz(d, s);
        }
        yaz(IsYeri, d.isletmeAdi);
        yaz(IlkSoyadi, NullTrim(o.at(sIlkSoyadi)));
        yaz(KurumSgkNo, m_k.gKurumNumarasiTam);
        yaz(IseGirisTam, d.iseGirisTarihi);
        yaz(SgkNo, NullTrim(o.at(sSskNo)));
        yaz(BelgeTuru, m_belgeler.SeciliBelgeTuru);
        yaz(KanunNo, m_belgeler.SeciliKanunNo);
        yaz(MeslekKodu, m_k.gMeslekKodu);
        return s;
    }

    // Stores the row's reasons on its insurance row; inside the student's transaction.
    void nedenleriYaz(const SGKDonemSonucu& d, const QStringList& s)
    {
        using namespace beyanname::kolon;
        // The year and month keys come from the period table at the working month's position, not
        // from the calendar numbers.
        const DonemAyTablosu& t = donemAyTablosu();
        const int sira = m_o.gIslemAySirasi;
        // Updates a row that must already exist; when none matches the keys, nothing is stored.
        // Only the leading code is kept, so "12-Birden fazla" is saved as "12". The workplace and
        // entry date are among the keys because a student can have several periods in one month.
        ogrenciDb().execute(
            QStringLiteral(
                "UPDATE Ogrenci_SGK SET EKSIK_GUN_NEDENI = ?, ISTEN_CIKIS_NEDENI = ?, "
                "ISTIRAHAT_SURESINDE_CALISMADI = ? WHERE TC_KIMLIK_NO = ? AND ISLETME_ADI = ? "
                "AND ISE_GIRIS_TARIHI = ? AND YIL = ? AND AY = ?"),
            {bosDegil(s.at(EksikGunNedeni - 1).left(2)),
             bosDegil(s.at(IstenCikisNedeni - 1).left(2)),
             bosDegil(s.at(IstirahatCalismadi - 1).left(1)), sigortaHesabi().gHesapTcKimlikNo,
             d.isletmeAdi, d.iseGirisTarihi, t.gYilKodu[sira], t.gAyKodu[sira]});
    }

    const BeyannameSecimi& m_secim;
    const SgkBelgeToplamlari& m_belgeler;
    bool m_kilitli;
    const KurumAyarlari& m_k;
    const OturumBilgisi& m_o;
    // One cache for each amount column. A shared one would see a different amount at nearly every
    // call and seldom reuse its text.
    TutarMetni m_gunlukUcret{[](double t) { return TutarFormatlaBos3(t); }};
    TutarMetni m_primeEsas{[](double t) { return TutarFormatla(t); }};
    TutarMetni m_kisaVadeli{tutarPozitif};
    TutarMetni m_genelSaglik{tutarPozitif};
    TutarMetni m_toplamPrim{tutarPozitif};
};

} // namespace

// For the user's own school the session already holds the right. For another school it is read
// from the student database, so the run must have moved to that school before asking.
bool BeyannameYazmaHakki(const QString& okulNo, const QString& kendiOkulu)
{
    const OturumBilgisi& o = oturum();
    if (OkulNumarasi(okulNo) == OkulNumarasi(kendiOkulu))
        return o.gYazmaHakki;
    return HakOku(ogrenciDb(), o.gKullaniciAdi, beyannameMenuBasligi()).yazma;
}

// Names the school the session is in at that moment, so it must be built before the run moves on.
QString YetkisizOkulMesaji()
{
    const OturumBilgisi& o = oturum();
    return QStringLiteral("%1 (%2 numaralı okul): ").arg(o.gOkulAdi, OkulNumarasi(o.gOkulNo)) +
           YazmaYetkisiYokMesaji() + QStringLiteral(" Bu okulda hiçbir kayıt değiştirilmedi.");
}

// Apprentice documents take the apprentice classes and all others the remaining ones. An empty
// selection still yields one entry, so that the IN list built from it has at least one
// placeholder.
QStringList SinifKosulu(const QList<SigortaSinifSatiri>& siniflar, const QString& belgeTuru)
{
    const bool cirak = CirakBelgesiMi(belgeTuru);
    QStringList kodlar = SecilenSiniflarListesi(siniflar, cirak, !cirak);
    if (kodlar.isEmpty())
        kodlar << QString();
    return kodlar;
}

// Runs one document type over the chosen schools. Each school is entered, checked for registration
// kind and write right, and its students are computed one by one; the premium totals are worked
// out at the end from the summed earnings. The selected type and its position must be set in
// belgeler beforehand. Sums are added to what the type's totals already hold.
BelgeTuruSonucu BelgeTuruHesapla(const BeyannameSecimi& secim, SgkBelgeToplamlari& belgeler)
{
    BelgeTuruSonucu sonuc;
    const int t = belgeler.SeciliBelgeSirasi;
    // at() throws for a position outside the totals instead of writing past them.
    BelgeToplami& toplam = belgeler.BelgeToplamlari.at(static_cast<std::size_t>(t));
    const QString tur = belgeler.SeciliBelgeTuru.trimmed();
    const bool yazStaji = YazStajiBelgesiMi(tur);
    const QStringList siniflar = SinifKosulu(secim.siniflar, tur);

    // One placeholder is added for each class: three classes give IN (?, ?, ?). The parameter for
    // check_ktr goes first because its placeholder does.
    QString sorgu =
        QStringLiteral("SELECT ") + kOgrenciSutunlari +
        QStringLiteral(
            " FROM OgrenciBilgisi WHERE check_ktr = ? AND coalesce(trim(Ogr_Sinif), '') IN (");
    QVariantList parametreler{BakmaklaYukumluBelgesiMi(tur) ? QStringLiteral("1")
                                                            : QStringLiteral("0")};
    for (qsizetype i = 0; i < siniflar.size(); ++i) {
        sorgu += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        parametreler << siniflar.at(i);
    }
    sorgu += QStringLiteral(") ORDER BY Ogr_Adi, Ogr_Soyadi");

    {
        // The block ends the life of gecis before the settings are read again below.
        OkulGecisi gecis;
        const QString kendiOkulu = OkulNumarasi(gecis.kayitliOkulNo());
        for (const QString& no : secim.okulNolari) {
            // The run reads the school's settings and its own statements' rows, no shared
            // recordset.
            if (!gecis.OkulaGec(no, {}, OkulGecisi::Acilis::Ayarlar))
                continue;
            OturumBilgisi& o = oturum();
            DonemAyTablosu& aylar = donemAyTablosu();
            // Marks the month as locked in the loaded table, so that the run only reads stored
            // rows. Any value other than 0 counts as locked below.
            if (secim.kayitliOku && o.gIslemAySirasi >= 1 &&
                o.gIslemAySirasi <= DonemAyTablosu::kAySayisi)
                aylar.gAyKilit[o.gIslemAySirasi] = -1;
            // A school contributes only if its registration kind fits the document: kind 1 for
            // summer training documents, any other kind for the rest. One that does not fit is
            // passed over without a message.
            if ((kurumAyarlari().gSgkTescilTuru == 1) != yazStaji)
                continue;
            // Must precede the two rates, which it loads for this document type. oranVar stays
            // false when no school gets this far, and then no premium totals are computed.
            SGKAyarlariniOku(tur);
            sonuc.oranVar = true;
            sonuc.kisaVadeliOrani = kurumAyarlari().gSgkMeslekOrani;
            sonuc.saglikOrani = kurumAyarlari().gSgkSaglikOrani;
            // The bounds are tested before the table is indexed; a position outside it counts as
            // an open month.
            const bool kilitli = o.gIslemAySirasi >= 1 &&
                                 o.gIslemAySirasi <= DonemAyTablosu::kAySayisi &&
                                 aylar.gAyKilit[o.gIslemAySirasi] != 0;
            // A locked month is only read, so it needs no write right. Without the right an open
            // month is skipped whole and the school is named in the result.
            if (!kilitli && !BeyannameYazmaHakki(no, kendiOkulu)) {
                sonuc.atlananOkullar << YetkisizOkulMesaji();
                continue;
            }

            OkulCalismasi calisma(secim, belgeler, kilitli);
            QElapsedTimer bekleyen;
            bekleyen.start();
            // The school's transaction encloses those of its students and exists only for an open
            // month. An exception that leaves the loop passes by the commit at the end.
            std::optional<db::Transaction> okulIslemi;
            if (!kilitli)
                okulIslemi.emplace(ogrenciDb());
            // Each student is computed as the list reads him, none of the school's rows kept
            // beside the run's own; the run writes no student row, so the list stays as it began.
            ogrenciDb().eachRow(sorgu, parametreler, [&](const QVariantList& ogrenci) {
                // Students marked as not to be insured appear nowhere: no row, no error and no
                // count.
                if (NullTrim(ogrenci.at(sSigortaYok)) == u"E")
                    return;
                OgrenciPayi pay;
                // Nothing is written in a locked month, so no transaction is opened, and a
                // database error here ends the run instead of becoming an error row.
                if (kilitli) {
                    pay = calisma.ogrenci(ogrenci);
                } else {
                    // Each student has a transaction of his own, so a failure costs only his month
                    // and the loop goes on with the next one.
                    try {
                        db::Transaction ogrenciIslemi(ogrenciDb());
                        pay = calisma.ogrenci(ogrenci);
                        ogrenciIslemi.commit();
                    } catch (const db::Error& e) {
                        // The share may already be filled if it was the commit that failed. It is
                        // emptied so that no rows or sums of an unstored month reach the result;
                        // only the count and the error row remain.
                        pay = OgrenciPayi{};
                        ++pay.toplam.ToplamOgrenciSayisi;
                        pay.hatalar << hataSatiri(
                            ogrenci,
                            QStringLiteral("SGK hesabı kaydedilemedi: ") + e.message() +
                                QStringLiteral(" Öğrencinin bu ayki kayıtları değiştirilmedi."));
                    }
                }
                // Merged only after the student's commit, which keeps the result in step with what
                // was stored.
                sonuc.satirlar.append(std::move(pay.satirlar));
                sonuc.hatalar.append(std::move(pay.hatalar));
                toplam.ekle(pay.toplam);
                // The window repaints while the run goes on (a few times a second is enough).
                if (bekleyen.elapsed() > 100) {
                    // User input is held back, so that no button can start another action in the
                    // middle of the run.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    bekleyen.restart();
                }
            });
            if (okulIslemi)
                okulIslemi->commit();
        }
    }
    // The loop left the settings read for this one document type, so they are read again once the
    // school switching is over.
    SGKAyarlariniOku(QString());

    if (sonuc.oranVar) {
        // Premiums are taken from the total and rounded once, not summed from the rows. Earnings
        // of 1234.56 at a rate of 5 give 61.728 before rounding.
        toplam.SaglikPrimToplami = IkiHaneYuvarla(toplam.PekToplami * sonuc.saglikOrani / 100.0);
        toplam.KisaVadeliPrimToplami =
            IkiHaneYuvarla(toplam.KisaVadeliMatrahi * sonuc.kisaVadeliOrani / 100.0);
    }
    // Position 0 gathers all types. When it is itself the selected one, adding it to itself would
    // double it.
    if (t != 0)
        belgeler.BelgeToplamlari[0].ekle(toplam);
    return sonuc;
}

// Lists the students of the currently open student database whose class is blank, reusing the
// layout of the error rows.
QList<QStringList> SinifsizOgrenciler()
{
    QList<QStringList> satirlar;
    const std::vector<QVariantList> ogrenciler = ogrenciDb().rows(
        QStringLiteral("SELECT ") + kOgrenciSutunlari +
        QStringLiteral(
            " FROM OgrenciBilgisi WHERE trim(Ogr_Sinif) = '' ORDER BY Ogr_Adi, Ogr_Soyadi"));
    for (const QVariantList& o : ogrenciler) {
        QStringList s = hataSatiri(
            o, QStringLiteral("Sınıf Bilgisi Yok! (Bildirgede Öğrenci Yer Almaktadır.)"));
        // The class and both dates are emptied, leaving the student's number, name and the
        // explanation.
        s[hesaplanamayan::kolon::Sinif - 1].clear();
        s[hesaplanamayan::kolon::IstenCikis - 1].clear();
        s[hesaplanamayan::kolon::SgkBitis - 1].clear();
        satirlar << s;
    }
    return satirlar;
}

// Chooses by which kind of absence makes up the whole sum. The result is a position in
// EksikGunNedenleri(), not a code: position 11 holds reason 12. The tests run in order and the
// first match wins.
int VarsayilanEksikGunNedeniSirasi(const EksikGunGirdisi& g)
{
    if (g.eksikGun <= 0)
        return 0;
    const int toplam = g.rapor + g.izin + g.devamsizlik + g.karantina;
    // Stays when no single kind explains the sum: 2 days of report and 3 of absence make 5, which
    // equals neither, provided takvimSGun is not 5 as well.
    int sira = 11; // "12-Birden fazla"
    // Tested first, so it takes precedence even when the sum consists of report days alone. With
    // takvimSGun 0, 5 report days and nothing else reach the next test and give position 1.
    if (toplam == g.takvimSGun)
        sira = 12;
    else if (toplam == g.rapor)
        sira = 1;
    else if (toplam == g.izin + g.karantina)
        sira = g.sadeceIzinliSecilen ? g.secilenSira : 12;
    else if (toplam == g.devamsizlik)
        sira = g.sgkGunu == 0 ? 13 : 12;
    // Overrides every choice above, but not the early return for a student without missing days.
    if (g.yabanci)
        sira = 9;
    return sira;
}

// The reason chosen in the window applies only if the job ends in the period. A reason on the
// student's record replaces it when its exit date falls in the working month, even if the job was
// not seen as ending.
QString VarsayilanIstenCikisNedeni(bool isiDonemdeBitiyor, const QString& secilenNeden,
                                   const QString& ayrilisTarihi, const QString& kayitliNeden,
                                   int yil, int ay)
{
    QString neden = isiDonemdeBitiyor ? secilenNeden : QString();
    // The date is stored as day, month, year: "15032024" matches month 3 of 2024.
    const QString tarih = ayrilisTarihi.trimmed();
    // The record's own reason counts only for an exit in the working month of the working year.
    if (tarih.size() == 8 && tarih.mid(2, 2).toInt() == ay && tarih.mid(4, 4).toInt() == yil &&
        !kayitliNeden.trimmed().isEmpty())
        neden = kayitliNeden.trimmed();
    return neden;
}

// Counts the school's days in the month, takes off the days at other workplaces and then the
// missing days. The school's dates are "ddmmyyyy", those of the periods "yyyymmdd".
int OkulDonemiSgkGunu(int yil, int ay, const QString& okulSgkBaslama, const QString& okulSgkBitis,
                      int eksikGun, const QString& okulAdi, const QList<OkulDonemi>& donemler)
{
    const QDate m1(yil, ay, 1);
    const QDate m2(yil, ay, m1.daysInMonth());
    QDate s = noktasizTarih(okulSgkBaslama);
    QDate e = noktasizTarih(okulSgkBitis);
    // A missing or unreadable school date leaves that side open, so the month's first or last day
    // is used.
    if (!s.isValid())
        s = m1;
    if (!e.isValid())
        e = m2;
    // Clips the school's span to the month. A span wholly outside it ends up with s after e, and
    // the base stays 0.
    s = std::max(s, m1);
    e = std::min(e, m2);
    qint64 b = 0;
    // A full month counts as 30 days, but as its calendar days once days are missing. March gives
    // 30 without missing days, and 31 - 2 = 29 with two. A part of a month counts both ends: 10 to
    // 31 March is 22 days.
    if (s <= e)
        b = (s != m1 || e != m2) ? s.daysTo(e) + 1 : (eksikGun != 0 ? m1.daysInMonth() : 30);
    for (const OkulDonemi& d : donemler) {
        // The school's own periods are what is being counted, so they are not deducted.
        if (d.isletmeAdi.trimmed() == okulAdi.trimmed())
            continue;
        QDate x = yilAyGunTarihi(d.iseGiris);
        if (!x.isValid())
            continue;
        const QDate cikis = yilAyGunTarihi(d.istenCikis);
        // A job that ended on or before the first counted day takes nothing away.
        if (cikis.isValid() && cikis <= s)
            continue;
        // A job without a valid exit date is taken to last to the end of the month.
        QDate y = cikis.isValid() ? cikis : m2;
        x = std::max(x, m1);
        y = std::min(y, m2);
        // Both ends count: another job from 1 to 5 March takes off 5 days, which leaves 25 of 30.
        if (x <= y)
            b -= x.daysTo(y) + 1;
    }
    const qint64 gun = b - eksikGun;
    // Deductions can exceed the base, for instance when other jobs overlap; the result then stops
    // at 0.
    return gun < 0 ? 0 : static_cast<int>(gun);
}

} // namespace nuvri
