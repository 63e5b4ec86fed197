// Dated visits of one coordinator teacher.
#include "coordination/duty/TarihliZiyaretler.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"

#include <QMap>
#include <QTime>

namespace nuvri {

namespace {

// Stores, finds, deletes and copies a teacher's dated workplace visits in the duty table. Grid
// rows travel as text in ZiyaretGirisi: ZiyaretGirisiOlustur makes them from stored rows,
// KaydedilmeyecekZiyaretler names those that cannot be stored, and ZiyaretleriYaz replaces the
// teacher's rows with the rest. ZiyaretleriKaydet and ZiyaretSilSorarak wrap the plain database
// calls with the write right, the question and the error message. Lookup and deletion share the
// same SQL conditions, so their bound values must follow the order of the placeholders there.
const QString kTablo = QStringLiteral("Koord_GorevGiris_Cizelgesi");

QTime saatOku(const QString& metin)
{
    const QString t = metin.trimmed();
    // Reads both "09:30" and "9:30"; text that fits neither form ends as an invalid time.
    for (const QString& bicim : {QStringLiteral("HH:mm"), QStringLiteral("H:mm")}) {
        const QTime saat = QTime::fromString(t, bicim);
        if (saat.isValid())
            return saat;
    }
    return {};
}

// The visit date of a grid cell; invalid when the cell holds no date.
QDate girisTarihi(const QString& metin)
{
    // Blank text never reaches TarihOku, so the result for an empty cell does not depend on it.
    return metin.trimmed().isEmpty() ? QDate() : TarihOku(metin);
}

// The condition on a stored date's pieces for one day.
const QString kGunKosulu = QStringLiteral(
    "substr(KG_Gittigi_Tarih, 1, 2) = ? AND substr(KG_Gittigi_Tarih, 4, 2) = ? AND substr(KG_Gittigi_Tarih, 7, 4) = ?");

// Supplies the three values of kGunKosulu in its order: 5 March 2024 gives "05", "03" and "2024".
// The stored characters 3 and 6, the separators, are not compared.
QVariantList gunParcalari(const QDate& tarih)
{
    return {tarih.toString(QStringLiteral("dd")), tarih.toString(QStringLiteral("MM")),
            tarih.toString(QStringLiteral("yyyy"))};
}

// Just the column side is trimmed here, so callers must bind names that are already trimmed.
const QString kOgretmenIsletmeKosulu = QStringLiteral(
    "trim(KG_Adi) COLLATE TR = ? AND trim(KG_Soyadi) COLLATE TR = ? AND trim(KG_Isletme_Adi) COLLATE TR = ?");

// The longest text each written column takes; a longer value is left empty.
class AlanGenislikleri {
public:
    // Reads the declared text widths once, keyed by the column name in capitals. Without a table
    // description the map stays empty and no value is held back.
    explicit AlanGenislikleri(db::Database& db)
    {
        if (const auto tablo = db.table(kTablo))
            for (const db::FieldDef& alan : tablo->fields)
                if (alan.type == db::FieldType::Text && alan.size > 0)
                    m_genislik.insert(alan.name.toUpper(), alan.size);
    }
    QString sigdir(const QString& alan, const QString& deger) const
    {
        // 0 means that no limit is known. With a width of 5, "09:30" is kept, while "09:30:00"
        // becomes empty instead of being cut.
        const int g = m_genislik.value(alan.toUpper(), 0);
        return g > 0 && deger.size() > g ? QString() : deger;
    }

private:
    QMap<QString, int> m_genislik;
};

}  // namespace

bool ZiyaretGirisi::bos() const
{
    return isletme.trimmed().isEmpty() && tarih.trimmed().isEmpty() && gidis.trimmed().isEmpty() &&
           donus.trimmed().isEmpty() && sure.trimmed().isEmpty();
}

QString HesaplananSureEki()
{
    return QStringLiteral(" saat");
}

// ZiyaretGirisiOlustur appends this to a stored duration; ZiyaretleriYaz loses it again by keeping
// the first five characters.
QString KayitliSureEki()
{
    return QStringLiteral(" sa.");
}

// The digits after the comma are minutes, not a fraction of an hour: 09:00 to 11:30 is 150 minutes
// and gives "02,30".
QString fark_hesapla(const QString& gidis, const QString& donus)
{
    const QTime bas = saatOku(gidis);
    const QTime son = saatOku(donus);
    if (!bas.isValid() || !son.isValid())
        return {};
    const int dakika = bas.secsTo(son) / 60;
    // secsTo is negative when the return is earlier than the departure, so a span across midnight
    // gives empty text, as does one shorter than a minute.
    if (dakika <= 0)
        return {};
    if (dakika == 60)
        return QStringLiteral("01:00");
    return QStringLiteral("%1,%2").arg(dakika / 60, 2, 10, QLatin1Char('0')).arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

ZiyaretGirisi ZiyaretGirisiOlustur(const GorevSatiri& satir)
{
    // The suffix joins only a duration that exists; alone it would make bos() see content in an
    // otherwise empty row.
    return {satir.isletme, satir.gittigiTarih, satir.gittigiSaat, satir.donduguSaat,
            satir.toplamSaat.isEmpty() ? QString() : satir.toplamSaat + KayitliSureEki()};
}

// The test for workplace and date must stay equal to the skip in ZiyaretleriYaz, otherwise the
// question would name other rows than those dropped. A row with neither of the two is taken as
// unused and not reported.
std::vector<AtlanacakZiyaret> KaydedilmeyecekZiyaretler(const std::vector<ZiyaretGirisi>& satirlar)
{
    std::vector<AtlanacakZiyaret> atlanan;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const ZiyaretGirisi& s = satirlar[i];
        const QString isletme = s.isletme.trimmed();
        const QString tarih = s.tarih.trimmed();
        if (isletme.isEmpty() && tarih.isEmpty())
            continue;
        if (isletme.isEmpty() || !girisTarihi(tarih).isValid())
            atlanan.push_back({static_cast<int>(i) + 1, isletme, tarih});
    }
    return atlanan;
}

void ZiyaretleriYaz(db::Database& db, const QString& ad, const QString& soyad,
                    const std::vector<ZiyaretGirisi>& satirlar)
{
    const AlanGenislikleri genislik(db);
    db::Transaction islem(db);
    // There is no condition on the date, so the teacher's undated weekly rows go as well. The
    // names match after trimming and under the TR collation, whereas the weekly save compares them
    // exactly.
    db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE trim(KG_Adi) COLLATE TR = ? AND "
                              "trim(KG_Soyadi) COLLATE TR = ?"),
               {ad.trimmed(), soyad.trimmed()});
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const ZiyaretGirisi& s = satirlar[i];
        const QString isletme = s.isletme.trimmed();
        const QDate tarih = girisTarihi(s.tarih);
        if (isletme.isEmpty() || !tarih.isValid())
            continue;
        // The weekday of the visit selects the one flag and time column to fill; the other
        // weekdays stay out of the INSERT.
        const int gun = ZiyaretHaftaGunu(tarih);
        const QString gidis = s.gidis.trimmed();
        const QString donus = s.donus.trimmed();
        const QString bayrak = GunBayragiAlani(gun);
        const QString saat = ProgramSaatiAlani(gun);
        // Pairing each column with its value keeps the column list and the bound values in step. A
        // visit from 09:00 to 11:30 puts "09:00-11:30" into the weekday's column, and a duration
        // of "02,30 sa." is stored as "02,30".
        const std::pair<QString, QString> degerler[] = {
            {QStringLiteral("KG_Adi"), ad},
            {QStringLiteral("KG_Soyadi"), soyad},
            {QStringLiteral("KG_Isletme_Adi"), isletme},
            {bayrak, QStringLiteral("X")},
            {saat, gidis + QStringLiteral("-") + donus},
            {QStringLiteral("KG_Gittigi_Tarih"), ZiyaretTarihiMetni(tarih)},
            {QStringLiteral("KG_Gittigi_Saat"), gidis},
            {QStringLiteral("KG_Dondugu_Saat"), donus},
            {QStringLiteral("KG_ToplamSaat"), s.sure.trimmed().left(5).trimmed()},
        };
        QStringList alanlar;
        QVariantList p;
        for (const auto& [alan, deger] : degerler) {
            alanlar << alan;
            p << genislik.sigdir(alan, deger);
        }
        // The number is the position in the grid, so skipped rows leave gaps: with row 2 skipped,
        // rows 1 and 3 keep their numbers.
        alanlar << QStringLiteral("KG_satir");
        p << static_cast<int>(i) + 1;
        // Nine pairs and KG_satir make 10 columns; one ? stands in the pattern and the repeat adds
        // 9.
        db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (%1) VALUES (?%2)")
                       .arg(alanlar.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(alanlar.size() - 1)),
                   p);
    }
    islem.commit();
}

bool ZiyaretleriKaydet(db::Database& db, const QString& ad, const QString& soyad,
                       const std::vector<ZiyaretGirisi>& satirlar)
{
    if (!YazmaHakkiKontrol())
        return false;
    if (ad.trimmed().isEmpty() && soyad.trimmed().isEmpty())
        return false;
    // Looked up before the write, because ZiyaretleriYaz drops such rows without a message.
    const std::vector<AtlanacakZiyaret> atlanan = KaydedilmeyecekZiyaretler(satirlar);
    if (!atlanan.empty()) {
        QStringList satirMetinleri;
        for (const AtlanacakZiyaret& a : atlanan) {
            // The workplace is tested first, so a row without one gets that reason whatever its
            // date. The last case is left for a date that is present but unreadable.
            const QString neden = a.isletme.isEmpty()     ? QStringLiteral("işletme seçilmemiş")
                                  : a.tarih.isEmpty()     ? QStringLiteral("gidiş tarihi yok")
                                                          : QStringLiteral("gidiş tarihi geçersiz");
            // With no date the pattern leaves two blanks in a row, which simplified() reduces to
            // one.
            satirMetinleri << QStringLiteral("%1. satır: %2 %3 (%4)")
                                  .arg(a.satir)
                                  .arg(a.isletme.isEmpty() ? QStringLiteral("-") : a.isletme, a.tarih, neden)
                                  .simplified();
        }
        const QString soru = QStringLiteral("Aşağıdaki satırlar kaydedilemez; kayıtta bu satırlar silinecek:\n\n") +
                             satirMetinleri.join(u'\n') +
                             QStringLiteral("\n\nBu satırlar silinerek kaydedilsin mi?");
        // Any answer but Yes returns before the table is touched.
        if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Warning, QStringLiteral("Görev Günleri Kaydı"), 2) !=
            ui::Answer::Yes)
            return false;
    }
    try {
        ui::BusyCursor kum;
        ZiyaretleriYaz(db, ad, soyad, satirlar);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Görev günleri kaydedilemedi."), e);
        return false;
    }
    return true;
}

QString MukerrerZiyaretMetni()
{
    return QStringLiteral(
        "Seçili tarihte işletme kaydı yapılmış, işletmeye gidiş tarihini değiştirip tekrar deneyiniz.");
}

bool ZiyaretKayitliMi(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
                      const QDate& tarih)
{
    // An invalid date has no day pieces to compare, so the answer is no without a query.
    if (!tarih.isValid())
        return false;
    return !db.rows(QStringLiteral("SELECT 1 FROM Koord_GorevGiris_Cizelgesi WHERE ") + kOgretmenIsletmeKosulu +
                        QStringLiteral(" AND ") + kGunKosulu + QStringLiteral(" LIMIT 1"),
                    QVariantList{ad.trimmed(), soyad.trimmed(), isletme.trimmed()} + gunParcalari(tarih))
                .empty();
}

int ZiyaretSil(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
               const QString& tarih)
{
    QVariantList p{ad.trimmed(), soyad.trimmed(), isletme.trimmed()};
    QString sql = QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE ") + kOgretmenIsletmeKosulu;
    // An empty date selects the undated rows of the workplace, its weekly duty row included, and
    // leaves the dated visits alone.
    if (tarih.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND trim(coalesce(KG_Gittigi_Tarih, '')) = ''");
    } else {
        const QDate gun = ZiyaretTarihi(tarih.trimmed());
        // Text that is no date deletes nothing, rather than being treated like an empty date.
        if (!gun.isValid())
            return 0;
        sql += QStringLiteral(" AND ") + kGunKosulu;
        p += gunParcalari(gun);
    }
    db::Transaction islem(db);
    // May be more than one, since every row of that workplace and day matches.
    const int silinen = db.execute(sql, p);
    islem.commit();
    return silinen;
}

bool ZiyaretSilSorarak(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
                       const QString& tarih)
{
    if (isletme.trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("İşletme bilgisi bulunamadı"), ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    if (!YazmaHakkiKontrol())
        return false;
    const QString soru = isletme.trimmed() + QStringLiteral(" işletmenin ") + tarih +
                         QStringLiteral(" tarihli görev tanımını silmek istiyor musunuz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Öğretmen Bilgileri Silinmek İsteniyor."),
                       2) != ui::Answer::Yes)
        return false;
    try {
        ui::BusyCursor kum;
        // False also when no row matched, so the result alone does not tell this from a refusal or
        // an error.
        return ZiyaretSil(db, ad, soyad, isletme, tarih) > 0;
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Görev tanımı silinemedi."), e);
        return false;
    }
}

std::vector<ZiyaretGirisi> AyZiyaretleriniKopyala(db::Database& db, const QString& ad, const QString& soyad,
                                                  int ay, int yil)
{
    std::vector<ZiyaretGirisi> satirlar;
    for (const GorevSatiri& s : AyinZiyaretleri(db, yil, ay, {ad, soyad, {}})) {
        ZiyaretGirisi g = ZiyaretGirisiOlustur(s);
        // The copies need new dates: until one is entered, ZiyaretleriYaz skips the row and
        // ZiyaretleriKaydet lists it as lacking a date.
        g.tarih.clear();
        satirlar.push_back(g);
    }
    return satirlar;
}

QString KopyalanacakZiyaretYokMetni(int ay, const QString& yil)
{
    return QStringLiteral("Seçili öğretmene ait ") + AyAdi(ay) + QStringLiteral("/") + yil +
           QStringLiteral(" yılında herhangi bir kayıt bulunamadı.");
}

QStringList ZiyaretYillari(db::Database& db)
{
    QStringList yillar;
    // The year is cut from characters 7 to 10, so "05.03.2024" gives "2024". A stored text too
    // short to reach them gives an empty piece, which the check below leaves out.
    for (const QVariantList& s :
         db.rows(QStringLiteral("SELECT DISTINCT substr(KG_Gittigi_Tarih, 7, 4) AS yil FROM Koord_GorevGiris_Cizelgesi "
                                "WHERE trim(coalesce(KG_Gittigi_Tarih, '')) <> '' ORDER BY yil")))
        if (const QString yil = NullTrim(s.value(0)); !yil.isEmpty())
            yillar << yil;
    return yillar;
}

QString SatiriSilSecenegi()
{
    return QStringLiteral("<Satırı Sil>");
}

QStringList IsletmeSecenekleri(const QStringList& isletmeler)
{
    // The delete entry takes index 0, so each workplace stands one place further than in
    // `isletmeler`.
    return QStringList{SatiriSilSecenegi()} + isletmeler;
}

}  // namespace nuvri
