/*
 * Takes the student rows of a sheet from raw texts to stored records. OgrenciSatiriniBol first
 * separates values that share a sheet column, KimlikOnKontrol finds identity numbers already in
 * the year, KimlikleriCikar drops their rows, and OgrencileriKaydet writes what remains. The steps
 * share one numbering: settings row n fills grid column n - 1, and a field is written when its
 * settings row holds a column number. The save uses a single transaction, in which areas,
 * branches, workplaces and coordinators named by the students are added when they are not yet
 * there.
 */
#include "imports/tablo/OgrenciTablosu.h"

#include "core/lib/TextHelpers.h"
#include "imports/tablo/KolonAyarlari.h"
#include "platform/db/Error.h"
#include "students/records/OgrenciYazici.h"

#include <QDate>

namespace nuvri::tablo {

// Header i stands over grid column i + 1, which settings row i + 2 fills. Both the split and the
// save address the cells by these positions.
const QStringList& OgrenciSutunBasliklari()
{
    static const QStringList b = {
        QStringLiteral("Ogrenci ID"),
        QStringLiteral("Öğrenci Numarası"),
        QStringLiteral("T.C. Kimlik Numarası"),
        QStringLiteral("Öğrenci Adı"),
        QStringLiteral("Öğrenci Soyadı"),
        QStringLiteral("Alanı"),
        QStringLiteral("Dalı"),
        QStringLiteral("Öğrenci Sınıfı"),
        QStringLiteral("Öğrenci Doğum Tarihi"),
        QStringLiteral("Öğrenci Doğum Yeri"),
        QStringLiteral("Öğrenci Telefonu"),
        QStringLiteral("Öğrenci Cep Telefonu"),
        QStringLiteral("Öğrenci E-Posta Adresi"),
        QStringLiteral("Öğrenci Mezun Olduğu Okul"),
        QStringLiteral("Öğrenci Mezun Olduğu Tarih"),
        QStringLiteral("Baba Adı"),
        QStringLiteral("Baba Soyadı"),
        QStringLiteral("Baba Cep Telefonu"),
        QStringLiteral("Anne Adı"),
        QStringLiteral("Anne Soyadı"),
        QStringLiteral("Anne Cep Telefonu"),
        QStringLiteral("Veli Adı"),
        QStringLiteral("Veli Soyadı"),
        QStringLiteral("Veli  İş Telefonu"),
        QStringLiteral("Veli  Ev Telefonu"),
        QStringLiteral("Veli  Cep Telefonu"),
        QStringLiteral("Veli  E-Posta Adresi"),
        QStringLiteral("Öğrenci Adresi"),
        QStringLiteral("Veli Adresi"),
        QStringLiteral("İşe Giriş Tarihi"),
        QStringLiteral("Öğrenci İşletmesi"),
        QStringLiteral("Öğrenci İşletme Adresi"),
        QStringLiteral("Öğrenci İşletme Telefonu"),
        QStringLiteral("Öğrenci Koordinatör Öğretmeni"),
        QStringLiteral("SGK Bakılmakla Mükellef / Belge Türü"),
        QStringLiteral("Sgk işe başlama tarih"),
    };
    return b;
}

namespace {

// A settings row past the end of the list counts as unset.
int kolon(const std::vector<int>& k, int satir)
{
    return satir < int(k.size()) ? k[size_t(satir)] : 0;
}

// Writes the two halves into column sutun and the one after it, counted from 1.
void bol(QStringList& s, int sutun, const QString& metin, const QString& ayirac)
{
    QString a;
    QString b;
    // The halves go to local strings first because metin may refer to a cell of s that is about to
    // be overwritten.
    SonAyiracaGoreBol(metin, ayirac, a, b);
    s[sutun - 1] = a;
    s[sutun] = b;
}

// Accepts the digits 0 to 9 alone and refuses an empty text; other Unicode digits do not pass.
bool rakamlar(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

void OgrenciSatiriniBol(QStringList& s, const std::vector<int>& k)
{
    // The splits below index the list directly, so a short row must be filled up first.
    while (s.size() < kOgrenciSutunu)
        s << QString();
    // Two settings rows with the same column number mean that one sheet cell holds both values.
    // Two unset rows compare equal as well, but SayfaTara leaves their cells empty and the split
    // then yields two empty texts.
    auto ortak = [&](int a, int b) { return kolon(k, a) == kolon(k, b); };
    // Settings rows 5 and 6 are grid columns 4 and 5. The name is split at its last blank, so "A B
    // C" gives first name "A B" and surname "C"; the pairs below are split at their last "/".
    if (ortak(5, 6))
        bol(s, 4, TemizleMetin(s[3]), QStringLiteral(" "));
    if (ortak(7, 8))
        bol(s, 6, s[5], QStringLiteral("/"));
    if (ortak(17, 18))
        bol(s, 16, s[15], QStringLiteral("/"));
    if (ortak(20, 21))
        bol(s, 19, s[18], QStringLiteral("/"));
    if (ortak(23, 24))
        bol(s, 22, s[21], QStringLiteral("/"));
}

KimlikKontrolu KimlikOnKontrol(db::Database& yil, const std::vector<QStringList>& satirlar)
{
    KimlikKontrolu k;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const QString tc = satirlar[i].value(2).trimmed();
        // An identity number that does not consist of 11 digits is not looked up, so its row is
        // neither reported nor refused here.
        if (tc.size() != 11 || !rakamlar(tc))
            continue;
        const int say = yil.scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi WHERE "
                                                  "Ogr_Mernis = ?"),
                                   {tc})
                            .toInt();
        if (say > 0) {
            // The row number is the place in the list passed in, counted from 1, and not the row
            // of the sheet. A number that occurs twice is reported twice but enters the set once.
            k.rapor += QStringLiteral("Satır %1: %2\n").arg(i + 1).arg(tc);
            k.reddedilenler.insert(tc);
        }
    }
    return k;
}

std::vector<QStringList> KimlikleriCikar(const std::vector<QStringList>& satirlar,
                                         const QSet<QString>& reddedilenler)
{
    std::vector<QStringList> kalan;
    // Trims the number as KimlikOnKontrol does, otherwise a cell with blanks around it would not
    // match the set. The order of the remaining rows is kept.
    for (const QStringList& s : satirlar)
        if (!reddedilenler.contains(s.value(2).trimmed()))
            kalan.push_back(s);
    return kalan;
}

QString CheckKtrDegeri(const QString& metin)
{
    const QString t = metin.trimmed();
    static const QStringList evet = {QStringLiteral("1"),  QStringLiteral("01"),
                                     QStringLiteral("7"),  QStringLiteral("07"),
                                     QStringLiteral("49"), QStringLiteral("22")};
    // The number codes must match as a whole, while a leading E or e is enough for a word: "Evet"
    // and "07" give "1", "17" and an empty text give "0".
    const bool e = t.startsWith(QLatin1Char('E')) || t.startsWith(QLatin1Char('e')) ||
                   evet.contains(t);
    return e ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

QDate tarih(const QString& t)
{
    // The formats are tried in turn and the day comes before the month, so "03.04.2008" is 3
    // April. When none fits, the result is an invalid date that callers test with isValid().
    for (const char* bicim : {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(bicim));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

QString SgkBaslamaDegeri(const QString& metin)
{
    const QString t = metin.trimmed();
    // Eight digits are taken as already being in the target form and returned without a calendar
    // check. Other texts are parsed, so "1.9.2024" becomes "01092024", and an unreadable one gives
    // an empty text.
    if (t.size() == 8 && rakamlar(t))
        return t;
    const QDate d = tarih(t);
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString OnKarakterliTarih(const QString& metin)
{
    const QString t = metin.trimmed();
    // Demands the full ten characters: "01.09.2008" and "2008-09-01" both give "01092008", while
    // "1.9.2008" gives an empty text although tarih could read it.
    if (t.size() != 10)
        return {};
    const QDate d = tarih(t);
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString SinifSeviyesi(const QString& kod)
{
    // Searches for the number anywhere in the class code, the highest first: "12/A" gives L4 and
    // "10-B" gives L2. A code with none of the three, such as "9/A" or an empty one, falls to L1.
    if (kod.contains(QStringLiteral("12")))
        return QStringLiteral("L4");
    if (kod.contains(QStringLiteral("11")))
        return QStringLiteral("L3");
    if (kod.contains(QStringLiteral("10")))
        return QStringLiteral("L2");
    return QStringLiteral("L1");
}

namespace {

bool var(db::Database& yil, const QString& sorgu, const QVariantList& p)
{
    return yil.scalar(sorgu, p).toInt() > 0;
}

// Area and branch are tested and added independently of one another; an empty name adds nothing.
void AlanDalEkle(db::Database& yil, const QString& alan, const QString& dal)
{
    if (!alan.isEmpty() &&
        !var(yil, QStringLiteral("SELECT count(*) FROM Alanlar WHERE Alan_Adi = ?"), {alan}))
        yil.execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"), {alan});
    if (!dal.isEmpty() &&
        !var(yil, QStringLiteral("SELECT count(*) FROM Dallar WHERE Dal_Adi = ?"), {dal}))
        yil.execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES (?)"), {dal});
}

void IsletmeEkle(db::Database& yil, const QString& ad, const QString& adres, const QString& tel)
{
    // A workplace already stored under this exact name keeps its address and telephone; the
    // sheet's values go into new ones alone.
    if (ad.isEmpty() ||
        var(yil, QStringLiteral("SELECT count(*) FROM isletme_Bilgisi WHERE K_Adi = ?"), {ad}))
        return;
    // The address is divided at 100 characters, so one of 130 puts 100 into K_Adresi1 and 30 into
    // K_Adresi2.
    yil.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon, K_Adresi1, "
                               "K_Adresi2) VALUES (?, ?, ?, ?)"),
                {ad, tel, adres.left(100), adres.mid(100)});
}

void KoordinatorOgretmenEkle(db::Database& yil, const QString& ad, const QString& soyad)
{
    // First name and surname together identify the teacher, so a shared first name does not
    // prevent a new entry.
    if (ad.isEmpty() ||
        var(yil,
            QStringLiteral("SELECT count(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = ? "
                           "AND KO_Ogretmen_Soyadi = ?"),
            {ad, soyad}))
        return;
    yil.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, "
                               "KO_Ogretmen_Soyadi) VALUES (?, ?)"),
                {ad, soyad});
}

// The two halves of an address: up to 40 characters into the first, the rest into the second.
std::pair<QString, QString> adres40(const QString& t)
{
    return {t.left(40), t.mid(40)};
}

} // namespace

OgrenciKayitSonucu OgrencileriKaydet(db::Database& yil, const std::vector<int>& k,
                                     const std::vector<QStringList>& satirlar, int sgkTescilTuru,
                                     const std::function<bool(int, int)>& ilerleme)
{
    OgrenciKayitSonucu sonuc;
    // Tells whether settings row ayar points at a sheet column; without one, the matching fields
    // are left out of the record.
    auto esle = [&](int ayar) { return kolon(k, ayar) >= 1; };
    // A student per number, the number taken as a number ("0123" is student 123, so a sheet
    // read again finds the students an earlier import stored); a stored one is overwritten.
    OgrenciYazici yazici(yil, {.bulma = OgrenciBulma::Numara,
                               .kayitli = KayitliOgrenci::Guncellenir,
                               .doluNumara = DoluNumara::IkinciSatir,
                               .numara = NumaraBicimi::Sayi,
                               .fotografKlasoru = QString()});
    db::Transaction islem(yil);
    for (size_t i = 0; i < satirlar.size(); ++i) {
        // Asked before a row is handled, with its position from 1 and the total. A false answer
        // leaves the function before the commit and returns a fresh result, so no count of earlier
        // rows is reported.
        if (ilerleme && !ilerleme(static_cast<int>(i) + 1, static_cast<int>(satirlar.size()))) {
            OgrenciKayitSonucu durdu;
            durdu.durduruldu = true;
            return durdu;
        }
        const QStringList& s = satirlar[i];
        auto hucre = [&](int sutun) { return s.value(sutun - 1).trimmed(); };
        const QString numara = hucre(2);
        const QString satirAdi = QStringLiteral("Satır %1").arg(i + 1);
        // A row without a student number is passed over silently, whereas the unusable numbers
        // below are listed in atlananlar. Neither stops the import.
        if (numara.isEmpty())
            continue;
        if (!rakamlar(numara)) {
            sonuc.atlananlar << QStringLiteral("%1: \"%2\" öğrenci numarası değil").arg(satirAdi, numara);
            continue;
        }
        // The length is measured on the key the writer derives from the number, not on the text of
        // the sheet.
        if (yazici.anahtar(numara).size() > 10) {
            sonuc.atlananlar
                << QStringLiteral("%1: \"%2\" öğrenci numarası değil").arg(satirAdi, numara);
            continue;
        }

        YazilacakOgrenci ogrenci;
        ogrenci.numara = numara;
        // Collects field and value; the database is first touched by yazici.yaz further down.
        const auto yaz = [&](const char* ad, const QString& deger) {
            ogrenci.sutunlar.emplace_back(QLatin1String(ad), deger);
        };
        // Fields copied as they stand, listed by settings row; the cell is one column lower, so
        // row 4 reads column 3. Names, dates, addresses and the other fields that need a
        // conversion or a condition are handled after the loop.
        const std::pair<int, const char*> duz[] = {
            {2, "MesemID"}, {4, "Ogr_Mernis"}, {7, "Ogr_Bolum_Adi"}, {8, "Ogr_Dali"},
            {9, "Ogr_Sinif"}, {11, "Ogr_Nufus_Dogum_Yeri"}, {12, "Ogr_Telefon"},
            {13, "Ogr_CepTel"}, {14, "Ogr_EPosta"}, {15, "Ogr_Mezun_Oldugu_okul"},
            {17, "Ogr_Nufus_Baba_Adi"}, {18, "Ogr_Baba_Soyadi"}, {19, "Ogr_Baba_Cep_Telefon"},
            {20, "Ogr_Nufus_Ana_Adi"}, {21, "Ogr_Anne_Soyadi"}, {22, "Ogr_Anne_Cep_Telefon"},
            {23, "Ogr_Veli_Adi"}, {24, "Ogr_Veli_Soyadi"}, {25, "Ogr_Veli_is_tel"},
            {26, "Ogr_Veli_Ev_Tel"}, {27, "Ogr_Veli_CepTelefon"}, {28, "Ogr_VeliEMail"},
            {32, "ogr_calistigi_isyerinin_adi"}};
        for (const auto& [ayar, alan] : duz)
            if (esle(ayar))
                yaz(alan, hucre(ayar - 1));
        // Settings row 5 decides for first name and surname together.
        if (esle(5)) {
            yaz("Ogr_Adi", hucre(4));
            yaz("Ogr_Soyadi", hucre(5));
        }
        if (esle(10)) {
            // A date that cannot be read is left out of the record instead of being passed on as
            // an empty text. The same holds for the graduation and job start dates below.
            const QString t = OnKarakterliTarih(hucre(9));
            if (!t.isEmpty()) {
                yaz("Ogr_Nufus_Dogum_Tarihi", t);
                yaz("ogr_dogum_tarihi", t);
            }
        }
        if (esle(16)) {
            const QString t = OnKarakterliTarih(hucre(15));
            if (!t.isEmpty())
                yaz("Ogr_Mezuniyet_Tarihi", t);
        }
        // An empty cell adds neither half to the record. An address of 55 characters is divided
        // into 40 and 15.
        if (esle(29) && !hucre(28).isEmpty()) {
            const auto [ilk, kalan] = adres40(hucre(28));
            yaz("ogr_adresi2", ilk);
            yaz("ogr_adresi1", kalan);
        }
        if (esle(30) && !hucre(29).isEmpty()) {
            const auto [ilk, kalan] = adres40(hucre(29));
            yaz("ogr_veli_adresi1", ilk);
            yaz("ogr_veli_adresi2", kalan);
        }
        if (esle(31)) {
            const QString t = OnKarakterliTarih(hucre(30));
            if (!t.isEmpty())
                yaz("ogr_calistigi_ise_giris_tarihi", t);
        }
        // Declared outside the condition because the coordinator is added to its own table after
        // the student has been written.
        QString ogretmenAdi;
        QString ogretmenSoyadi;
        if (esle(35)) {
            // The whole text goes into one field and its two parts into two others; the part after
            // the last blank is taken as the surname.
            SonAyiracaGoreBol(hucre(34), QStringLiteral(" "), ogretmenAdi, ogretmenSoyadi);
            yaz("ogr_koordinator_ogretmen", hucre(34));
            yaz("Ogr_Ogretmen_Adi", ogretmenAdi);
            yaz("Ogr_Ogretmen_Soyadi", ogretmenSoyadi);
        }
        if (esle(36))
            yaz("check_ktr", CheckKtrDegeri(hucre(35)));
        // Unlike the dates above, this field is passed on even when the conversion gives an empty
        // text.
        if (esle(37))
            yaz("Ogr_OKUL_SGK_BASLAMA_TARIHI", SgkBaslamaDegeri(hucre(36)));

        // The class is handed over with its level and an insurance branch worked out from that
        // level. sgkTescilTuru counts here as zero or not zero.
        if (esle(9) && !hucre(8).isEmpty()) {
            const QString seviye = SinifSeviyesi(hucre(8));
            ogrenci.sinif = EksikSinif{hucre(8), seviye, YeniSinifSigortaKolu(seviye, sgkTescilTuru != 0)};
        }

        try {
            yazici.yaz(ogrenci);
            if (esle(8))
                AlanDalEkle(yil, hucre(6), hucre(7));
            // Grid columns 31, 32 and 33 are name, address and telephone. The name's settings row
            // alone decides; an unset address or telephone arrives empty.
            if (esle(32))
                IsletmeEkle(yil, hucre(31), hucre(32), hucre(33));
            if (esle(35))
                KoordinatorOgretmenEkle(yil, ogretmenAdi, ogretmenSoyadi);
        } catch (const db::Error& e) {
            // The first database error ends the whole import. The fresh result carries the message
            // and a count of zero, since the rows before it are not committed either.
            OgrenciKayitSonucu hata;
            hata.hata = QStringLiteral("%1 (Öğrenci No: %2) kaydedilemedi: %3\nHiçbir öğrenci "
                                       "kaydedilmedi.")
                            .arg(satirAdi, numara, QString::fromUtf8(e.what()));
            return hata;
        }
        ++sonuc.kaydedilen;
    }
    // Reached when no row failed and the caller did not stop; rows skipped for their number do not
    // prevent it.
    islem.commit();
    return sonuc;
}

} // namespace nuvri::tablo
