/*
 * Builds the notification list in three stages. BildirimOgrencileriniListele walks the ticked
 * schools, okulOgrencileriniListele filters one school's students in a single pass and appends
 * them to the shared result, and the finished rows are sorted across all schools. The per-school
 * step reads whichever school is current, so the switch has to come before it. The working year
 * and month come from the session, for the figures as well as for the period labels.
 */
#include "jobnotice/bulk/BildirimListesi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SGKSatirlari.h"
#include "jobnotice/bulk/BildirimKodlari.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

namespace nuvri::isegiris {

namespace {

// An invalid date gives an empty text, so the cell stays blank. Parts are padded with zeros: 5
// March 2024 becomes "05.03.2024".
QString tarihMetni(const QDate& tarih)
{
    if (!tarih.isValid())
        return QString();
    const auto iki = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    return iki(tarih.day()) + u'.' + iki(tarih.month()) + u'.' +
           QString::number(tarih.year()).rightJustified(4, u'0');
}

// A stored job date "ddmmyyyy": its date, or the diagnostic line of a value that is no date.
struct OgrenciTarihi {
    // A blank stored value leaves both fields unset, which means no date and nothing to report.
    // Otherwise either tarih is valid or hata holds a line, so callers can append hata without
    // testing it.
    QDate tarih;
    QString hata;
};

// Eight characters are cut as 2, 2 and 4. "31022024" has the right length but names no day, so it
// is reported as "Deger=31.02.2024"; a value of another length cannot be cut that way and is
// reported as "Deger(raw)=".
OgrenciTarihi ogrenciTarihi(const QVariant& deger, const QString& tur, const QString& ogrNo,
                            const QString& mernis)
{
    OgrenciTarihi t;
    const QString metin = NullTrim(deger);
    if (metin.isEmpty())
        return t;
    QString ek;
    if (metin.size() == 8) {
        const QString noktali = metin.mid(0, 2) + u'.' + metin.mid(2, 2) + u'.' + metin.mid(4, 4);
        t.tarih = TarihParcalari(QStringView(metin).mid(0, 2), QStringView(metin).mid(2, 2),
                                 QStringView(metin).mid(4, 4));
        if (t.tarih.isValid())
            return t;
        ek = QStringLiteral("  Deger=") + noktali;
    } else {
        ek = QStringLiteral("  Deger(raw)=") + NullTrim(deger, kirpmadan).toString();
    }
    t.hata = tur + QStringLiteral(" | OgrNo=") + ogrNo + QStringLiteral("  Mernis=") + mernis + ek +
             QStringLiteral("\r\n");
    return t;
}

// The month before a month: December of the year before for January.
std::pair<int, int> oncekiAy(int yil, int ay)
{
    return ay == 1 ? std::pair{yil - 1, 12} : std::pair{yil, ay - 1};
}

// The texts of the grid's amounts, numbers and dates: a list repeats the same few of each many
// times, so each is made once.
class Metinler {
public:
    const QString& tutar(double deger)
    {
        return bul(m_tutarlar, deger, [deger] { return TutarFormatla(deger); });
    }
    const QString& sayi(int deger)
    {
        return bul(m_sayilar, deger, [deger] { return QString::number(deger); });
    }
    const QString& tarih(const QDate& deger)
    {
        return bul(m_tarihler, deger, [deger] { return tarihMetni(deger); });
    }

private:
    // The reference points into the cache, and a later insert into the same cache may move its
    // entries. Use it or copy it before asking for the next text, as the setHucre calls do.
    template <typename Anahtar, typename Yap>
    static const QString& bul(QHash<Anahtar, QString>& onbellek, const Anahtar& anahtar, Yap yap)
    {
        auto bulunan = onbellek.constFind(anahtar);
        if (bulunan == onbellek.constEnd())
            bulunan = onbellek.insert(anahtar, yap());
        return *bulunan;
    }

    QHash<double, QString> m_tutarlar;
    QHash<int, QString> m_sayilar;
    QHash<QDate, QString> m_tarihler;
};

// Columns 10 to 13 (or 14 to 17) from a student's sums of a month.
void ayRakamlariniYaz(BildirimSatiri& s, int ilkKolon, const SGKAyToplami& t, Metinler& metinler)
{
    s.setHucre(ilkKolon, metinler.tutar(t.aylikUcret));
    s.setHucre(ilkKolon + 1, metinler.sayi(t.sgkGunu));
    s.setHucre(ilkKolon + 2, metinler.sayi(t.eksikGunSayisi));
    s.setHucre(ilkKolon + 3, KodluGiris(EksikGunNedenleri(), t.eksikGunNedeni));
}

// The rows by TC number as the grid sorts that column: numbers by value, then anything else by
// text; rows of one number keep their order.
void tcSirasinaDiz(QList<BildirimSatiri>& satirlar)
{
    // The sort key is worked out once per row, so trimming and number conversion are not repeated
    // in each comparison. sira remembers where the row stood, to fetch it after sorting.
    struct Anahtar {
        bool sayi;
        qulonglong deger;
        QString metin;
        qsizetype sira;
    };
    std::vector<Anahtar> anahtarlar;
    anahtarlar.reserve(static_cast<size_t>(satirlar.size()));
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        Anahtar a{false, 0, satirlar.at(i).hucre(kolon::TcKimlikNo).trimmed(), i};
        // The conversion sets sayi to false for a blank or non-numeric text. Such a row goes
        // behind the numbers and is compared by metin, its deger being unused.
        a.deger = a.metin.toULongLong(&a.sayi);
        anahtarlar.push_back(std::move(a));
    }
    // Stability matters here: a student listed in two schools has equal keys, and his rows must
    // stay in the order in which the schools were visited.
    std::stable_sort(anahtarlar.begin(), anahtarlar.end(), [](const Anahtar& a, const Anahtar& b) {
        if (a.sayi != b.sayi)
            return a.sayi;
        return a.sayi ? a.deger < b.deger : db::compareTurkish(a.metin, b.metin) < 0;
    });
    QList<BildirimSatiri> sirali;
    sirali.reserve(satirlar.size());
    // Rows are moved out, not copied. Each sira occurs once, so no emptied row is read again, and
    // the old list is then replaced as a whole.
    for (const Anahtar& a : anahtarlar)
        sirali.append(std::move(satirlar[a.sira]));
    satirlar = std::move(sirali);
}

// yazStaji leads BelgeTuru to the internship types. okulTarihleri replaces the student's job dates
// with the school's SGK start and end dates, for the period test as well as for the two date
// cells.
struct OkulListelemeAyarlari {
    bool yazStaji = false;
    bool okulTarihleri = false;
};

void okulOgrencileriniListele(const ListeIstegi& istek, const QString& okulNo, ListeSonucu& sonuc)
{
    const KurumAyarlari& k = kurumAyarlari();
    const OkulListelemeAyarlari ayar{k.gSgkTescilTuru == 1, k.gSgkIsletmeOkul != 0};
    // With no class chosen there is nobody to list, so the school is left before the month sums
    // are loaded and before a query with an empty IN list is built.
    if (istek.siniflar.isEmpty())
        return;

    // One placeholder per class, with the names bound in the same order: three classes give "?, ?,
    // ?". The names never become part of the SQL text, so quotes in them do no harm.
    QString yerler;
    QVariantList parametreler;
    for (const QString& sinif : istek.siniflar) {
        yerler += yerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        parametreler << sinif;
    }
    // The insurance rows of the working month and the month before, as the engine sums them
    // for each student, read once for the whole school.
    const OturumBilgisi& o = oturum();
    const QHash<QString, SGKAyToplami> buAy = SGKAyToplamlariniTopluOku(o.gIslemYili, o.gIslemAyi);
    const auto [oncekiYil, oncekiAyi] = oncekiAy(o.gIslemYili, o.gIslemAyi);
    const QHash<QString, SGKAyToplami> gecenAy = SGKAyToplamlariniTopluOku(oncekiYil, oncekiAyi);
    // A class name can carry another branch in the next school, so this cache must not outlive the
    // call for one school.
    QHash<QString, int> sinifKollari;
    QHash<QString, QString> uyruklar;
    Metinler metinler;
    // coalesce keeps NULL out of the comparisons: a NULL workplace counts as none and drops the
    // student, while a NULL Ogr_SigortaYatmayacak counts as not "E" and keeps him. The ORDER BY
    // also decides how rows with equal TC numbers stand after the final sort.
    const QString sorgu =
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                       "Ogr_calistigi_ise_giris_tarihi, Ogr_calistigi_isden_ayrilis_tarihi, "
                       "Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_OKUL_SGK_BITIS_TARIHI, check_ktr, "
                       "ogr_istenayrilis_nedeni, ogr_nufus_uyrugu, Ogr_OzurluKodu, "
                       "Ogr_WebIseGirisVar, Ogr_WebIstenCikisVar, Ogr_WebIseGirisTarihi, "
                       "Ogr_WebIstenCikisTarihi "
                       "FROM OgrenciBilgisi "
                       "WHERE trim(coalesce(Ogr_calistigi_isyerinin_adi, '')) <> '' "
                       "AND coalesce(Ogr_SigortaYatmayacak, '') <> 'E' "
                       "AND Ogr_Sinif IN (%1) ORDER BY Ogr_Numarasi")
            .arg(yerler);
    // Each student as he comes, none kept: a large school's rows are many.
    ogrenciDb().eachRow(sorgu, parametreler, [&](const QVariantList& v) {
        // These positions must follow the SELECT list exactly. A column added to or moved in the
        // query needs the same change here, or the later fields are read from the wrong column.
        enum {
            No,
            Mernis,
            Adi,
            Soyadi,
            Sinif,
            Giris,
            Cikis,
            OkulGiris,
            OkulCikis,
            Ktr,
            Neden,
            Uyruk,
            Ozurlu,
            GirisVar,
            CikisVar,
            GirisTarihi,
            CikisTarihi
        };
        // Only the mark of the kind being listed counts: a student already notified for entry
        // still appears in an exit listing. Leaving here, before the dates are read, also keeps
        // his date errors out of the report.
        if (!istek.islemGorenleriGoster &&
            NullToZero(v.at(istek.iseGiris ? GirisVar : CikisVar)) == 1)
            return;

        const QString ogrNo = NullTrim(v.at(No));
        const QString mernis = NullTrim(v.at(Mernis));
        const OgrenciTarihi giris = ogrenciTarihi(v.at(ayar.okulTarihleri ? OkulGiris : Giris),
                                                  QStringLiteral("GIRIS"), ogrNo, mernis);
        const OgrenciTarihi cikis = ogrenciTarihi(v.at(ayar.okulTarihleri ? OkulCikis : Cikis),
                                                  QStringLiteral("CIKIS"), ogrNo, mernis);
        // Both dates are checked, although only one decides the listing, and their errors are
        // collected before the period test. A student with an unreadable deciding date is dropped
        // just below, so this line is the only trace of him.
        sonuc.tarihHatalari += giris.hata + cikis.hata;

        const QDate tarih = istek.iseGiris ? giris.tarih : cikis.tarih;
        // Both ends of the period are included: with 1 to 31 October, a date of 31 October is
        // listed.
        if (!tarih.isValid() || tarih < istek.baslangic || tarih > istek.bitis)
            return;

        const QString sinif = NullTrim(v.at(Sinif), kirpmadan).toString();
        auto kol = sinifKollari.constFind(sinif);
        if (kol == sinifKollari.constEnd())
            kol = sinifKollari.insert(sinif, SinifSigortaKolu(sinif));
        // Example: branch 7 with check_ktr "1" gives "7" and needs cirakKutusu. With the
        // internship switch on, the same student becomes "22" and needs digerKutusu instead.
        const QString belgeTuru = BelgeTuru(ayar.yazStaji, *kol, NullTrim(v.at(Ktr)) == u"1");
        if (CirakBelgeTuruMu(belgeTuru) ? !istek.cirakKutusu : !istek.digerKutusu)
            return;

        BildirimSatiri s;
        s.okulNo = okulNo;
        s.setHucre(kolon::Isaret, QStringLiteral("0"));
        s.setHucre(kolon::OgrenciNo, AnahtarNumara(ogrNo.left(10)));
        s.setHucre(kolon::TcKimlikNo, mernis);
        s.setHucre(kolon::Adi, NullTrim(v.at(Adi)));
        s.setHucre(kolon::Soyadi, NullTrim(v.at(Soyadi)));
        s.setHucre(kolon::IseGirisTarihi, metinler.tarih(giris.tarih));
        s.setHucre(kolon::IstenCikisTarihi, metinler.tarih(cikis.tarih));
        s.setHucre(kolon::Sinifi, NullTrim(v.at(Sinif)));
        s.setHucre(kolon::BelgeTuru, belgeTuru);
        s.setHucre(kolon::SigortaKolu, metinler.sayi(*kol));
        const QString uyruk = NullTrim(v.at(Uyruk));
        auto etiket = uyruklar.constFind(uyruk);
        if (etiket == uyruklar.constEnd())
            etiket = uyruklar.insert(uyruk, UyrukAdi(uyruk));
        s.setHucre(kolon::Uyruk, *etiket);
        s.setHucre(kolon::OzurluKodu, metinler.sayi(static_cast<int>(NullToZero(v.at(Ozurlu)))));

        // A student without insurance rows in a month stays in the list with default sums. The
        // object is static so that the references bound to it remain valid.
        static const SGKAyToplami kSatirsiz;
        const auto buBulunan = buAy.constFind(mernis);
        const SGKAyToplami& bu = buBulunan == buAy.constEnd() ? kSatirsiz : *buBulunan;
        ayRakamlariniYaz(s, kolon::Ucret, bu, metinler);
        const QString cikisKodu = bu.istenCikisNedeni.trimmed();

        // The exit reason is settled in steps, later ones overriding earlier ones. A valid exit
        // date takes the code of the month's insurance rows; an exit listing falls back on the
        // default chosen by the user; without an insurance code, the student record's own reason
        // replaces either. In an entry listing the cell may stay blank.
        QString neden;
        if (cikis.tarih.isValid())
            neden = KodluGiris(IstenCikisNedenleri(), cikisKodu);
        // value() returns an empty text for a position outside the list, so a wrong default leaves
        // the cell blank and does not stop the listing.
        if (neden.isEmpty() && !istek.iseGiris)
            neden = IstenCikisNedenleri().value(istek.varsayilanCikisNedeni);
        if (cikisKodu.isEmpty()) {
            // The reason typed on the student record stands for a student who leaves in the
            // working month itself: that month's year as well as its number.
            const QString kayitliNeden = NullTrim(v.at(Neden));
            const QString ayrilis = NullTrim(v.at(Cikis));
            // Example: "15102024" counts in working month 10 of 2024, while "15102023" does not,
            // although its month number matches.
            if (!kayitliNeden.isEmpty() && ayrilis.size() == 8 &&
                ayrilis.mid(2, 2).toInt() == o.gIslemAyi &&
                ayrilis.mid(4, 4).toInt() == o.gIslemYili)
                neden = kayitliNeden;
        }
        s.setHucre(kolon::IstenCikisNedeni, neden);

        const auto gecenBulunan = gecenAy.constFind(mernis);
        ayRakamlariniYaz(s, kolon::OncekiUcret,
                         gecenBulunan == gecenAy.constEnd() ? kSatirsiz : *gecenBulunan, metinler);

        const QString onceki =
            NullTrim(v.at(istek.iseGiris ? GirisTarihi : CikisTarihi), kirpmadan).toString();
        // The stored form is year first: "2024-10-05" is cut at 8, 5 and 0 and shown as
        // "05.10.2024". Another length leaves the cell unset, and ten characters that form no date
        // give an empty text.
        if (onceki.size() == 10)
            s.setHucre(kolon::OncekiIslemTarihi,
                       metinler.tarih(TarihParcalari(QStringView(onceki).mid(8, 2),
                                                     QStringView(onceki).mid(5, 2),
                                                     QStringView(onceki).mid(0, 4))));
        sonuc.satirlar.append(s);
    });
}

} // namespace

ListeSonucu BildirimOgrencileriniListele(const ListeIstegi& istek)
{
    ListeSonucu sonuc;
    {
        // The user's school is read where it stands while no other school was visited; the
        // guard comes with the first switch and brings the user's school back.
        const QString kendi = OkulNumarasi(oturum().gOkulNo);
        std::optional<OkulGecisi> gecis;
        for (const QString& no : istek.okulNolari) {
            const QString okul = OkulNumarasi(no);
            // This shortcut holds only before the first switch. Once gecis exists, another school
            // may be current, so even the user's own school must be entered through OkulaGec.
            if (!gecis && okul == kendi) {
                // A school without a database for this school year is passed over silently, just
                // as one that OkulaGec cannot enter.
                if (OkulGecisi::YilVeritabaniVar(okul, oturum().gDersYili))
                    okulOgrencileriniListele(istek, okul, sonuc);
                continue;
            }
            if (!gecis)
                gecis.emplace();
            if (gecis->OkulaGec(no))
                okulOgrencileriniListele(istek, okul, sonuc);
        }
        if (gecis)
            gecis->GeriDon();
    }
    // Sorting waits until every school is read, so rows of different schools mix; okulNo in each
    // row still tells where it came from.
    tcSirasinaDiz(sonuc.satirlar);
    return sonuc;
}

QString SecilenAyMetni()
{
    const OturumBilgisi& o = oturum();
    return QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi);
}

QString CalismaDonemiEtiketi()
{
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& t = donemAyTablosu();
    // This test has to come first: the position found below is used directly as an index into the
    // table's arrays, so a month the table lacks must not get that far.
    if (!AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)))
        return QString::number(o.gIslemYili) + u'/' + AyAdi(o.gIslemAyi);
    const int sira = AsgariUcretSiraBul(o.gIslemYili, static_cast<qint16>(o.gIslemAyi));
    return QString::number(t.gYilKodu[sira]) + u'/' + t.gAyAdi[sira];
}

QString OncekiDonemEtiketi()
{
    const auto [yil, ay] = oncekiAy(oturum().gIslemYili, oturum().gIslemAyi);
    return QString::number(yil) + u'/' + AyAdi(ay);
}

} // namespace nuvri::isegiris
